/*
 * Polls a peak meter on a timer and draws its reading through an exchangeable style. The timer
 * merely compares levels and asks for a repaint; paint takes the reading, fills the face and puts
 * the frame on top. The parameters registered in the constructor write straight into that face.
 */
#include "zelk_lib/ui/widgets/LevelDisplay.h"

#include "zelk_lib/dsp/PeakMeter.h"

namespace zelk
{
LevelDisplay::LevelDisplay(EditorContext& editor, std::shared_ptr<const PeakMeter> meter)
    : Layoutable(editor, *this),
      ComponentTimer(editor),
      _meter(std::move(meter))
{
    add_string_param("style", _style_id);
    add_float_param("n_leds", _face.n_leds);
    add_colour_param("active_clr", _face.active_clr);
    add_colour_param("inactive_clr", _face.inactive_clr);
    add_colour_param("hot_clr", _face.hot_clr);
    add_colour_param("clipped_clr", _face.clipped_clr);
    add_colour_param("hot_clipped_clr", _face.hot_clipped_clr);

    start_timer(animation_period_ms);
}

void LevelDisplay::on_params_applied()
{
    _style.apply(_style_id, *this);
    repaint();
}

void LevelDisplay::on_timer()
{
    if (_meter != nullptr && _meter->get_level01() != _shown_level01)
        repaint();
}

void LevelDisplay::paint(juce::Graphics& g)
{
    if (_meter != nullptr)
    {
        // Stored here and not in on_timer, so the timer keeps asking for a repaint until a paint
        // has really shown the new level.
        _shown_level01 = _meter->get_level01();
        _face.reading = { _shown_level01, _meter->is_clipping(), PeakMeter::get_zero_db_position() };
    }

    _face.outline_thick = frame_thick;
    _face.outline_colour = frame_clr.get();

    _style.paint(g, _face);
    paint_frame(g);
}

void LevelDisplay::resized()
{
    _style.set_area(getLocalBounds().toFloat());
}
} // namespace zelk
