#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/styles/IChoiceStyle.h"
#include "zelk_lib/ui/styles/StyleHolder.h"
#include "zelk_lib/ui/widgets/FloatValueSyncer.h"
#include "zelk_lib/ui/widgets/Syncable.h"

#include <optional>

namespace zelk
{
/// One choice out of a list: a parameter's, or the widget's own until it is bound. Its style draws it, and decides
/// whether a click steps on or opens a menu. Layout type "Choice".
class ChoiceWidget : public juce::Component, public Layoutable, public Syncable
{
public:
    /// Starts with a clone of `style`, if there is one.
    explicit ChoiceWidget(EditorContext& editor, const IChoiceStyle* style = nullptr);

    void sync(std::shared_ptr<PluginParam> param, ZelkUndoManager* undo_manager) override;

    /// The list of an unbound widget.
    void set_choices(juce::StringArray choices);

    [[nodiscard]] int get_num_choices() const { return _get_choices().size(); }
    [[nodiscard]] bool has_choices() const { return get_num_choices() > 0; }

    [[nodiscard]] int get_current_index() const;
    void set_current_index(int index);

    /// Wraps from the last choice to the first. Does nothing without choices.
    void select_next();

    /// Empty for an index outside the list.
    [[nodiscard]] juce::String get_choice_text(int index) const { return _get_choices()[index]; }
    [[nodiscard]] juce::String get_current_choice_text() const { return get_choice_text(get_current_index()); }

    /// The current choice, or "???" while the widget has neither a parameter nor a list.
    [[nodiscard]] juce::String get_display_text() const;

    /// All choices, each with the action that selects it. The menu may outlive the widget.
    [[nodiscard]] juce::PopupMenu make_menu();

    /// An unknown id leaves the widget without a style: red, and deaf to clicks.
    void set_style(const juce::String& id);

    void on_params_applied() override;
    void paint(juce::Graphics& g) override;
    void resized() override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    /// Follows every `set_current_index`, but not changes that come from the parameter.
    Signal<> _on_choice_changed;

private:
    [[nodiscard]] const juce::StringArray& _get_choices() const;
    void _on_press(const juce::MouseEvent& event);
    void _show_menu();
    void _update_face();

    juce::String _style_id = "default";
    StyleHolder<IChoiceStyle> _style;
    ChoiceFace _face;
    juce::StringArray _local_choices;
    int _local_index = 0;
    std::shared_ptr<PluginParam> _param;
    std::optional<FloatValueSyncer> _syncer;
};
} // namespace zelk
