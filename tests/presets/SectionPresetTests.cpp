/*
 * Saves, restores and resets plugin sections through a `SectionHelper` wired to a tiny product,
 * and checks how numbered names map to generic ones. The fixture's prompt answers at once from
 * `answer`, so a save is over when `ask_name_and_save` returns and the next line can check it.
 * Names handed to the callback collect in `called_back`, and tests compare the whole list, so an
 * extra or missing call fails as well. Presets are real files below the user folder of
 * `PluginSpec`, and some tests read or copy them directly.
 */
#include "tests/params/TinyProduct.h"
#include "tests/support/LogCapture.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/params/SectionNames.h"
#include "zelk_lib/presets/SectionHelper.h"
#include "zelk_lib/state/StateFile.h"
#include "zelk_lib/state/StateIds.h"

#include <gtest/gtest.h>

namespace zelk::test
{
namespace
{
/// The model's side of the tiny product: a fine tuning for each oscillator, and the chain as section "FX".
struct TinyModel : ISectionModel
{
    explicit TinyModel(BlockStripState& fx_strip) : strip(fx_strip) {}

    NamedValues get_section_named_values(const juce::String& /*section*/) const override
    {
        return { { "fine", fine } };
    }

    // Notes the section and the number of values, as in "OSC1:0", so that a call with an empty
    // list still leaves a trace although it leaves `fine` as it was.
    void set_section_named_values(const juce::String& section, const NamedValues& values) override
    {
        received.add(section + ":" + juce::String(values.size()));
        // Names are not looked at: with several values the last one would win.
        for (const auto& value : values)
            fine = value.value;
    }

    // Gives the name with a void value, in contrast to the getter above, which gives the current
    // tuning.
    NamedValues get_accepted_named_values(const juce::String& /*section*/) const override
    {
        return { { "fine", juce::var() } };
    }

    // The null result for every section but "FX" is what the test of module resets relies on.
    BlockStripState* find_section(const juce::String& section) override { return section == "FX" ? &strip : nullptr; }

    BlockStripState& strip;
    float fine = 0.0f;
    juce::StringArray received;
};

struct SectionPresets : testing::Test
{
    // Members are initialised in the order of their declaration, so `product`, `model` and
    // `answer` exist before the helper is made. The lambda reads `answer` when the prompt opens,
    // not here, so a test may change it between two saves.
    explicit SectionPresets(juce::StringArray force_on = {})
        : sections(std::make_unique<SectionHelper>(
            SectionModel { product.state, product.registry, product.undo_manager, model },
            [this](const juce::String& title, const juce::String& message, const juce::String& proposal,
                   const SectionHelper::Callback& on_entered)
            {
                prompts.add(title + "|" + message + "|" + proposal);
                // Runs the callback inside the prompt call, as if the user had confirmed without
                // delay.
                on_entered(answer);
            },
            juce::StringArray { "OSC", "FX" }, std::move(force_on)))
    {
    }

    // The returned callback points to this fixture and appends, so names from several operations
    // pile up in the order of the calls.
    SectionHelper::Callback remember()
    {
        return [this](const juce::String& name) { called_back.add(name); };
    }

    // The folder carries no number because OSC1 and OSC2 share their presets: a file saved from
    // one is restored into the other.
    [[nodiscard]] juce::File folder() const
    {
        return PluginSpec::get_user_folder().getChildFile("SECTION_PRESETS/OSC");
    }

