/*
 * Stacks a label and a slider and treats them as one control for binding, selection, tooltip and
 * title. Layout parameters are registered straight onto the members of both children, so applying
 * a layout writes into them directly. `on_params_applied` then sets the style and passes tooltip
 * and title on. Mouse presses and releases are handed to `ui` together with this widget.
 */
#include "zelk_lib/ui/widgets/LabeledSlider.h"

#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/ui/layout/UiKit.h"
#include "zelk_lib/ui/styles/slider/FlatBarSliderStyle.h"

namespace zelk
{
namespace
{
constexpr auto selection_group_name = "slider";
}

LabeledSlider::LabeledSlider(EditorContext& editor, bool selectable)
    : SelectableLayout(editor),
      Syncable(static_cast<Layoutable&>(*this)),
      slider(editor),
      label(editor, "NOT SYNCED")
{
    sel_clr.name = "slider_sel_indicator";

    add(slider);
    add(label);
    _add_params();

    if (selectable)
        ui.get_selection_group(selection_group_name).attach(*this);

    // Screen readers get the name as the slider's title.
    label.setAccessible(false);
}

void LabeledSlider::_add_params()
{
    add_float_param("hide_label", _hide_label);
    add_float_param("label_h", _label_h);
    add_float_param("ignore_sel", _ignore_sel);
    add_string_param("style", _style_id);
    add_colour_param("text_clr", _text_clr);

    add_string_param("name", label.text);
    add_float_param("text_h", label.text_h);
    add_float_param("h_just", label.h_just);
    add_float_param("v_just", label.v_just);
    add_colour_param("label_grayout_clr", label.gray_out_clr);

    add_float_param("bar_margin_w", slider.hints.S);
    add_float_param("bar_margin_h", slider.hints.V);
    add_float_param("bar_margin_t", slider.hints.T);
    add_float_param("bar_margin_b", slider.hints.B);
    add_float_param("pan_like", slider.pan_like);
    add_float_param("grab_size", slider.grab_size);
    add_float_param("with_frame", slider.with_frame);
    add_float_param("reverse_x", slider.reverse_x);
    add_float_param("reverse_y", slider.reverse_y);
    add_colour_param("grab_clr", slider.grab_clr);
    add_colour_param("slider_back_clr", slider.back_clr);
    add_colour_param("bar_clr", slider.bar_clr);
    add_colour_param("selected_clr", slider.selected_clr);
    add_colour_param("selected_txt_clr", slider.selected_txt_clr);
}

void LabeledSlider::sync(std::shared_ptr<PluginParam> param, ZelkUndoManager* undo_manager)
{
    // Binding the same parameter again does nothing. One that gets past this check must not be
    // null, as its description is read next.
    if (param == get_param())
        return;

    const auto& description = param->desc;

    // The constructor attaches a selectable slider before its parameter is known, so a parameter
    // that stays out of the group takes it out here.
    if (!description.in_selection_group)
        ui.get_selection_group(selection_group_name).detach(*this);

    label.set_text(description.short_name);

    if (description.help_text.isNotEmpty())
        set_tooltip(description.help_text);

    // A title that is already set wins over the parameter's name.
    if (get_title().isEmpty() && description.short_name.isNotEmpty())
        set_title(description.short_name);

    slider.sync(param, undo_manager);
}

void LabeledSlider::on_params_applied()
{
    slider.apply_style(_style_id, *this);
    update_accessibility();
}

void LabeledSlider::update_accessibility()
{
    slider.set_tooltip(get_tooltip());
    label.set_tooltip(get_tooltip());
    slider.setTitle(get_title());
}

void LabeledSlider::on_selection_changed(bool selected)
{
    slider.selected = selected;
    // While the widget is blocked, the slider is still marked as selected but the label keeps its
    // unselected colour.
    _colour_label(selected && !is_blocked());
    repaint();
}

void LabeledSlider::_colour_label(bool as_selected)
{
    // The flag is a float, on from 0.5 upwards. The label then takes the bar's colour, selected or
    // not.
    if (_ignore_sel >= 0.5f)
        label.set_text_colour(slider.bar_clr);
    else
        label.set_text_colour(as_selected ? slider.selected_txt_clr : _text_clr);
}

void LabeledSlider::resized()
{
    _colour_label(false);
    _share_height();

    // How the label lines up depends on the shape that the slider gets.
    V_Layout::resized();
    // The first pass has given the slider its size; this may change the label's hints, which the
    // second pass puts into effect.
    _align_label();
    V_Layout::resized();
    label.resized();
}

void LabeledSlider::_share_height()
{
    const auto shows_label = _hide_label != 1.0f;

    // The two shares add up to 1: a `label_h` of 0.2 leaves the slider 0.8, and a hidden label
    // leaves it the full height.
    label.hints.H = shows_label ? _label_h : 0.0f;
    slider.hints.H = 1.0f - label.hints.H;
    label.setVisible(shows_label);
}

void LabeledSlider::_align_label()
{
    const auto* style = slider.get_style();
    const auto is_upright = style != nullptr && style->vertical;

    // Beside a horizontal slider the label takes over the slider's side margin, so that the two
    // line up; an upright one leaves it the full width.
    label.hints.S = is_upright ? 0.0f : slider.hints.S;

    // For this style the value set here replaces the layout's "h_just".
    if (_style_id == FlatBarSliderStyle::id)
        label.h_just = is_upright ? 0.0f : -1.0f;
}

void LabeledSlider::mouseDown(const juce::MouseEvent& event)
{
    ui.on_slider_mouse_down(*this, event);
}

void LabeledSlider::mouseUp(const juce::MouseEvent& event)
{
    ui.on_slider_mouse_up(*this, event);
}

std::unique_ptr<juce::AccessibilityHandler> LabeledSlider::createAccessibilityHandler()
{
    return std::make_unique<juce::AccessibilityHandler>(*this, juce::AccessibilityRole::slider);
}

// Matches the parameter by identity. If several sliders are bound to it, the first one found is
// returned, and null if there is none.
LabeledSlider* find_labeled_slider(const UiKit& kit, const PluginParam& param)
{
    for (auto* dial : kit.get_all<LabeledSlider>())
        if (dial->get_param().get() == &param)
            return dial;

    return nullptr;
}
} // namespace zelk
