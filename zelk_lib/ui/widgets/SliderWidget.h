#pragma once

#include "zelk_lib/ui/layout/ComponentTimer.h"
#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/styles/ISliderStyle.h"
#include "zelk_lib/ui/styles/StyleHolder.h"
#include "zelk_lib/ui/widgets/SliderSyncer.h"
#include "zelk_lib/ui/widgets/Syncable.h"

#include <optional>

namespace zelk
{
/// A dial or a slider whose whole look comes from a style. A press with the right button is left to its parent.
class SliderWidget : public juce::Slider, public Layoutable, public Syncable, public ComponentTimer, public SliderFace
{
public:
    /// Starts with a clone of `style`, if there is one.
    explicit SliderWidget(EditorContext& editor, const ISliderStyle* style = nullptr);

    void sync(std::shared_ptr<PluginParam> param, ZelkUndoManager* undo_manager) override;

    /// Binds to a value that has no parameter around it, and so no modulation, help or choices.
    void bind_value(const std::shared_ptr<FloatValue>& value, ZelkUndoManager* undo_manager);

    /// Empty until `sync`.
    [[nodiscard]] const std::shared_ptr<PluginParam>& get_param() const noexcept { return _param; }

    /// An unknown id leaves the widget without a style, and red.
    void set_style(const juce::String& id);

    /// The same for the layout: the style stays if it has that id already, and `owner` offers its parameters.
    void apply_style(const juce::String& id, Layoutable& owner);

    [[nodiscard]] const ISliderStyle* get_style() const noexcept { return _style.get(); }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void on_timer() override;

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;
    bool keyPressed(const juce::KeyPress& key) override;

    void valueChanged() override;
    void startedDragging() override;
    void stoppedDragging() override;
    juce::String getTextFromValue(double value) override;
    juce::String getTooltip() override { return get_tooltip(); }

    Signal<> _on_slider_value_changed;     ///< The slider has moved; the bound value may not have followed yet.
    Signal<float> _on_bound_value_changed; ///< The bound value has changed, or another has been bound.
    Signal<> on_drag_start { "SliderWidget::on_drag_start" };
    Signal<> on_drag_stop { "SliderWidget::on_drag_stop" };

    /// Above 0, drags and the wheel work the other way round along that axis.
    float reverse_x = -1.0f;
    float reverse_y = -1.0f;

protected:
    /// 1 for the keys that raise a value, -1 for those that lower it, else 0. Modifiers play no part.
    [[nodiscard]] static int step_direction(const juce::KeyPress& key);

private:
    struct Position
    {
        float value01 = -1.0f;
        float modulated01 = -1.0f;

        bool operator==(const Position&) const = default;
    };

    [[nodiscard]] Position _read_position() const;
    [[nodiscard]] juce::Point<float> _mirrored(juce::Point<float> movement) const;
    void _update_face();

    StyleHolder<ISliderStyle> _style;
    std::shared_ptr<PluginParam> _param;
    Position _shown;
    bool _is_context_press = false;
    std::optional<SliderSyncer> _syncer;
};
} // namespace zelk