    TinyProduct product;
    // Has to follow `product`, whose strip it refers to. `sections` comes last and is therefore
    // destroyed first, while everything it was given is still alive.
    TinyModel model { product.strip };
    juce::String answer = "warm pad";
    juce::StringArray prompts, called_back;
    std::unique_ptr<SectionHelper> sections;
};

TEST(SectionNamesTest, NumberedSectionsShareTheirNamesAndOthersOnlyTheirGenericName)
{
    // One digit becomes one $, and applying a generic name puts the digit back without comparing
    // prefixes: FX2 turns osc$_pitch into osc2_pitch. LFO12 has two $ in its generic name, yet its
    // own names are stored as they are, and applied names get its last digit, 2. AMP has no digit,
    // so nothing changes.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> cases[] = {
        // section, generic name, an own name, its generic form, a generic name applied here
        { "OSC1", "OSC$", "osc1_pitch", "osc$_pitch", "osc1_pitch" },
        { "OSC2", "OSC$", "osc2_pitch", "osc$_pitch", "osc2_pitch" },
        { "FX2", "FX$", "fx2_mix", "fx$_mix", "osc2_pitch" },
        { "LFO12", "LFO$$", "lfo12_rate", "lfo12_rate", "osc2_pitch" },
        { "AMP", "AMP", "amp_gain", "amp_gain", "osc$_pitch" },
    };
    for (const auto& [section, generic, own, stored, applied] : cases)
    {
        const SectionNames names(section);
        EXPECT_EQ(names.generic_name, generic);
        EXPECT_EQ(names.generic_type, juce::String(generic).toLowerCase());
        EXPECT_EQ(names.to_generic(own), stored) << section;
        EXPECT_EQ(names.applied("osc$_pitch"), applied) << section;
    }
}

// Follows one save from the prompt to the file: the patch name "Pad" is suggested as "PAD", the
// answer "warm pad" becomes the file name "WARM PAD", and the contents are stored under osc$
// instead of osc1.
TEST_F(SectionPresets, AreSavedUnderTheEnteredNameInCapitalsInTheirGenericForm)
{
    product.param("osc1_pitch")->set_value_with_gesture(7.0f);
    product.state.set_patch_name("Pad");
    model.fine = 0.25f;

    sections->ask_name_and_save("OSC1", remember());
    EXPECT_EQ(prompts, juce::StringArray({ "OSC1|ENTER THE NAME:|PAD" }));
    EXPECT_EQ(called_back, juce::StringArray({ "WARM PAD" }));
    // The suggestion still comes from the patch name, not from the name just entered.
    EXPECT_EQ(sections->suggest_name("OSC2"), "PAD");

    bool ok = false;
    juce::String error;
    // The expected type is the generic "OSC$", so the read would fail if the file had been written
    // for "OSC1".
    const auto root = read_state_file(folder().getChildFile("WARM PAD"), "OSC$", ok, error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(root.getChild(0)[StateIds::id].toString(), "osc$_pitch");
    EXPECT_EQ(static_cast<float>(root.getChild(0)[StateIds::value]), 7.0f);
    const auto part = root.getChildWithName("osc$");
    EXPECT_EQ(static_cast<double>(part["osc$_level"]), 0.5);
    // Neither the part nor its child may carry an object id into the file, since the preset is
    // meant for either oscillator.
    EXPECT_FALSE(part.hasProperty(StateIds::object_id));
    EXPECT_FALSE(part.getChild(0).hasProperty(StateIds::object_id));
    EXPECT_EQ(static_cast<float>(root.getChildWithName("NAMED_VALUES")["fine"]), 0.25f);

    // The count of 1 is the earlier save: an empty answer must not reach the callback.
    answer = "";
    sections->ask_name_and_save("OSC1", remember());
    EXPECT_EQ(called_back.size(), 1) << "nothing entered, nothing saved";
}

// Sets one value of each kind that a preset carries: parameters, a tree property, a property of a
// child tree and a named value. All of them must arrive in OSC2 under its own names.
TEST_F(SectionPresets, RestoreIntoTheOtherNumberAndFillInWhatThePresetLacks)
{
    product.param("osc1_pitch")->set_value_with_gesture(7.0f);
    product.param("osc1_shape")->set_value_with_gesture(0.75f);
    product.osc1.tree.setProperty("osc1_level", 0.9, nullptr);
    product.osc1.tree.getChild(0).setProperty("shape", "square", nullptr);
    model.fine = 0.25f;
    ASSERT_TRUE(sections->save_section("OSC1", "BRIGHT", remember()));

    // Switched on first, since otherwise the return to 0 could not be told from a parameter that
    // was never touched.
    product.param("osc2_on")->set_value_with_gesture(1.0f);
    // Cleared so that the 0.25 expected below can come from nowhere but the file.
    model.fine = 0.0f;
    sections->restore_section(folder(), "OSC2", "BRIGHT", remember());

    EXPECT_EQ(product.value("osc2_pitch"), 7.0f);
    EXPECT_EQ(product.value("osc2_shape"), 0.75f);
    EXPECT_EQ(product.value("osc2_on"), 0.0f) << "not in the preset, so back to its default";
    EXPECT_EQ(product.value("osc1_pitch"), 7.0f) << "the other section stays";
    EXPECT_EQ(static_cast<double>(product.osc2.tree["osc2_level"]), 0.9);
    EXPECT_EQ(product.osc2.tree.getChild(0)["shape"].toString(), "square");
    EXPECT_EQ(model.fine, 0.25f);
    // One call for the save and one for the restore.
    EXPECT_EQ(called_back, juce::StringArray({ "BRIGHT", "BRIGHT" }));
    EXPECT_EQ(product.undo_manager.getUndoDescription(), "Restored section OSC2 with BRIGHT");
}

struct SectionPresetsSwitchingOn : SectionPresets
{
    SectionPresetsSwitchingOn() : SectionPresets({ "osc2_on", "osc9_on" }) {}
};

// The first preset comes from OSC1 and has no switch for OSC2. Without the list the restore would
// leave it at 0, as the test above expects; with the list it ends at 1. The second preset is saved
// while the switch is on, and the switch is turned off before the restore.
TEST_F(SectionPresetsSwitchingOn, ARestoreSetsTheSwitchesOnWhetherOrNotThePresetStoresThem)
{
    ASSERT_TRUE(sections->save_section("OSC1", "PLAIN", remember()));
    sections->restore_section(folder(), "OSC2", "PLAIN", remember());
    EXPECT_EQ(product.value("osc2_on"), 1.0f);

    ASSERT_TRUE(sections->save_section("OSC2", "ON", remember()));
    product.param("osc2_on")->set_value_with_gesture(0.0f);
    sections->restore_section(folder(), "OSC2", "ON", remember());
    EXPECT_EQ(product.value("osc2_on"), 1.0f);
}

// Watches the gestures, because the value alone can't show whether a parameter already at its
// default was set once more.
TEST_F(SectionPresets, AResetWithoutAListToKeepTouchesOnlyWhatDiffersFromItsDefault)
{
    juce::StringArray gestures;
    Receiver listener;
    // `id` is captured by value, since the loop variable ends with each round while the connection
    // lives on.
    for (const auto* id : { "osc1_pitch", "osc1_shape" })
        product.param(id)->float_value->_on_gesture_changed.connect(&listener,
                                                                    [&gestures, id](bool starting)
                                                                    {
                                                                        if (starting)
                                                                            gestures.add(id);
                                                                    });
    product.param("osc1_shape")->set_value01_with_gesture(0.9f);
    // Setting the shape was a gesture too, so the list starts afresh before the reset.
    gestures.clear();

    sections->reset_section_params("OSC1", remember(), {});
    EXPECT_EQ(gestures, juce::StringArray({ "osc1_shape" }));
    EXPECT_FLOAT_EQ(product.param("osc1_shape")->float_value->get_value01(), 0.25f);
    // The model gets a call with no values, so it learns of the reset though no named value is
    // stored for it.
    EXPECT_EQ(model.received, juce::StringArray({ "OSC1:0" }));
    EXPECT_EQ(called_back, juce::StringArray({ "DEFAULT" }));

    gestures.clear();
    // With a list the comparison with the default no longer applies: the shape sits at its default
    // by now and still gets a gesture, while the listed pitch gets none.
    sections->reset_section_params("OSC1", remember(), { "osc1_pitch" });
    EXPECT_EQ(gestures, juce::StringArray({ "osc1_shape" })) << "at its default, but not kept";
}

// OSC1 has no strip, so the call does nothing: both blocks stay and the callback isn't run. FX has
// one and is emptied as an undoable step.
TEST_F(SectionPresets, ResetTheModulesOnlyOfASectionThatHasAStrip)
{
    product.add_block("drive");
    product.add_block("hall");

    sections->reset_section_modules("OSC1", remember());
    EXPECT_TRUE(called_back.isEmpty());
    EXPECT_EQ(product.sequence().size(), 2);

    sections->reset_section_modules("FX", remember());
    EXPECT_EQ(called_back, juce::StringArray({ "DEFAULT" }));
    EXPECT_TRUE(product.sequence().isEmpty());
    EXPECT_EQ(product.undo_manager.getUndoDescription(), "Reset section FX");
}

TEST_F(SectionPresets, KeepEveryFileInsideItsFolder)
{
    const auto user_folder = PluginSpec::get_user_folder();
    EXPECT_FALSE(user_folder.getChildFile("SECTION_PRESETS").exists()) << "nothing is made before it is needed";

    const LogCapture log;
    // Three refusals, each logged once: a name that climbs out of the folder, the parent folder
    // itself, and LFO1, which is not among the sections OSC and FX given to the helper.
    EXPECT_FALSE(sections->save_section("OSC1", "../ESCAPE", remember()));
    EXPECT_FALSE(sections->save_section("OSC1", "..", remember()));
    EXPECT_FALSE(sections->save_section("LFO1", "ANY", remember())) << "a section without a folder";
    EXPECT_EQ(log.count("Could not save the current state"), 3);
    EXPECT_TRUE(called_back.isEmpty());

    sections->restore_section(folder(), "OSC2", "../ESCAPE", remember());
    sections->restore_section({}, "OSC2", "ANY", remember());
    EXPECT_EQ(log.count("does not exist"), 2);

    // The null prompt is harmless here, as nothing asks for a name. A section whose own name leads
    // out of the folder gets an empty file instead of a path.
    SectionHelper wayward({ product.state, product.registry, product.undo_manager, model }, nullptr, { "../OSC" }, {});
    EXPECT_EQ(wayward.get_section_folder("../OSC1"), juce::File());

    // Searches from one level above the user folder, so that a file that slipped out with "../"
    // would be found as well.
    juce::Array<juce::File> files;
    for (const auto& entry :
         juce::RangedDirectoryIterator(user_folder.getParentDirectory(), true, "*", juce::File::findFiles))
        files.add(entry.getFile());
    EXPECT_TRUE(files.isEmpty()) << files[0].getFullPathName();
}

TEST_F(SectionPresets, AFileOfAnotherSectionIsNotRead)
{
    // The FX preset is copied into the oscillator folder under the same name, so the file exists
    // and just its content tells that it belongs elsewhere.
    ASSERT_TRUE(sections->save_section("FX", "WIDE", remember()));
    const auto osc_folder = sections->get_section_folder("OSC1");
    ASSERT_TRUE(sections->get_section_folder("FX").getChildFile("WIDE").copyFileTo(osc_folder.getChildFile("WIDE")));
    // A pitch off its default shows that the failed restore changed nothing and didn't reset the
    // section either.
    product.param("osc1_pitch")->set_value_with_gesture(3.0f);

    const LogCapture log;
    sections->restore_section(folder(), "OSC1", "WIDE", remember());
    EXPECT_EQ(log.count("Cant read section as reading value tree failed."), 2);
    EXPECT_EQ(log.count("Wrong file format"), 1);
    EXPECT_EQ(product.value("osc1_pitch"), 3.0f);
    EXPECT_EQ(called_back, juce::StringArray({ "WIDE" })) << "only the save";
}
} // namespace
} // namespace zelk::test
