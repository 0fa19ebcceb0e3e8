/*
 * Connects a slider's drag and value signals to a label, so that the text switches between the
 * formatted value and an idle text, or keeps showing the value. The shorter overloads fill in a
 * label, an idle text or a conversion and pass on to the fuller ones. The connected functions hold
 * the slider and the label by reference and ask for the parameter each time they run, so a slider
 * bound later is picked up at the next signal.
 */
#include "zelk_lib/ui/widgets/SliderValuesDisplayer.h"

#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/ui/widgets/LabeledSlider.h"

namespace zelk::SliderValuesDisplayer
{
namespace
{
constexpr int unbound_decimals = 1;

void show_value_in(TextLabel& label, const LabeledSlider& slider, const Conversion& conversion)
{
    if (const auto& param = slider.get_param())
        label.set_text(conversion(param->float_value->get_value()));
}

// Returns a function instead of a string, so that the name is looked up when the idle text is
// shown and follows a new binding. It refers to the slider, which must outlive it.
IdleText param_name_or(const juce::String& unbound_text, const LabeledSlider& slider)
{
    return [unbound_text, &slider]() -> juce::String
    {
        if (const auto& param = slider.get_param())
            return param->desc.name;
        return unbound_text;
    };
}
} // namespace

void enable(Receiver& receiver, LabeledSlider& slider, TextLabel& label, IdleText idle_text, Conversion conversion)
{
    const auto show_idle = [&label, idle_text = std::move(idle_text)] { label.set_text(idle_text()); };
    const auto show_current = [&label, &slider, conversion = std::move(conversion)]
    { show_value_in(label, slider, conversion); };

    // The value can also change without a drag. A new binding emits this signal too, and show_idle
    // then replaces the former parameter's name.
    const auto follow = [&slider, show_current, show_idle](float)
    {
        if (slider.slider.getThumbBeingDragged() >= 0)
            show_current();
        else
            show_idle();
    };

    slider.slider.on_drag_start.connect(&receiver, show_current);
    slider.slider.on_drag_stop.connect(&receiver, show_idle);
    slider.slider._on_bound_value_changed.connect(&receiver, follow);
    show_idle();
}

void enable(Receiver& receiver, LabeledSlider& slider, TextLabel& label, const juce::String& idle_text,
            Conversion conversion)
{
    enable(
        receiver, slider, label, [idle_text] { return idle_text; }, std::move(conversion));
}

void enable(Receiver& receiver, LabeledSlider& slider)
{
    enable(receiver, slider, slider.label, param_name_or("unsynced", slider),
           create_normal_conversion_function(slider));
}

void enable(Receiver& receiver, LabeledSlider& slider, Conversion conversion)
{
    enable(receiver, slider, slider.label, param_name_or({}, slider), std::move(conversion));
}

void show_always(Receiver& receiver, LabeledSlider& slider, Conversion conversion)
{
    // The signal reports only later changes, so the present value is written here. An unbound
    // slider leaves the label as it is until it is bound.
    show_value(slider, conversion);
    slider.slider._on_bound_value_changed.connect(&receiver, [&slider, conversion = std::move(conversion)](float)
                                                  { show_value(slider, conversion); });
}

void show_always(Receiver& receiver, LabeledSlider& slider, const juce::String& prefix, const juce::String& suffix)
{
    // The value passed in is ignored, because signed_value_text reads it from the parameter
    // itself.
    show_always(receiver, slider,
                [&slider, prefix, suffix](float) { return signed_value_text(slider, prefix, suffix); });
}

void show_value(LabeledSlider& slider, const Conversion& conversion)
{
    show_value_in(slider.label, slider, conversion);
}

Conversion create_normal_conversion_function(const LabeledSlider& slider)
{
    return [&slider](float value)
    {
        const auto param = slider.get_param();

        if (param == nullptr)
            return value_to_text(value, unbound_decimals);

        const auto& description = param->desc;
        auto text = slider.ui.get_value_text(description.id, value);

        // An empty answer means that there is no special text for this value, so the plain number
        // is used.
        if (text.isEmpty())
            text = value_to_text(value, description.decimals);

        return description.unit_label.isEmpty() ? text : text + " " + description.unit_label;
    };
}

juce::String signed_value_text(const LabeledSlider& slider, const juce::String& prefix, const juce::String& suffix)
{
    const auto& param = slider.get_param();

    if (param == nullptr)
        return prefix;

    const auto value = param->float_value->get_value();
    const auto number = value_to_text(value, param->desc.decimals);

    // The text is compared, not the value, so a small value that prints as "0" loses its number
    // too.
    if (number == "0")
        return prefix + suffix;

    // A negative number brings its own sign. With a range that starts at -12, the value 3 and the
    // suffix " st" give "+3 st"; with a range that starts at 0 they give "3 st".
    const auto shows_plus = value > 0.0f && param->desc.range.start < 0.0f;
    return prefix + (shows_plus ? "+" : "") + number + suffix;
}
} // namespace zelk::SliderValuesDisplayer
