/*
 * Checks how preset files are named, recognised, listed and mapped to collection keys. The tests
 * put small files in a scratch folder or in the user and pack folders, then compare what
 * FileHelper and PresetInfo say about those paths. File content plays no part here, so a
 * one-letter file serves as a preset or a pack. The key tests work on paths alone and create no
 * files. Some expectations depend on whether the platform's paths ignore letter case.
 */
#include "tests/support/PresetFiles.h"
#include "tests/support/Sandbox.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/PresetFiles.h"
#include "zelk_lib/presets/PresetInfo.h"
#include "zelk_lib/presets/PresetRoots.h"

#include <gtest/gtest.h>

namespace zelk
{
namespace
{
// Makes the parent folders first, since writing a file does not create them, and returns the file
// so that a call can sit inside an expression.
juce::File touch(const juce::File& file)
{
    file.getParentDirectory().createDirectory();
    EXPECT_TRUE(file.replaceWithText("x"));
    return file;
}
} // namespace

TEST(PresetFiles, TheNextFreeSiblingCountsUpAndEvenAMalformedCounterEnds)
{
    const auto folder = test::scratch_folder();
    // None of these files is created, yet a name with a counter still moves on: "FileName 1" gives
    // "FileName 2". Zero padding is kept (001 to 002, 009 to 010) and the number may grow a digit
    // (999 to 1000). After a name, a bare 808 counts as part of the name and gets " (2)", while
    // "(808)" is a counter and becomes "(809)". Numbers in the middle and unpaired brackets are
    // left alone.
    const std::pair<const char*, const char*> cases[] = {
        { "FileName 1", "FileName 2" },
        { "FileName 001", "FileName 002" },
        { "FileName", "FileName (2)" },
        { "File 1 Name", "File 1 Name (2)" },
        { "FileName (1)", "FileName (2)" },
        { "FileName (001)", "FileName (002)" },
        { "File(001) Name", "File(001) Name (2)" },
        { "FileName (808)", "FileName (809)" },
        { "FileName 808", "FileName 808 (2)" },
        { "File(808) Name", "File(808) Name (2)" },
        { "File 808  Name", "File 808  Name (2)" },
        { "Take 12)", "Take 12) (2)" },
        { "Kick (808", "Kick (808 (2)" },
        { "999", "1000" },
        { "009", "010" },
    };
    for (const auto& [name, next] : cases)
        EXPECT_EQ(FileHelper::get_nonexisting_sibling(folder.getChildFile(juce::String(name) + ".vusk")).getFileName(),
                  juce::String(next) + ".vusk")
            << name;

    // Existing names are passed by, also when the counter cannot be rewritten.
    touch(folder.getChildFile("X.vusk"));
    touch(folder.getChildFile("X (2).vusk"));
    // "X (2)" is taken, so the count goes on to 3.
    EXPECT_EQ(FileHelper::get_nonexisting_sibling(folder.getChildFile("X.vusk")).getFileName(), "X (3).vusk");
    // The stray bracket in "Take 12)" is no counter, so " (2)" is appended; with that name taken,
    // the appended number has to rise instead of a second one being added.
    touch(folder.getChildFile("Take 12) (2).vusk"));
    EXPECT_EQ(FileHelper::get_nonexisting_sibling(folder.getChildFile("Take 12).vusk")).getFileName(),
              "Take 12) (3).vusk");
}

TEST(PresetFiles, NamesOfDotsStayInTheirFolder)
{
    const auto folder = test::scratch_folder().getChildFile("presets");
    // As path parts, "." and ".." mean the folder itself and its parent, so using them as names
    // could lead out of the folder.
    for (const auto* name : { ".", "..", "...", ". ." })
    {
        const juce::File file(folder.getFullPathName() + juce::File::getSeparatorString() + name);
        const auto sibling = FileHelper::get_nonexisting_sibling(file);
        // An empty File, meaning no answer, is as acceptable as a sibling in the same folder.
        EXPECT_TRUE(sibling == juce::File() || sibling.getParentDirectory() == folder) << name;
        // Nothing usable is left of a name made of dots and spaces, so the second argument is
        // used.
        EXPECT_EQ(FileHelper::make_legal_file_name(name, "PRESET"), "PRESET") << name;
    }
}

TEST(PresetFiles, PrefixesAndPackExtensionsAreDroppedForMenus)
{
    // Two digits and the character after them are dropped, whatever that character is: "0123"
    // gives "3". "012" stays, as nothing would be left of it, and "1a Bass" stays because its
    // second character is no digit.
    const std::pair<const char*, const char*> prefixes[] = {
        { "01_Bass", "Bass" },    { "01 Bass", "Bass" }, { "1a Bass", "1a Bass" },
        { "_x_Bass", "_x_Bass" }, { "012", "012" },      { "0123", "3" },
    };
    for (const auto& [name, shown] : prefixes)
        EXPECT_EQ(FileHelper::remove_order_prefix(name), shown) << name;

    EXPECT_EQ(FileHelper::remove_pack_extension("Drums.VuskPack"), "Drums");
    // The extension is found in any letter case, and what follows it is cut as well.
    EXPECT_EQ(FileHelper::remove_pack_extension("Drums.vuskpack.old"), "Drums");
    EXPECT_EQ(FileHelper::remove_pack_extension("Drums"), "Drums");
    const auto pack_path = test::scratch_folder().getChildFile("Keys.VuskPack").getFullPathName();
    EXPECT_EQ(FileHelper::get_pack_name(pack_path), "Keys");
}

TEST(PresetFiles, OnlyExistingFilesWithTheExactExtensionArePresets)
{
    const auto folder = test::scratch_folder();
    const auto preset = touch(folder.getChildFile("a.vusk"));
    // The base names differ, so these files stay apart on disks that ignore letter case.
    const auto upper = touch(folder.getChildFile("b.VUSK"));
    const auto pack = touch(folder.getChildFile("c.VuskPack"));
    // A folder with a preset's name, to show that the extension alone is not enough.
    folder.getChildFile("d.vusk").createDirectory();

    EXPECT_TRUE(FileHelper::is_preset_file(preset));
    EXPECT_TRUE(FileHelper::has_preset_extension(preset));
    // The first entry decides; "more" is not a preset.
    EXPECT_TRUE(FileHelper::is_preset_path({ preset.getFullPathName(), "more" }));
    EXPECT_FALSE(FileHelper::is_preset_file(upper));
    EXPECT_FALSE(FileHelper::is_preset_file(folder.getChildFile("d.vusk")));
    EXPECT_FALSE(FileHelper::is_preset_file(folder.getChildFile("missing.vusk")));
    EXPECT_FALSE(FileHelper::is_preset_file(juce::File()));
    EXPECT_FALSE(FileHelper::is_preset_path({}));
    // A bare name is refused although a.vusk exists in the scratch folder: the path has to be
    // absolute.
    EXPECT_FALSE(FileHelper::is_preset_path({ "a.vusk" }));
    EXPECT_TRUE(FileHelper::is_pack_file(pack));
    EXPECT_TRUE(FileHelper::is_pack_file(juce::StringArray { pack.getFullPathName() }));
    EXPECT_FALSE(FileHelper::is_pack_file(preset.getFullPathName()));

    // "*.*" also takes names without a dot.
    EXPECT_TRUE(FileHelper::matches_wildcard(folder.getChildFile("no extension"), "*.*"));
    // Wildcards ignore letter case, unlike is_preset_file, which turned down b.VUSK above.
    EXPECT_TRUE(FileHelper::matches_wildcard(preset, "*.VUSK"));
    EXPECT_FALSE(FileHelper::matches_wildcard(pack, "*.vusk"));
    // The result keeps the order of the input.
    EXPECT_EQ(FileHelper::filter_by_wildcards({ preset, pack, upper }, { "*.vusk" }),
              (juce::Array<juce::File> { preset, upper }));
    // An empty pattern list filters nothing out.
    EXPECT_EQ(FileHelper::filter_by_wildcards({ pack, preset }, {}), (juce::Array<juce::File> { pack, preset }));
}

TEST(PresetFiles, ListingsSortNaturallySkipHiddenEntriesAndEndInLinkCycles)
{
    const auto user = PluginSpec::get_user_presets_folder();
    const auto factory = PluginSpec::get_factory_presets_folder();
    const auto packs = PluginSpec::get_packs_folder();
    // Comparing character by character would put "Pad 10" before "pad 9", both for the capital
    // letter and for 1 before 9. The listing has to give 9 first.
    touch(user.getChildFile("Pad 10.vusk"));
    touch(user.getChildFile("pad 9.vusk"));
    touch(user.getChildFile(".hidden.vusk"));
    touch(user.getChildFile("notes.txt"));
    touch(user.getChildFile("Bass/Deep/Sub.vusk"));
    user.getChildFile("Empty").createDirectory();
    // Packs are folders here, and touch creates them along with the file inside.
    touch(packs.getChildFile("b.VuskPack/x.vusk"));
    touch(packs.getChildFile("A.VuskPack/y.vusk"));
    // Without this check, the factory folder's absence from the list below could simply mean that
    // it does not exist.
    ASSERT_TRUE(factory.isDirectory());

    const auto presets = FileHelper::find_preset_files(user, false);
    EXPECT_EQ(presets, (juce::Array<juce::File> { user.getChildFile("pad 9.vusk"), user.getChildFile("Pad 10.vusk") }));
    // The four are both pads, notes.txt and the nested Sub.vusk; the hidden file and the folders
    // are not counted.
    EXPECT_EQ(FileHelper::find_files(user, true, false).size(), 4);
    EXPECT_TRUE(FileHelper::contains_presets(user.getChildFile("Bass"), true));
    // Bass holds its preset one level further down, in Deep, so only the recursive search finds
    // it.
    EXPECT_FALSE(FileHelper::contains_presets(user.getChildFile("Bass"), false));

    // Bass is listed for the preset in its subfolder, but Bass/Deep gets no entry of its own.
    // "Empty" is left out, and the packs sort without regard to letter case.
    EXPECT_EQ(FileHelper::get_preset_folders_with_presets(),
              (juce::Array<juce::File> { user, user.getChildFile("Bass"), packs.getChildFile("A.VuskPack"),
                                         packs.getChildFile("b.VuskPack") }));

#if !JUCE_WINDOWS
    // The link inside Deep points back to Bass, so a walk that kept following it would go
    // Bass/Deep/loop/Deep/loop without end.
    ASSERT_TRUE(user.getChildFile("Bass").createSymbolicLink(user.getChildFile("Bass/Deep/loop"), true));
    juce::Array<juce::File> subfolders;
    FileHelper::find_subfolders(subfolders, user, true);
    // Three folders are real: Bass, Bass/Deep and Empty. The limit leaves room for the link and
    // for Deep seen once through it.
    EXPECT_LE(subfolders.size(), 5);
    // Both pads and Sub.vusk, which must not turn up again by way of the link.
    EXPECT_EQ(FileHelper::find_preset_files(user, true).size(), 3);
#endif
}

TEST(PresetKeys, NameTheRootThePackTheFoldersAndTheUpperCaseName)
{
    const auto user = PluginSpec::get_user_presets_folder();
    const auto packs = PluginSpec::get_packs_folder();
    // A key is the root, the folders and the name, joined by colons. Folders keep their letter
    // case while the name goes to upper case, and ß stays as it is. A file directly in the packs
    // folder gets "PACKS" as its pack as well. Names are made legal first, so "pad#1" and "PAD1"
    // share one key, a name that is just a dot becomes "PRESET", and 50 letters are cut to 40.
    const std::pair<juce::File, juce::String> cases[] = {
        { user.getChildFile("Bass/Deep/My Sound.vusk"), "USER:Bass:Deep:MY SOUND.vusk" },
        { PluginSpec::get_factory_presets_folder().getChildFile("Warm Pad.vusk"), "FACTORY:WARM PAD.vusk" },
        { packs.getChildFile("Drums.VuskPack/Kit/kick.vusk"), "PACKS:Drums.VuskPack:Kit:KICK.vusk" },
        { packs.getChildFile("Loose.vusk"), "PACKS:PACKS:LOOSE.vusk" },
        { user.getChildFile("pad#1.vusk"), "USER:PAD1.vusk" },
        { user.getChildFile("PAD1.vusk"), "USER:PAD1.vusk" },
        { user.getChildFile(test::utf8("Größe/Größe 雲.vusk")), test::utf8("USER:Größe:GRÖßE 雲.vusk") },
        { user.getChildFile("..vusk"), "USER:PRESET.vusk" },
        { user.getChildFile(juce::String::repeatedString("a", 50) + ".vusk"),
          "USER:" + juce::String::repeatedString("A", 40) + ".vusk" },
    };
    for (const auto& [file, key] : cases)
        EXPECT_EQ(PresetInfo::get_collection_key(file), key) << file.getFullPathName();

    // A path under none of the roots has an empty root, and its full path serves as the key.
    const auto outside = test::scratch_folder().getChildFile("Desktop/x.vusk");
    EXPECT_EQ(PresetInfo::get_collection_key(outside), outside.getFullPathName());
    EXPECT_TRUE(PresetInfo::classify_path(outside).root.isEmpty());

    // The roots compare as the disk does.
    const auto shouted = juce::File(user.getFullPathName().toUpperCase()).getChildFile("x.vusk");
    // Where letter case counts, the upper-case path lies outside the user folder and so has no
    // root.
    EXPECT_EQ(PresetInfo::classify_path(shouted).root, platform::paths_ignore_case() ? "USER" : "");

    const auto record = PresetInfo::classify_path(packs.getChildFile("Drums.VuskPack/Kit/Deep/kick.vusk"));
    EXPECT_EQ(record.root, "PACKS");
    EXPECT_EQ(record.pack, "Drums.VuskPack");
    // The pack folder is not repeated among the subfolders, which run from the outermost inwards.
    EXPECT_EQ(record.subfolders, (juce::StringArray { "Kit", "Deep" }));
    EXPECT_EQ(record.name, "KICK");
}

TEST(PresetRoots, AreUserFactoryAndPacks)
{
    const auto roots = get_preset_root_folders();
    // Stops the test here on a wrong count, as the lines below index the list.
    ASSERT_EQ(roots.size(), 3);
    EXPECT_EQ(roots[0], std::make_pair(juce::String("USER"), PluginSpec::get_user_presets_folder().getFullPathName()));
    EXPECT_EQ(roots[1].first, "FACTORY");
    EXPECT_EQ(roots[2].first, "PACKS");
}
} // namespace zelk
