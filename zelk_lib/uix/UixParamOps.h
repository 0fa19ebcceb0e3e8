#pragma once

#include "zelk_lib/core/Receiver.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <memory>

namespace zelk
{
class EditorContext;
class ParamRegistry;
class PluginParam;
class SectionHelper;
class TextLabel;
class UiKit;
class ZelkUndoManager;
struct LfoFreq;

/// What a connector does with parameters by id: on/off queries and switches, values set inside gestures and undo
/// steps, widgets tied to parameters, menus of values, oscillator rates, and the actions of section presets.
/// A connector holds one (`UixBase::params`), of a class that names the kit whose widgets it means. Message thread
/// only.
class UixParamOps : public Receiver
{
public:
    /// `sections` may be null: then the section actions do nothing.
    UixParamOps(EditorContext& editor, ParamRegistry& registry, ZelkUndoManager& undo_manager, SectionHelper* sections);
    ~UixParamOps() override;

    /// The kit in which ids are looked up.
    [[nodiscard]] virtual UiKit& get_uikit() = 0;

    // An id that names no parameter is reported once for each place, and the operation does nothing.
    [[nodiscard]] std::shared_ptr<PluginParam> get_param(const juce::String& id) const;
    [[nodiscard]] juce::StringArray get_param_ids() const;
    [[nodiscard]] bool is_param_on(const juce::String& id) const;
    [[nodiscard]] bool is_param_off(const juce::String& id) const;
    void set_param_on(const juce::String& id);
    void set_param_value01(const juce::String& id, float value01);
    void set_param_value(const juce::String& id, float value);

    /// A click on the label steps the parameter on, from the last step back to the first.
    void connect_switch_label(const juce::String& label_id, const juce::String& param_id);

    /// The widget looks disabled while the parameter is off.
    void connect_on_off(const juce::String& param_id, const juce::String& widget_id);

    /// A press on any of the widgets switches on those of the parameters that are off.
    void auto_param_on(const juce::StringArray& widget_ids, const juce::StringArray& param_ids);

    void on_param_change(const juce::String& param_id, std::function<void()> handler);

    /// A right click on the target offers the labelled values; a label without a value sets 0.
    void add_slider_context_menu_on_right_mouse_down(const juce::String& param_id, juce::Component& target,
                                                     const juce::StringArray& labels, const juce::Array<float>& values,
                                                     int min_columns);

    /// The menus of `add_slider_context_menu_on_right_mouse_down` and `show_bpm_popup`, whose items act while the
    /// connector lives.
    [[nodiscard]] juce::PopupMenu make_slider_menu(const std::shared_ptr<PluginParam>& param,
                                                   const juce::StringArray& labels, const juce::Array<float>& values);
    [[nodiscard]] juce::PopupMenu make_bpm_menu(const juce::String& sync_id, const juce::String& target_id,
                                                const juce::String& transaction_name,
                                                const std::function<float(int)>& value_of);

    /// Offers every step of a stepped parameter at the widget, each as one undo step of that name.
    void show_rate_popup(const juce::String& param_id, const juce::String& widget_id,
                         const juce::String& transaction_name, bool tick_current);

    /// Offers the choices of the target parameter at the widget. Choosing one switches the sync parameter off, if
    /// there is one and it is on, and sets the target to `value_of` the choice's index, as one undo step.
    void show_bpm_popup(const juce::String& sync_id, const juce::String& target_id, const juce::String& widget_id,
                        const juce::String& transaction_name, const std::function<float(int)>& value_of);

    /// The slider shows the rate; a free-running one with the unit.
    void connect_lfo_rate(const std::shared_ptr<const LfoFreq>& rate, const juce::String& slider_id,
                          const juce::String& unit);

    /// The value display shows the rate whenever the slider is touched or the rate or its sync changes.
    void connect_lfo_rate_show_always(const std::shared_ptr<const LfoFreq>& rate, const juce::String& slider_id);

    // Section presets. Their callbacks are left empty. The parameters of `ids_to_keep` keep their values.
    void show_section_popup(const juce::String& section, juce::Component& target);
    void show_section_popup(const juce::String& section, juce::Component& target, juce::Component& to_repaint);
    void show_section_popup(const juce::String& section, juce::Component& target, const juce::StringArray& ids_to_keep);
    void show_section_popup(const juce::String& section, juce::Component& target, const juce::StringArray& ids_to_keep,
                            const std::function<void()>& after_reset);
    void next_section_preset(const juce::String& section, const juce::StringArray& ids_to_keep);
    void prev_section_preset(const juce::String& section, const juce::StringArray& ids_to_keep);
    void random_section_preset(const juce::String& section, const juce::StringArray& ids_to_keep);
    void reset_section(const juce::String& section);
    void reset_section(const juce::String& section, const juce::StringArray& ids_to_keep);

    /// The label that shows values while they change; none until the editor names one.
    TextLabel* value_display = nullptr;

protected:
    EditorContext& editor;

private:
    [[nodiscard]] std::shared_ptr<PluginParam> _checked_param(const juce::String& id, int line) const;
    void _step_section_preset(const juce::String& section, int step, const juce::StringArray& ids_to_keep);
    void _show_menu_at(const juce::PopupMenu& menu, juce::Component* target, int min_columns);

    ParamRegistry& _registry;
    ZelkUndoManager& _undo_manager;
    SectionHelper* _sections;
    std::map<juce::String, juce::String> _current_presets; ///< by section, for stepping through them
};
} // namespace zelk
