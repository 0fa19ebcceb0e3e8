/*
 * Drives the PresetBrowser of a complete preset library over files on disk, and at the end
 * PresetSorter by itself. The browser narrows the presets by search word, by a chain of filter
 * slots and by chosen collections, then sorts what is left into its current list. Library bundles
 * the objects and counts _on_updated, so the tests can tell a call that rebuilt the list from one
 * that did nothing. Calls on the browser update at once, while changes reported by the preset list
 * wait for the message loop and are gathered there.
 */
#include "tests/support/Messages.h"
#include "tests/support/PresetFiles.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/PresetLibrary.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
juce::File user(const juce::String& path)
{
    return PluginSpec::get_user_presets_folder().getChildFile(path);
}

juce::File pack(const juce::String& path)
{
    return PluginSpec::get_packs_folder().getChildFile(path);
}

/// The product's library over the presets that the test wrote, with every update counted.
struct Library : Receiver
{
    // The library gets the address of stop, and members are built in the order of their
    // declaration, so stop has to stand above library. No interval is given, so the tests
    // themselves cause the changes.
    Library() : library { make_preset_library(&stop, std::nullopt) }
    {
        // Connected after the library is complete, so updates made while it was being built aren't
        // counted.
        browser._on_updated.connect(this, [this] { ++updates; });
    }
    ~Library() override { unlink_all(); }

    [[nodiscard]] juce::StringArray names() const
    {
        juce::StringArray result;
        for (const auto& preset : browser.get_current_list())
            result.add(preset.info->name);
        return result;
    }

    /// The number of updates that the call made.
    int updates_of(const std::function<void()>& call)
    {
        // The difference is taken right after the call, so an update that waits for the message
        // loop isn't counted.
        const auto before = updates;
        call();
        return updates - before;
    }

    std::atomic<bool> stop { false };
    PresetLibrary library;
    // A shortcut into the library above, which must therefore be declared first.
    PresetBrowser& browser = *library.browser;
    int updates = 0;
};
} // namespace

TEST(PresetBrowser, ShowsUserAndFactoryPresetsBySubfolderThenNaturally)
{
    test::write_preset(user("X/B.vusk"));
    test::write_preset(user("X/A.vusk"));
    test::write_preset(user("C.vusk"));
    test::write_preset(user("Pads/Pad 10.vusk"));
    test::write_preset(user("Pads/Pad 9.vusk"));
    test::write_preset(PluginSpec::get_factory_presets_folder().getChildFile("F.vusk"));
    // This one is on disk but not in the expected list, because a new browser has just the user
    // and factory packs selected.
    test::write_preset(pack("Drums Vol 1/Kick.vusk"));

    const Library library;
    // Presets without a sub-folder come first, user and factory mixed by name, then Pads, then X.
    // Within Pads, 9 comes before 10.
    EXPECT_EQ(library.names(), (juce::StringArray { "C", "F", "PAD 9", "PAD 10", "A", "B" }));

    const auto& browser = library.browser;
    EXPECT_EQ(browser.get_slot_filter(0)->name, "PACK");
    EXPECT_EQ(browser.get_slot_filter(1)->name, "TYPE");
    EXPECT_EQ(browser.get_slot_filter(2)->name, "CHARACTER");
    EXPECT_EQ(browser.get_slot_filter(3)->name, "AUTHOR");
    EXPECT_EQ(browser.get_unused_filter_names(), juce::StringArray { "SUBDIR" });
    // The options name the drum pack although it isn't selected, so that it can be chosen.
    EXPECT_EQ(browser.get_slot_filter(0)->options, (juce::StringArray { "USER", "FACTORY", "DRUMS VOL 1" }));
}

