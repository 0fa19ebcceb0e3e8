#include "tests/support/ParamRig.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"
#include "zelk_lib/ui/widgets/WidgetTypes.h"

#include <benchmark/benchmark.h>

namespace zelk
{
namespace
{
// The dials as the product's layout describes them.
constexpr auto planet_dial =
    R"(Slider=dial sync_to="amount" style="ellipse" image="planet_png" shadow_clr="shade05" glow_clr="acc_1" glow_size_start=0.07 glow_size_end=0.25 glow_pos=0.3 glare_clr="acc_1" glare_clr_start="shade9" glare_centre_alpha=1.0 excursion=0.5 hide_label=1)";
constexpr auto macro_dial =
    R"(Slider=dial sync_to="amount" style="tz5_luxury" h_just=0 label_h=0.3 text_clr="acc_2" knob_size=0.7 top_left_clr="shade2" bot_right_clr="shade02" grab_size=0.15 grab_clr="acc_2" grab_width=0.4 grab_height=0.4 grab_shift=0.18 grab_corner_size=1.0 shadow_size=1.2 shadow_clr="shade0" shadow_shift=0.1 ring_size=1.3 ring_clr="shade0" ring2_size=1.25 ring2_top_left="shade1" ring2_bot_right="shade0" light_size=1.02 light_clr="shade4" orb_thick=0.01 orb_back_thick=0.05 orb_frac=0.8 orb_ring_clr="invisible" orb_clr="invisible" glow_thick=0.01)";

/// Repaints the slider of a bound dial, in the software renderer, while its value moves.
void repaint_moving_dial(benchmark::State& state, const char* line)
{
    const int side = static_cast<int>(state.range(0));
    test::TestEditor editor;
    test::ParamRig params { ParamBuilder("amount", "AMT", "Amount") };
    editor.build(line, get_widget_types());
    sync_all_syncables(editor.kit, {}, params.registry);

    auto& slider = editor.get<LabeledSlider>("dial").slider;
    slider.setBounds(0, 0, side, side);

    juce::Image canvas(juce::Image::ARGB, side, side, true, juce::SoftwareImageType());
    int step = 0;
    for ([[maybe_unused]] auto _ : state)
    {
        params.param("amount")->float_value->set_value01(static_cast<float>(++step % 100) / 100.0f);
        canvas.clear(canvas.getBounds());
        juce::Graphics g(canvas);
        slider.paintEntireComponent(g, false);
    }
}

/// Budget: 6 ms. The dial of an editor of 800 pixels (311), and the sides that give a planet of 297, 363 and 429
/// pixels, whose picture must not be fitted anew in every paint.
void planet_dial_repaint(benchmark::State& state)
{
    repaint_moving_dial(state, planet_dial);
}
BENCHMARK(planet_dial_repaint)->Arg(311)->Arg(372)->Arg(454)->Arg(537)->Unit(benchmark::kMillisecond);

/// Budget: 1 ms. The small and the large macro dials of an editor of 800 pixels (73 and 104), and a larger one.
void macro_dial_repaint(benchmark::State& state)
{
    repaint_moving_dial(state, macro_dial);
}
BENCHMARK(macro_dial_repaint)->Arg(73)->Arg(104)->Arg(180)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace zelk
