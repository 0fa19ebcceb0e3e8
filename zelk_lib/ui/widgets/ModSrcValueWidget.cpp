/*
 * Polls a modulation source on a timer and repaints only when its value or polarity differs from
 * the last reading. That reading lives in the face, which the style draws; without a source,
 * polling and painting do nothing.
 */
#include "zelk_lib/ui/widgets/ModSrcValueWidget.h"

#include "zelk_lib/params/modulation/IModSrc.h"

namespace zelk
{
ModSrcValueWidget::ModSrcValueWidget(EditorContext& editor, std::shared_ptr<const IModSrc> source)
    : Layoutable(editor, *this),
      ComponentTimer(editor),
      _source(std::move(source))
{
    add_float_param("bipolar_fact", _face.bipolar_fact);
    add_string_param("style", _style_id);

    start_timer(animation_period_ms);
}

void ModSrcValueWidget::set_source(std::shared_ptr<const IModSrc> source)
{
    _source = std::move(source);
    // Makes the next tick take the new source's reading and repaint, even if it equals the old
    // one.
    _has_reading = false;
    repaint();
}

void ModSrcValueWidget::on_params_applied()
{
    _style.apply(_style_id, *this);

    // Must follow apply, so that the newly chosen style gets the call, if there is one.
    if (_style)
        _style->inherit_colours(_face);

    repaint();
}

void ModSrcValueWidget::on_timer()
{
    if (_source == nullptr)
        return;

    const auto value = _source->get_value();
    const auto bipolar = _source->is_bipolar();

    if (_has_reading && value == _face.value && bipolar == _face.bipolar)
        return;

    _has_reading = true;
    _face.value = value;
    _face.bipolar = bipolar;
    repaint();
}

void ModSrcValueWidget::paint(juce::Graphics& g)
{
    if (_source != nullptr)
        _style.paint(g, _face);
}

void ModSrcValueWidget::resized()
{
    _style.set_area(getLocalBounds().toFloat());
}
} // namespace zelk
