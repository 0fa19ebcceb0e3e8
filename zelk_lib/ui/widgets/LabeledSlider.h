#pragma once

#include "zelk_lib/ui/layout/SelectableLayout.h"
#include "zelk_lib/ui/widgets/SliderWidget.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

namespace zelk
{
/// A slider with its parameter's name under it. Layout types "Slider" and "NonSelectableSlider".
/// The layout reaches the slider, the label and the slider's style through this widget's parameters.
class LabeledSlider : public SelectableLayout<V_Layout>, public Syncable
{
public:
    LabeledSlider(EditorContext& editor, bool selectable);

    void sync(std::shared_ptr<PluginParam> param, ZelkUndoManager* undo_manager) override;

    /// Empty until `sync`.
    [[nodiscard]] const std::shared_ptr<PluginParam>& get_param() const noexcept { return slider.get_param(); }

    void on_params_applied() override;
    void update_accessibility() override;
    void on_selection_changed(bool selected) override;

    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    SliderWidget slider;
    TextLabel label;

private:
    void _add_params();
    void _colour_label(bool as_selected);
    void _share_height();
    void _align_label();

    float _label_h = 0.3f;
    float _hide_label = 0.0f;
    float _ignore_sel = 0.0f;
    juce::String _style_id;
    NamedColour _text_clr { "slider_normal_text" };
};

/// The kit's first dial that is bound to the parameter; null when there is none.
[[nodiscard]] LabeledSlider* find_labeled_slider(const UiKit& kit, const PluginParam& param);
} // namespace zelk