TEST(PresetBrowser, SearchesNamesIgnoringCase)
{
    test::write_preset(user("PAD Lush.vusk"));
    test::write_preset(user("Soft pads.vusk"));
    test::write_preset(user(test::utf8("größe.vusk")));
    test::write_preset(user("Bass.vusk"), test::PresetMetadata { "", "a pad in the notes", {} });
    Library library;

    // A word of blanks is trimmed to nothing and then doesn't restrict the list.
    library.browser.set_search_word("  ");
    EXPECT_EQ(library.browser.get_search_word(), "");
    EXPECT_EQ(library.names().size(), 4);

    library.browser.set_search_word(" pad ");
    // The blanks around the word are dropped. Bass has "pad" in its notes, which the search
    // doesn't look at.
    EXPECT_EQ(library.names(), (juce::StringArray { "PAD LUSH", "SOFT PADS" }));
    // Ignoring case has to work beyond ASCII too: Ö must find ö.
    library.browser.set_search_word(test::utf8("GRÖ"));
    EXPECT_EQ(library.names(), juce::StringArray { test::utf8("GRÖßE") });
}

TEST(PresetBrowser, SlotsChainTheirFiltersAndASelectionNothingMeetsLetsAllThrough)
{
    test::write_preset(user("a.vusk"), test::PresetMetadata { "ann", "", { "BASS", "WARM" } });
    test::write_preset(user("b.vusk"), test::PresetMetadata { "bob", "", { "BASS", "THIN" } });
    test::write_preset(user("c.vusk"), test::PresetMetadata { "bob", "", { "KEYS" } });
    test::write_preset(pack("Drums/d.vusk"), test::PresetMetadata { "dan", "", { "DRUMS" } });
    Library library;
    auto& browser = library.browser;

    EXPECT_EQ(library.updates_of([&] { browser.select_value(1, "BASS"); }), 1);
    EXPECT_EQ(library.names(), (juce::StringArray { "A", "B" }));
    // A slot offers what the slots before it let through. With BASS chosen, a and b are left, so
    // KEYS and DRUMS are no options here.
    EXPECT_EQ(browser.get_slot_filter(2)->options, (juce::StringArray { "WARM", "THIN" }));
    EXPECT_EQ(browser.get_slot_filter(3)->options, (juce::StringArray { "ANN", "BOB" }));

    browser.select_value(3, "ANN");
    EXPECT_EQ(library.names(), juce::StringArray { "A" });

    // Only the keys reach the author slot now, and none of them is by Ann.
    browser.select_value(1, "KEYS");
    // ANN is still selected, but c is by Bob. A selection without a match counts as no selection,
    // or the list would be empty.
    EXPECT_EQ(library.names(), juce::StringArray { "C" });

    // Selecting the value that is already selected takes it back. Together with the cleared author
    // slot this leaves the three user presets.
    browser.select_value(1, "KEYS");
    browser.clear_selection(3);
    EXPECT_EQ(library.names().size(), 3);

    // toggle_value adds to the selection where select_value replaced it: USER and FACTORY stay and
    // the drum preset joins them, 3 + 1 = 4.
    browser.toggle_value(0, "DRUMS");
    EXPECT_EQ(library.names().size(), 4);
}

TEST(PresetBrowser, ShowsThePackOfAFile)
{
    test::write_preset(pack("Drums Vol 1/Kit/kick.vusk"));
    test::write_preset(pack("loose.vusk"));
    test::write_preset(user("mine.vusk"));
    Library library;
    // A reference, so the checks below see the selection as it is after each call.
    const auto& packs = library.browser.get_slot_filter(0)->selected;

    EXPECT_EQ(library.updates_of([&] { library.browser.show_pack_of(user("mine.vusk")); }), 1);
    EXPECT_EQ(packs, (juce::StringArray { "USER", "FACTORY" }));
    library.browser.show_pack_of(pack("Drums Vol 1/Kit/kick.vusk"));
    library.browser.show_pack_of(pack("loose.vusk"));
    // A preset in a sub-folder of a pack counts for the pack, not for Kit. One that lies directly
    // in the packs folder counts as PACKS.
    EXPECT_EQ(packs, (juce::StringArray { "USER", "FACTORY", "DRUMS VOL 1", "PACKS" }));
    EXPECT_EQ(library.names(), (juce::StringArray { "LOOSE", "MINE", "KICK" }));
    // A file outside the preset folders belongs to no pack, so nothing is selected and no update
    // is sent.
    EXPECT_EQ(library.updates_of([&] { library.browser.show_pack_of(test::scratch_folder().getChildFile("x")); }), 0);
}

