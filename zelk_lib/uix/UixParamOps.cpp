/*
 * Turns ids of parameters and widgets into value changes, signal connections and popup menus.
 * Parameters come from the registry, mostly through _checked_param(), which reports an unknown id,
 * while widgets come from the kit that the derived class supplies. Direct setters and mouse
 * handlers change a value inside a gesture; menu items also wrap it in a named undo transaction.
 * Signal handlers are connected with this object as receiver and are cut in the destructor,
 * whereas menu items are guarded one by one with weakly(), since a menu can outlast the call that
 * built it.
 */
#include "zelk_lib/uix/UixParamOps.h"

#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/params/LfoFreq.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/ui/layout/EditorContext.h"
#include "zelk_lib/ui/layout/UiKit.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"
#include "zelk_lib/ui/widgets/SliderValuesDisplayer.h"
#include "zelk_lib/ui/widgets/TextLabel.h"
#include "zelk_lib/uix/UixBase.h"

namespace zelk
{
namespace
{
/// The number of values that a parameter can take; 0 for a continuous one.
int num_steps(const PluginParam& param)
{
    // A list of choices decides the count, whatever interval the range has.
    if (!param.desc.choices.isEmpty())
        return param.desc.choices.size();

    const auto& range = param.desc.range;
    // Both ends count: 0 to 10 in steps of 0.5 gives 10 / 0.5 + 1 = 21. Rounding matters, because
    // a float quotient just below a whole number would lose a step if it were truncated.
    return range.interval > 0.0f ? juce::roundToInt((range.end - range.start) / range.interval) + 1 : 0;
}

/// The plain value of step `index` of a stepped parameter.
float step_value(const PluginParam& param, int index)
{
    // In a range that starts at -2 with interval 0.5, index 3 gives -2 + 3 * 0.5 = -0.5.
    return param.desc.range.start + param.desc.range.interval * static_cast<float>(index);
}

/// Sets a plain value inside a gesture, as one undo step of that name.
void set_as_undo_step(ZelkUndoManager& undo_manager, const juce::String& name, PluginParam& param, float value)
{
    // The whole gesture has to lie between begin and end for the change to belong to the named
    // step.
    undo_manager.begin_transaction(name);
    param.set_value_with_gesture(value);
    undo_manager.end_transaction();
}
} // namespace

// The context, registry, undo manager and sections are borrowed, not owned, and must outlive this
// object.
UixParamOps::UixParamOps(EditorContext& editor_context, ParamRegistry& registry, ZelkUndoManager& undo_manager,
                         SectionHelper* sections)
    : editor(editor_context),
      _registry(registry),
      _undo_manager(undo_manager),
      _sections(sections)
{
}

UixParamOps::~UixParamOps()
{
    // The connected handlers capture `this`, so they are cut here, while the members they use
    // still exist; the base destructor runs only after those members are gone.
    unlink_all();
}

std::shared_ptr<PluginParam> UixParamOps::get_param(const juce::String& id) const
{
    return _registry.get_param(id);
}

juce::StringArray UixParamOps::get_param_ids() const
{
    return _registry.get_param_ids();
}

std::shared_ptr<PluginParam> UixParamOps::_checked_param(const juce::String& id, int line) const
{
    // The caller passes its own line. A report is logged once per text, so with a line taken here
    // a second place that fails on the same id would stay silent.
    auto param = get_param(id);
    if (param == nullptr)
        UixBase::report_assert(__FILE__, line, id);
    return param;
}

bool UixParamOps::is_param_on(const juce::String& id) const
{
    const auto param = _checked_param(id, __LINE__);
    // An unknown parameter counts as off, here and in is_param_off(), so that the two always give
    // opposite answers.
    return param != nullptr && param->is_on();
}

bool UixParamOps::is_param_off(const juce::String& id) const
{
    const auto param = _checked_param(id, __LINE__);
    return param == nullptr || !param->is_on();
}

// Works on the normalised value. With 5 steps the second one lies at 1 / (5 - 1) = 0.25; with 2
// steps, or 0 for a continuous parameter, the value is 1.
void UixParamOps::set_param_on(const juce::String& id)
{
    // The second step of a stepped parameter; for a switch, or a continuous parameter, the top.
    if (const auto param = _checked_param(id, __LINE__))
        set_value01_with_gesture(*param->float_value,
                                 num_steps(*param) > 2 ? 1.0f / static_cast<float>(num_steps(*param) - 1) : 1.0f);
}

void UixParamOps::set_param_value01(const juce::String& id, float value01)
{
    // The input is normalised and is clamped to 0..1 here, so callers may overshoot.
    if (const auto param = _checked_param(id, __LINE__))
        set_value01_with_gesture(*param->float_value, juce::jlimit(0.0f, 1.0f, value01));
}

void UixParamOps::set_param_value(const juce::String& id, float value)
{
    // Takes the plain value in the parameter's own range, unlike set_param_value01(), and passes
    // it on without a clamp of its own.
    if (const auto param = _checked_param(id, __LINE__))
        param->set_value_with_gesture(value);
}

void UixParamOps::connect_switch_label(const juce::String& label_id, const juce::String& param_id)
{
    auto* const label = get_uikit().get_layoutable(label_id);
    if (label == nullptr)
        return UixBase::report_assert(__FILE__, __LINE__, label_id);

    // The parameter is looked up at each press, not when connecting, so a wrong `param_id` is
    // reported only once the label is pressed.
    label->observer._on_mouse_down.connect_async(
        this,
        [this, param_id]
        {
            const auto param = _checked_param(param_id, __LINE__);
            const int steps = param != nullptr ? num_steps(*param) : 0;
            // Covers an unknown parameter and a continuous one, which both have 0 steps here, as
            // well as a single step. It also protects the null pointer, the modulo and the
            // division by `steps - 1` below.
            if (steps < 2)
                return;

            // The plain value serves directly as step index, which fits ranges that count 0, 1, 2
            // and so on.
            const int step = static_cast<int>(param->float_value->get_value());
            // With 4 steps, step 1 leads to 2, sent as 2 / 3 = 0.667, and step 3 leads to (3 + 1)
            // % 4 = 0, sent as 0.
            const int next = (step + 1) % steps;
            set_value01_with_gesture(*param->float_value, static_cast<float>(next) / static_cast<float>(steps - 1));
        });
}

void UixParamOps::connect_on_off(const juce::String& param_id, const juce::String& widget_id)
{
    const auto param = _checked_param(param_id, __LINE__);
    if (param == nullptr)
        return;

    // Ignores its argument and asks the parameter itself. The captured pointer keeps the parameter
    // alive as long as the connection, and the widget is looked up anew each time, so a missing
    // one is passed over.
    const auto show = [this, param, widget_id](float)
    {
        if (auto* widget = get_uikit().get_layoutable(widget_id))
            widget->set_blocked(!param->is_on());
    };
    param->float_value->_on_value01_changed.connect_async(this, show);
    // Sets the initial look, which would otherwise be wrong until the first change; the 0 is a
    // dummy.
    show(0.0f);
}

void UixParamOps::auto_param_on(const juce::StringArray& widget_ids, const juce::StringArray& param_ids)
{
    for (const auto& id : widget_ids)
        if (auto* widget = get_uikit().get_layoutable(id))
            widget->observer._on_mouse_down.connect_async(this,
                                                          [this, param_ids]
                                                          {
                                                              // The test is needed because set_param_on() selects
                                                              // the second step: without it, a press would throw a
                                                              // parameter that stands on its fourth step back to
                                                              // the second.
                                                              for (const auto& param_id : param_ids)
                                                                  if (is_param_off(param_id))
                                                                      set_param_on(param_id);
                                                          });
        else
            UixBase::report_assert(__FILE__, __LINE__, id);
}

void UixParamOps::on_param_change(const juce::String& param_id, std::function<void()> handler)
{
    // The handler is not called on connecting, only on later changes, so a caller that needs an
    // initial state must set it itself. For an unknown parameter it is discarded.
    if (const auto param = _checked_param(param_id, __LINE__))
        param->float_value->_on_value01_changed.connect_async(this,
                                                              [handler = std::move(handler)](float) { handler(); });
}

void UixParamOps::add_slider_context_menu_on_right_mouse_down(const juce::String& param_id, juce::Component& target,
                                                              const juce::StringArray& labels,
                                                              const juce::Array<float>& values, int min_columns)
{
    const auto param = _checked_param(param_id, __LINE__);
    auto* const layoutable = Layoutable::of(&target);
    if (param == nullptr || layoutable == nullptr)
        return;

    // The menu is built afresh at each click. The target may be deleted before then, so it is held
    // by a SafePointer, which turns null, and the menu falls back to the editor.
    layoutable->observer._on_right_mouse_down.connect_async(
        this, [this, param, target = juce::Component::SafePointer(&target), labels, values, min_columns]
        { _show_menu_at(make_slider_menu(param, labels, values), target.getComponent(), min_columns); });
}

juce::PopupMenu UixParamOps::make_slider_menu(const std::shared_ptr<PluginParam>& param,
                                              const juce::StringArray& labels, const juce::Array<float>& values)
{
    juce::PopupMenu menu;
    // The labels set the length of the menu, so surplus values are ignored. Each item captures its
    // value now, and later changes to the arrays do not reach it.
    for (int i = 0; i < labels.size(); ++i)
        menu.addItem(
            labels[i],
            weakly(this, [this, param, value = i < values.size() ? values[i] : 0.0f]
                   { set_as_undo_step(_undo_manager, "Set value for param " + param->desc.id, *param, value); }));
    return menu;
}

void UixParamOps::show_rate_popup(const juce::String& param_id, const juce::String& widget_id,
                                  const juce::String& transaction_name, bool tick_current)
{
    const auto param = _checked_param(param_id, __LINE__);
    if (param == nullptr)
        return;

    juce::PopupMenu menu;
    const float current = param->float_value->get_value();
    // A continuous parameter has 0 steps and leaves the menu empty.
    for (int step = 0; step < num_steps(*param); ++step)
    {
        const float value = step_value(*param, step);
        // The tick needs exact equality with the computed step, so a current value between two
        // steps ticks nothing.
        menu.addItem(param->float_value->value_to_text(value), true, tick_current && value == current,
                     weakly(this, [this, param, value, transaction_name]
                            { set_as_undo_step(_undo_manager, transaction_name, *param, value); }));
    }
    _show_menu_at(menu, get_uikit().get_component(widget_id), 1);
}

void UixParamOps::show_bpm_popup(const juce::String& sync_id, const juce::String& target_id,
                                 const juce::String& widget_id, const juce::String& transaction_name,
                                 const std::function<float(int)>& value_of)
{
    _show_menu_at(make_bpm_menu(sync_id, target_id, transaction_name, value_of), get_uikit().get_component(widget_id),
                  1);
}

juce::PopupMenu UixParamOps::make_bpm_menu(const juce::String& sync_id, const juce::String& target_id,
                                           const juce::String& transaction_name,
                                           const std::function<float(int)>& value_of)
{
    juce::PopupMenu menu;
    // Looked up now for the texts of the choices, and again by id when an item is chosen.
    const auto target = _checked_param(target_id, __LINE__);
    if (target == nullptr)
        return menu;

    // Each item keeps its own copy of `value_of` and calls it when chosen, after this method has
    // returned, so the function must not refer to locals of the caller. Its result is a plain
    // value, not a normalised one.
    for (int index = 0; index < target->desc.choices.size(); ++index)
        menu.addItem(target->desc.choices[index], weakly(this,
                                                         [this, sync_id, target_id, transaction_name, value_of, index]
                                                         {
                                                             // Both changes share one transaction, so a single
                                                             // undo brings back the sync and the target together.
                                                             _undo_manager.begin_transaction(transaction_name);
                                                             // The test for an empty id comes first, because
                                                             // is_param_on() would report that id as unknown.
                                                             if (sync_id.isNotEmpty() && is_param_on(sync_id))
                                                                 set_param_value01(sync_id, 0.0f);
                                                             set_param_value(target_id, value_of(index));
                                                             _undo_manager.end_transaction();
                                                         }));
    return menu;
}

void UixParamOps::connect_lfo_rate(const std::shared_ptr<const LfoFreq>& rate, const juce::String& slider_id,
                                   const juce::String& unit)
{
    auto* const slider = get_uikit().get_as<LabeledSlider>(slider_id);
    // A null rate is reported under the slider's id too, as it has no id of its own.
    if (slider == nullptr || rate == nullptr)
        return UixBase::report_assert(__FILE__, __LINE__, slider_id);

    // The text comes from the rate, not from the slider value handed in, and the captured pointer
    // keeps the rate alive.
    SliderValuesDisplayer::show_always(*this, *slider,
                                       [rate, unit](float)
                                       {
                                           // A rate that has no sync parameter at all does not
                                           // count as free-running and is shown without the unit.
                                           const bool free_running = rate->sync != nullptr && !rate->is_synced();
                                           return rate->get_text() + (free_running ? unit : juce::String());
                                       });
}

void UixParamOps::connect_lfo_rate_show_always(const std::shared_ptr<const LfoFreq>& rate,
                                               const juce::String& slider_id)
{
    auto* const slider = get_uikit().get_as<LabeledSlider>(slider_id);
    if (slider == nullptr || rate == nullptr)
        return UixBase::report_assert(__FILE__, __LINE__, slider_id);

    // Reads `value_display` at each call, so a label named after this connection was made is still
    // used.
    const auto show = [this, rate]
    {
        if (value_display != nullptr)
            value_display->set_text(rate->get_text());
    };
    // Shows the rate as soon as a drag starts, before any value has changed.
    slider->slider.on_drag_start.connect(this, show);
    rate->rate->float_value->_on_value01_changed.connect_async(this, [show](float) { show(); });
    // The sync is optional; without one, only the drag and the rate itself update the display.
    if (rate->sync != nullptr)
        rate->sync->float_value->_on_value01_changed.connect_async(this, [show](float) { show(); });
}

void UixParamOps::_show_menu_at(const juce::PopupMenu& menu, juce::Component* target, int min_columns)
{
    UixBase::show_menu_at(menu, target, &editor, min_columns);
}
} // namespace zelk
