/*
 * Fits the button's images to its size, picks the one for the toggle state and hands it, with a
 * tint and three opacities, to the framework's image button. The fit is redone on a resize, or at
 * the next paint if there was no window yet. Each paint also works out the face anew, which picks
 * up changes of toggle state, hovering, colours and opacities.
 */
#include "zelk_lib/ui/widgets/ImageActionButton.h"

namespace zelk
{
namespace
{
// A colour counts as unset by its name, not by its value.
bool is_tint(const NamedColour& colour)
{
    return colour.name != "invisible";
}
} // namespace

ImageActionButton::ImageActionButton(EditorContext& editor, const juce::Image& image, ButtonOpacities opacities)
    : ButtonWidget(editor),
      _image(image),
      _opacities(opacities)
{
    add_float_param("opacity_normal", _opacities.normal);
    add_float_param("opacity_over", _opacities.over);
    add_float_param("opacity_down", _opacities.down);
    add_colour_param("on_clr", _on_clr);
    add_colour_param("off_clr", _off_clr);
}

ImageActionButton::ImageActionButton(EditorContext& editor, const juce::Image& image, const juce::Image& on_image,
                                     ButtonOpacities opacities)
    : ImageActionButton(editor, image, opacities)
{
    _on_image = ScaledImage(on_image);

    add_colour_param("hoover_clr", _hoover_clr);
    add_colour_param("hoover_off_clr", _hoover_off_clr);
}

void ImageActionButton::paintButton(juce::Graphics& g, bool is_hovered, bool is_pressed)
{
    if (_fitted)
        _update_face();
    else
        _fit_images();
    paint_frame(g);
    juce::ImageButton::paintButton(g, is_hovered, is_pressed);
}

void ImageActionButton::resized()
{
    // Until the editor has a window it passes through sizes that nobody sees: the first paint fits then.
    _fitted = false;
    if (getPeer() != nullptr)
        _fit_images();
}

juce::Colour ImageActionButton::overlay_colour() const
{
    if (observer.is_mouse_over.get())
    {
        // An unset tint falls through: from the off-hover tint to the general hover tint, then to
        // the resting colour.
        if (_has_on_image() && !getToggleState() && is_tint(_hoover_off_clr))
            return _hoover_off_clr.get();

        if (is_tint(_hoover_clr))
            return _hoover_clr.get();
    }

    // Without an on image the toggle state is ignored, and `_off_clr` is the resting tint.
    return (_has_on_image() && getToggleState() ? _on_clr : _off_clr).get();
}

bool ImageActionButton::_has_on_image() const noexcept
{
    return _on_image.is_valid();
}

void ImageActionButton::_fit_images()
{
    _image.fit_to(getWidth(), getHeight());

    // `_update_face` shows the on image under the same condition, so other buttons skip the
    // scaling.
    if (isToggleable())
        _on_image.fit_to(getWidth(), getHeight());

    _fitted = true;
    _update_face();
}

void ImageActionButton::_update_face()
{
    const auto shows_on_image = _has_on_image() && isToggleable() && getToggleState();
    const Face face { (shows_on_image ? _on_image : _image).scaled(), overlay_colour(), _opacities };

    // Setting images asks for a repaint, and this runs in every paint.
    if (face == _face)
        return;

    // One image and one overlay serve all three states; only the opacity tells them apart.
    _face = face;

    // clang-format off
    setImages(/* resize the button */ false, /* rescale the image */ false, /* keep proportions */ true,
              face.image, face.opacities.normal, face.overlay,
              face.image, face.opacities.over, face.overlay,
              face.image, face.opacities.down, face.overlay);
    // clang-format on
}
} // namespace zelk
