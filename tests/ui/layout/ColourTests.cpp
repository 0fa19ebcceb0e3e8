/*
 * Checks how colour files are parsed, how names resolve to colours in normal and high contrast
 * mode, and how a changed file is reloaded. Parser cases fill a registry of their own from a text,
 * while the other tests create an editor first, which brings in the embedded colours. Log captures
 * start before that, so errors from reading the embedded file are noticed too.
 */
#include "tests/support/LogCapture.h"
#include "tests/support/Pixels.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/layout/ColourRegistry.h"

#include <gtest/gtest.h>

namespace zelk::test
{
namespace
{
// None of the texts defines this colour, so getting it back means that the name was not found.
const juce::Colour missing { 0x12345678 };

ColourRegistry parsed(const char* text, ColourRegistry::Dialect dialect = ColourRegistry::Dialect::hash_rgba)
{
    ColourRegistry registry(dialect);
    juce::MemoryInputStream stream(text, std::strlen(text), false);
    registry.parse(stream);
    return registry;
}
} // namespace

TEST(ColourFile, DefinesColoursAndReportsFaultyLines)
{
    // Without an expected error, the log must hold none. Eight digits carry alpha last, so
    // #202122c0 becomes 0xc0202122, and six digits are opaque. The last definition of a name wins,
    // but a reference keeps the value from the time it was read: a stays 0xff000001 although b
    // turns white afterwards. A reference to a name that is defined further down is reported and
    // gives red. Line feeds, carriage returns and pairs of both end a line, and empty lines count
    // in the reported numbers.
    const struct
    {
        const char* text;
        juce::Colour colour;
        const char* error;
    } cases[] = {
        { "x=#000000\na = #2d2D2d // note", juce::Colour(0xff2d2d2d), nullptr },
        { "a = #202122c0", juce::Colour(0xc0202122), nullptr },
        { "b = #000001\r\na = b\rb = #ffffff", juce::Colour(0xff000001), nullptr },
        { "a = #000000\n\n// comment\na = #0000ff", juce::Colour(0xff0000ff), nullptr },
        { "x=#000000\na a = #000000", missing, nullptr },
        { "x=#000000\na\xff = #000000", missing, nullptr },
        { "x=#000000\na = #00000\xc3", missing,
          "Colour.zelkclr[ 2 ]: ' #00000?' is neither hex-colour nor identifier." },
        { "x=#000000\na = #12345", missing, "Colour.zelkclr[ 2 ]: ' #12345' is neither hex-colour nor identifier." },
        { "x=#000000\na = #12345g", missing, "is neither hex-colour nor identifier." },
        { "x=#000000\n\nshade4", missing, "Colour.zelkclr[ 3 ]: invalid format." },
        { "a = b\nb = #000000", juce::Colour(0xffff0000),
          "Colour.zelkclr[ 1 ]: invalid colour reference: b has not been specified." },
    };
    for (const auto& [text, colour, error] : cases)
    {
        const LogCapture log;
        const auto registry = parsed(text);
        EXPECT_TRUE(error != nullptr ? log.contains(error) : !log.has_errors()) << text << log.text();
        EXPECT_EQ(registry.get_colour("a", missing), colour) << text;
    }

    // In this dialect alpha comes first and a hash starts a note instead of a colour.
    const auto other_dialect = parsed("a = 0X80112233 # note", ColourRegistry::Dialect::hex_argb);
    EXPECT_EQ(other_dialect.get_colour("a"), juce::Colour(0x80112233));
    // Without a fallback argument, an unknown name gives transparent black.
    EXPECT_EQ(parsed("").get_colour("a"), juce::Colours::transparentBlack);
}

TEST(ColourFile, TheEmbeddedOneReadsCleanly)
{
    const LogCapture log;
    TestEditor editor;
    EXPECT_FALSE(log.has_errors()) << log.text();

    const std::pair<const char*, juce::uint32> samples[] = {
        { "not_set_clr", 0xffff0000 },          { "trans_dark", 0xc0202020 },     { "light_light_blue", 0xff70d6ff },
        { "orange_dark_2", 0xeef79130 },        { "slider_red", 0xff9c0f1a },     { "atv_pie_clr", 0x00000000 },
        { "inner_gradient_color", 0xff2d2d2d }, { "panel_back_clr", 0xff181818 }, { "alert_icon_clr", 0xff3d3d3d },
    };
    for (const auto& [name, argb] : samples)
        EXPECT_EQ(colour_named(name), juce::Colour(argb)) << name;

    editor.set_high_contrast(true);
    EXPECT_EQ(NamedColour("shade41").get(), juce::Colour(0xff808080));
    EXPECT_EQ(NamedColour("text_on").get(), juce::Colours::white);
    EXPECT_EQ(NamedColour("lock_frame").get(), juce::Colours::white);
}

TEST(NamedColour, FollowsItsNameAndTheHighContrastMode)
{
    const LogCapture log;
    TestEditor editor;

    // The same object is used throughout, so a change of mode or of its name has to show at the
    // next get.
    NamedColour colour("shade4");
    EXPECT_EQ(colour.get(), juce::Colour(0xff535353));
    editor.set_high_contrast(true);
    EXPECT_EQ(colour.get(), juce::Colour(0xff808080));
    colour.name = "acc_1";
    EXPECT_EQ(colour.get(), juce::Colour(0xfff9b864));
    editor.set_high_contrast(false);

    // An empty name gives the default colour silently, whereas an unknown one is reported.
    EXPECT_EQ(NamedColour().get(), ColourRegistry::default_colour);
    EXPECT_FALSE(log.has_errors()) << log.text();

    colour.name = "mauve";
    EXPECT_EQ(colour.get(), ColourRegistry::default_colour);
    // Asked twice because the message about an unknown name may appear just once.
    EXPECT_EQ(colour.get(), ColourRegistry::default_colour);
    EXPECT_EQ(log.count("NamedColour: 'mauve' not defined in the colours file' "), 1);
}

TEST(ColourRegistryUpdater, ReloadsAChangedFileAndTellsTheComponents)
{
    struct Listener : juce::Component, Layoutable
    {
        explicit Listener(EditorContext& editor) : Layoutable(editor, *this) {}
        void on_colours_reloaded() override { ++reloads; }
        int reloads = 0;
    };

    TestEditor editor;
    Listener listener(editor);
    auto& updater = editor.colour_updater;
    updater.on_reloaded = [] {};

    updater.reload();
    // The components are told even though there is no file to read.
    EXPECT_EQ(listener.reloads, 1);
    EXPECT_EQ(colour_named("shade9"), juce::Colours::white) << "without a file the colours stay";

    updater.file = scratch_folder().getChildFile("Colours.zelkclr");
    ASSERT_TRUE(updater.file.replaceWithText("shade9 = #010203"));
    // The first call finds the new file and reloads it; the second finds it unchanged, so the
    // count goes from 1 to 2 and not to 3.
    updater.timerCallback();
    updater.timerCallback();
    EXPECT_EQ(listener.reloads, 2);
    EXPECT_EQ(colour_named("shade9"), juce::Colour(0xff010203));
    // The file replaces the whole set of colours instead of adding to it, so shade0, which it does
    // not define, falls back to the default.
    EXPECT_EQ(colour_named("shade0"), ColourRegistry::default_colour);
}
} // namespace zelk::test
