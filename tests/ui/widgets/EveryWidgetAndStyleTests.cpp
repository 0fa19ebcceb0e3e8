#include "tests/support/Sandbox.h"
#include "tests/ui/widgets/WidgetRig.h"
#include "zelk_lib/dsp/PeakMeter.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/params/modulation/IModSrc.h"
#include "zelk_lib/ui/styles/IChoiceStyle.h"
#include "zelk_lib/ui/styles/ILevelStyle.h"
#include "zelk_lib/ui/styles/IModSrcValueStyle.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"
#include "zelk_lib/ui/widgets/LevelDisplay.h"
#include "zelk_lib/ui/widgets/ModSrcValueWidget.h"

#include <map>

// Every widget type and every style, built from a line of layout text and painted at several values and sizes.
//
// With the environment variable ZELK_STYLE_SHEET set to a file name, the test also writes a sheet of all of them, at
// five values each, as a PNG file there.

namespace zelk
{
namespace
{
using test::painted_bounds;
using test::render;

struct Source : IModSrc
{
    Source() : IModSrc("sheet") {}
    [[nodiscard]] float get_value() const override { return value; }
    float value = 0.0f;
};

/// A row of the sheet: a widget "w" made from a line of layout text.
struct Subject
{
    juce::String name;
    juce::String line;
    juce::Point<int> cell { 96, 96 }; ///< its size on the sheet
    bool always_paints = true;        ///< at every value, once it has room
};

/// The sheet looks better with these settings; the test needs none of them.
const std::map<juce::String, juce::String> slider_settings = {
    { "dial", "grab_size=0.3" },
    { "full_dial", "grab_size=0.3" },
    { "elegant_dial", "grab_size=0.15" },
    { "pie", "grab_size=0.9" },
    { "curve", "grab_size=0.5 thick=0.04" },
    { "curve_attack", "grab_size=0.5 thick=0.04" },
    { "curve_decay", "grab_size=0.5 thick=0.04" },
    { "round", "grab_size=1.5" },
    { "octopus", R"(grab_size=0.15 image="planet_png")" },
    { "ellipse", R"(image="planet_png")" },
    { "pellor", R"(grab_size=0.05 file_a="planet_png" SX_a0=0.02 SY_a0=0.02 SX_a1=0.04 SY_a1=0.04 TX_a0=0.1 TX_a1=0.2 )"
                "TY_a0=0.3 TY_a1=0.25 AL_a0=0.4 AL_a1=1" },
    { "tuning", R"(sync_to="tune" border_style="circle" border_thick=0.05 text_height=0.5 text_h_just=0)" },
};

const std::map<juce::String, juce::Point<int>> slider_cells = {
    { "bar", { 128, 32 } },   { "round", { 128, 32 } },  { "unison", { 128, 32 } },
    { "pellor", { 48, 96 } }, { "octopus", { 48, 96 } },
};

std::vector<Subject> subjects()
{
    std::vector<Subject> all;

    for (const auto& entry : ISliderStyle::table())
    {
        const juce::String id = entry.id;
        const auto settings = slider_settings.contains(id) ? slider_settings.at(id) : juce::String();
        const auto cell = slider_cells.contains(id) ? slider_cells.at(id) : juce::Point(96, 96);
        all.push_back(
            { "slider " + id, "Slider=w hide_label=1 sync_to=\"amount\" style=" + id.quoted() + " " + settings, cell });
    }
    for (const auto& entry : IChoiceStyle::table())
    {
        const juce::String id = entry.id;
        all.push_back({ "choice " + id,
                        "Choice=w sync_to=\"mode\" text_h=0.5 style=" + id.quoted()
                            + (id == "tz5" ? " image1=\"planet_png\"" : ""),
                        { 96, 48 } });
    }
    for (const auto& entry : IModSrcValueStyle::table())
    {
        const bool is_bar = entry.id == juce::String("default");
        all.push_back({ juce::String("mod source ") + entry.id,
                        juce::String("ModSrcValue=w style=\"") + entry.id + "\"",
                        is_bar ? juce::Point(128, 16) : juce::Point(48, 48), !is_bar }); // a bar is empty at 0
    }
    for (const auto& entry : ILevelStyle::table())
        all.push_back({ juce::String("level ") + entry.id,
                        juce::String("frame_thick=0.01 style=\"") + entry.id + "\"",
                        { 128, 16 } });

    // The types that have no style, the layout engine's containers among them. Some show nothing of their own.
    for (const auto& type : get_widget_types())
    {
        const juce::String name = type.name;
        if (name == "Slider" || name == "Choice" || name == "ModSrcValue")
            continue;

        juce::String line = name + "=w";
        if (name == "ArcLayout")
            line << " phi1=-0.05 phi2=0.05"; // the default arc is for wide layouts
        if (type.kind == ComponentType::Kind::layout)
            line << "\n    Label=page_a text=\"A\"\n    Label=page_b text=\"B\"";
        else if (name == "ATVSlider")
            line << " sync_to=\"depth\"";
        else if (name == "NonSelectableSlider")
            line << " style=\"dial\" sync_to=\"amount\"";
        else if (name != "LED" && name != "TextEdit" && name != "Cross")
            line << " text=\"VUSK\"";
        all.push_back({ name, line, { 96, 48 }, name != "TextEdit" && name != "TL" });
    }
    for (const auto* code : { "VL", "HL", "SVL", "SHL", "LL", "FPL", "VFDL", "HFDL" })
        all.push_back({ code, juce::String(code) + "=w\n    Label text=\"A\"\n    Label text=\"B\"", { 96, 48 } });
    return all;
}

/// One subject, built and ready to show any value.
struct Specimen
{
    explicit Specimen(const Subject& subject)
    {
        if (subject.name.startsWith("level "))
        {
            _level = std::make_unique<LevelDisplay>(editor, _meter);
            test::apply_params(*_level, subject.line);
            return;
        }

        editor.build(subject.line, get_widget_types());
        sync_all_syncables(editor.kit, {}, params.registry);
        if (auto* display = dynamic_cast<ModSrcValueWidget*>(&editor.get<juce::Component>("w")))
            display->set_source(_source);
    }