TEST(PresetBrowser, RestrictsToCollectionsAndSteps)
{
    test::write_preset(user("a.vusk"));
    test::write_preset(user("b.vusk"));
    test::write_preset(user("c.vusk"));
    Library library;
    auto& browser = library.browser;
    const auto faved = library.library.collections->get_favourites();

    EXPECT_EQ(library.updates_of([&] { browser.toggle_collection_filter(0); }), 1);
    EXPECT_TRUE(browser.has_collection_filter());
    // A chosen collection without members gives an empty list. It isn't passed over like a filter
    // selection that nothing meets.
    EXPECT_TRUE(library.names().isEmpty());
    EXPECT_EQ(browser.get_next_preset(user("a.vusk").getFullPathName()), "");

    faved->add_preset(user("c.vusk").getFullPathName());
    faved->add_preset(user("a.vusk").getFullPathName());
    // The test asks for the update itself after changing the collection. The result follows the
    // sorting, not the order in which the keys were added.
    browser.update();
    EXPECT_EQ(library.names(), (juce::StringArray { "A", "C" }));

    // Index 7 still brings one update, but once 0 is switched off the full list is back, so it
    // left no restriction behind.
    EXPECT_EQ(library.updates_of([&] { browser.toggle_collection_filter(7); }), 1);
    browser.toggle_collection_filter(0);
    EXPECT_FALSE(browser.is_collection_chosen(0));
    EXPECT_EQ(library.names(), (juce::StringArray { "A", "B", "C" }));

    const auto path = [](const char* name) { return user(name).getFullPathName(); };
    // Stepping wraps round: after the last preset comes the first, and before the first the last.
    EXPECT_EQ(browser.get_next_preset(path("c.vusk")), path("a.vusk"));
    EXPECT_EQ(browser.get_previous_preset(path("a.vusk")), path("c.vusk"));
    const auto shouted = juce::String(path("B.VUSK")).toUpperCase();
    // Where the disk ignores case, the path in capitals is b, so c follows. Elsewhere it is an
    // unknown path, and stepping on from one of those starts at the first preset.
    EXPECT_EQ(browser.get_next_preset(shouted), path(platform::paths_ignore_case() ? "c.vusk" : "a.vusk"));
    EXPECT_EQ(browser.get_previous_preset(path("elsewhere.vusk")), path("c.vusk"));
    EXPECT_EQ(browser.get_next_preset(path("elsewhere.vusk")), path("a.vusk"));
}

