#pragma once

#include "zelk_lib/ui/layout/ScaledImage.h"
#include "zelk_lib/ui/widgets/ButtonWidget.h"

namespace zelk
{
/// The opacity of a button's image in each of its states.
struct ButtonOpacities
{
    float normal = 0.8f;
    float over = 0.9f;
    float down = 1.0f;

    bool operator==(const ButtonOpacities&) const = default;
};

/// A push button that shows a bitmap, fitted to its size and optionally tinted.
class ImageActionButton : public ButtonWidget<juce::ImageButton>
{
public:
    ImageActionButton(EditorContext& editor, const juce::Image& image, ButtonOpacities opacities = {});

    /// Only this form has tints for hovering. `on_image` shows while a toggleable button is on.
    ImageActionButton(EditorContext& editor, const juce::Image& image, const juce::Image& on_image,
                      ButtonOpacities opacities = {});

    void paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed) override;
    void resized() override;

protected:
    /// The colour that fills the image's shape; transparent leaves the image as it is.
    [[nodiscard]] juce::Colour overlay_colour() const;

private:
    /// What the framework's button draws.
    struct Face
    {
        juce::Image image;
        juce::Colour overlay;
        ButtonOpacities opacities;

        bool operator==(const Face&) const = default;
    };

    [[nodiscard]] bool _has_on_image() const noexcept;
    void _fit_images();
    void _update_face();

    ScaledImage _image;
    ScaledImage _on_image;
    ButtonOpacities _opacities;
    NamedColour _on_clr { "invisible" };
    NamedColour _off_clr { "invisible" };
    NamedColour _hoover_clr { "invisible" };
    NamedColour _hoover_off_clr { "invisible" };
    Face _face;
    bool _fitted = false; ///< the scaled pictures match the button's size
};
} // namespace zelk