    juce::Component& component() { return _level != nullptr ? *_level : editor.get<juce::Component>("w"); }

    /// Every parameter, the source and the meter at `value`, from 0 to 1.
    void show(float value)
    {
        for (const auto* id : { "amount", "tune", "mode", "depth" })
            params.param(id)->float_value->set_value(value);
        _source->value = value;

        // A level of 0 dB reads 60 / 72, and there are 12 dB above it.
        const float level_db = PeakMeter::range_db * (value / PeakMeter::get_zero_db_position() - 1.0f) - 3.0103f;
        const std::vector<float> block(64, juce::Decibels::decibelsToGain(level_db));
        _meter->process_block(block.data(), static_cast<int>(block.size()));

        if (auto* timed = dynamic_cast<ComponentTimer*>(&component()))
            timed->on_timer();
    }

    juce::Image draw(juce::Point<int> size, float value)
    {
        component().setSize(size.x, size.y);
        show(value);
        return render(component());
    }

    test::TestEditor editor;
    test::ParamRig params { ParamBuilder("amount", "AMOUNT", "Amount"),
                            ParamBuilder("tune", "TUNE", "Tune").range(-12.0f, 12.0f, 1.0f).decimals(0),
                            ParamBuilder("mode", "MODE", "Mode").choices({ "SOFT", "HARD", "WILD" }),
                            ParamBuilder("depth", "DEPTH", "Depth").range(-1.0f, 1.0f).bipolar() };

private:
    std::shared_ptr<Source> _source = std::make_shared<Source>();
    std::shared_ptr<PeakMeter> _meter = std::make_shared<PeakMeter>(PeakMeter::instant_speed);
    std::unique_ptr<LevelDisplay> _level;
};

/// Names the row, then shows the subject at each value in a cell of its own.
void draw_row(juce::Graphics& g, Specimen& specimen, const Subject& subject, int top, std::span<const float> values)
{
    constexpr int name_width = 150, cell_width = 140;
    g.setColour(juce::Colours::white);
    g.setFont(14.0f);
    g.drawText(subject.name, 8, top, name_width - 8, subject.cell.y, juce::Justification::centredLeft);

    for (std::size_t i = 0; i < values.size(); ++i)
        g.drawImageAt(specimen.draw(subject.cell, values[i]), name_width + static_cast<int>(i) * cell_width, top);
}

void write_sheet(const juce::File& file)
{
    constexpr float values[] = { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f };
    constexpr int gap = 12, header = 30;

    const auto all = subjects();
    int height = header;
    for (const auto& subject : all)
        height += subject.cell.y + gap;

    juce::Image sheet(juce::Image::ARGB, 150 + 140 * static_cast<int>(std::size(values)), height, true);
    juce::Graphics g(sheet);
    g.fillAll(juce::Colour(0xff202020));
    g.setColour(juce::Colours::white);
    g.setFont(14.0f);
    for (std::size_t i = 0; i < std::size(values); ++i)
        g.drawText("value " + juce::String(values[i], 2), 150 + static_cast<int>(i) * 140, 4, 128, 20,
                   juce::Justification::centredLeft);

    int top = header;
    for (const auto& subject : all)
    {
        Specimen specimen(subject);
        draw_row(g, specimen, subject, top, values);
        top += subject.cell.y + gap;
    }
    ASSERT_TRUE(test::save_png(sheet, file)) << file.getFullPathName();
}

TEST(EveryWidgetAndStyle, PaintsAtAnyValueAndSizeAndShowsSomethingOnceItHasRoom)
{
    const juce::Point<int> sizes[] = { { 0, 0 }, { 1, 1 }, { 0, 40 }, { 37, 23 }, { 23, 37 }, { 120, 120 } };
    for (const auto& subject : subjects())
    {
        SCOPED_TRACE(subject.name);
        Specimen specimen(subject);
        for (const auto size : sizes)
            for (const float value : { 0.0f, 0.37f, 1.0f })
            {
                const auto image = specimen.draw(size, value);
                if (size.x >= 37 && size.y >= 37 && subject.always_paints)
                {
                    EXPECT_FALSE(painted_bounds(image).isEmpty()) << size.toString() << " at " << value;
                }
                EXPECT_NE(image.getPixelAt(size.x / 2, size.y / 2), juce::Colours::red) << "a known style";
            }
    }
}

TEST(EveryWidgetAndStyle, PutsWhatItDrawsWhereItsGeometrySays)
{
    struct Placement
    {
        const char* subject;
        juce::Point<int> size;
        float value;
        juce::Rectangle<int> painted;
    };
    const Placement placements[] = {
        // A square of 58 inside the shorter side, less a pixel all round.
        { "mod source diode", { 120, 60 }, 0.7f, { 31, 1, 58, 58 } },
        // 101 - trunc(101 x 0.63) pixels from the left.
        { "mod source default", { 101, 20 }, 0.37f, { 0, 0, 38, 20 } },
        // The disc of a lamp 30 wide and 20 high is 18 across and starts at (6, 1); its rim lies half outside it.
        { "LED", { 30, 20 }, 0.0f, { 5, 0, 20, 20 } },
        // A bar fills its area up to the value from the left.
        { "slider bar", { 120, 30 }, 1.0f, { 0, 0, 120, 30 } },
    };

    const auto all = subjects();
    for (const auto& [name, size, value, painted] : placements)
    {
        const auto subject = std::ranges::find(all, juce::String(name), &Subject::name);
        ASSERT_NE(subject, all.end()) << name;
        Specimen specimen(*subject);
        EXPECT_EQ(painted_bounds(specimen.draw(size, value)), painted) << name;
    }
}

/// scripts/make-widget-sheet names the file of the layout language's notes in ZELK_STYLE_SHEET.
TEST(EveryWidgetAndStyle, DrawsTheSheetOfEveryOneAtFiveValues)
{
    const auto path = juce::SystemStats::getEnvironmentVariable("ZELK_STYLE_SHEET", {});
    const auto file = path.isEmpty() ? test::scratch_folder().getChildFile("widget-sheet.png") : juce::File(path);
    write_sheet(file);

    const auto sheet = juce::ImageFileFormat::loadFrom(file);
    ASSERT_TRUE(sheet.isValid()) << file.getFullPathName();
    EXPECT_GT(sheet.getHeight(), 30 * static_cast<int>(subjects().size())) << "a row for each";
}
} // namespace
} // namespace zelk