TEST(PresetBrowser, SlotsTakeEachFilterOnce)
{
    Library library;
    auto& browser = library.browser;
    const auto filters_in_slots = [&]
    {
        juce::StringArray names;
        // An empty slot gives null, written here as a dash.
        for (int slot = 0; slot < browser.get_num_slots(); ++slot)
            names.add(browser.get_slot_filter(slot) != nullptr ? browser.get_slot_filter(slot)->name : "-");
        return names;
    };

    // PACK already sits in slot 0, so it can't be taken a second time and nothing changes.
    EXPECT_EQ(library.updates_of([&] { browser.set_slot_filter(2, "PACK"); }), 0);
    EXPECT_EQ(library.updates_of([&] { browser.set_slot_filter(2, "SUBDIR"); }), 1);
    EXPECT_EQ(library.updates_of([&] { browser.set_slot_filter(-1, "CHARACTER"); }), 1);
    browser.set_slot_filter(3, "NONE");
    // Slot 3 stays in place without a filter, so the numbers of the slots don't shift.
    EXPECT_EQ(filters_in_slots(), (juce::StringArray { "PACK", "TYPE", "SUBDIR", "-" }));
    // Slot 1 keeps TYPE, as the last check of the slots confirms.
    EXPECT_EQ(library.updates_of([&] { browser.set_slot_filter(1, "NONE"); }), 0);
    // Slot 3 is empty, and slots 4 and -1 don't exist at this point. Calls on them do nothing and
    // send no update.
    EXPECT_EQ(library.updates_of([&] { browser.select_value(3, "X"); }), 0);
    EXPECT_EQ(library.updates_of([&] { browser.toggle_value(4, "X"); }), 0);
    EXPECT_EQ(library.updates_of([&] { browser.clear_selection(-1); }), 0);
    browser.set_slot_filter(9, "CHARACTER");
    // An index beyond the end opens one new slot after the last, here slot 4 and not slot 9.
    EXPECT_EQ(filters_in_slots(), (juce::StringArray { "PACK", "TYPE", "SUBDIR", "-", "CHARACTER" }));

    browser.add_filter(PresetFilter::create_packs_filter("PACK"));
    EXPECT_EQ(browser.index_of_filter("AUTHOR"), 4);
    EXPECT_EQ(library.updates_of([&] { browser.add_filter(PresetFilter::create_packs_filter("NEW")); }), 0);
    // NEW gets index 5, so there were five filters before it and the second PACK was not added.
    EXPECT_EQ(browser.index_of_filter("NEW"), 5);
}

TEST(PresetBrowser, GathersChangesOnDiskIntoOneUpdate)
{
    Library library;
    for (int i = 0; i < 50; ++i)
    {
        const auto file = test::write_preset(user("Pack/" + juce::String(i) + ".vusk"));
        // Goes through the same handler that an observer would call, which marks the list as
        // changed but leaves the update to the message loop.
        library.browser.get_all_presets()._on_file_added(file);
    }
    // Fifty changes are waiting. Updating for each of them would rebuild the list fifty times.
    EXPECT_EQ(library.updates, 0);
    test::pump_messages();
    EXPECT_EQ(library.updates, 1);
    EXPECT_EQ(library.names().size(), 50);
    EXPECT_EQ(library.names()[0], "0");
    // Sorted as plain text, "9" would come last. Compared as numbers, 49 does.
    EXPECT_EQ(library.names()[49], "49");
}
} // namespace zelk

namespace zelk
{
TEST(PresetSorter, PutsFavouritesFirstThenOrdersEachKeyNaturally)
{
    const auto folder = PluginSpec::get_collections_folder();
    const auto faved = std::make_shared<PresetCollection>(favourites_name, folder);
    const auto preset = [](const char* pack, const char* name)
    { return PresetInfo(name, user(juce::String(name) + ".vusk"), pack, "<NO SUBDIRS>", "", "", {}); };
    const juce::Array<PresetInfo> all { preset("B", "PAD 10"), preset("A", "PAD 9"), preset("A", "PAD 10"),
                                        preset("B", "X") };
    // X is the only favourite. It is in pack B and last by name, so nothing else could bring it to
    // the front.
    faved->add_preset(user("X.vusk").getFullPathName());

    PresetSorter sorter(faved, { .favourites_first = true, .pack = true, .subfolder = false, .name = true });
    auto list = all;
    sorter.sort(list, all);

    juce::StringArray order;
    for (const auto& item : list)
        order.add(item.info->pack + " " + item.info->name);
    // The keys apply in turn: the favourite first, then pack A before pack B, then 9 before 10 by
    // name. The sub-folder is switched off and takes no part.
    EXPECT_EQ(order, (juce::StringArray { "B X", "A PAD 9", "A PAD 10", "B PAD 10" }));
}
} // namespace zelk
