/*
 * Builds the images of a drawable button from one or two symbols, tinted for each state, and emits
 * signals around a press and on state changes. The public constructors end in the protected one,
 * which registers the colours and makes the first images; a resize makes them again.
 */
#include "zelk_lib/ui/widgets/SvgActionButton.h"

#include "zelk_lib/ui/widgets/ButtonDrawing.h"

namespace zelk
{
SvgActionButton::SvgActionButton(EditorContext& editor, Symbol symbol)
    : SvgActionButton(editor, std::move(symbol), nullptr)
{
}

SvgActionButton::SvgActionButton(EditorContext& editor, std::string_view svg_text)
    : SvgActionButton(editor, juce::Drawable::createFromImageData(svg_text.data(), svg_text.size()))
{
}

SvgActionButton::SvgActionButton(EditorContext& editor, Symbol symbol, Symbol off_symbol)
    : ButtonWidget(editor, juce::String(), ImageOnButtonBackground),
      _symbol(std::move(symbol)),
      _off_symbol(std::move(off_symbol))
{
    add_colour_param("on_clr", _on_clr);
    add_colour_param("off_clr", _off_clr);
    add_colour_param("disabled_clr", _disabled_clr);

    // The framework calls this for mouse states as well as for toggling, hence the filter.
    onStateChange = [this]
    {
        if (getState() != buttonOver)
            on_toggle_state_change.emit(getToggleState());
    };

    _make_images();
}

void SvgActionButton::paintButton(juce::Graphics& g, bool, bool)
{
    paint_frame(g); // The symbol is a child component and paints itself.
}

void SvgActionButton::resized()
{
    juce::DrawableButton::resized();
    _make_images();
}

void SvgActionButton::mouseDown(const juce::MouseEvent& event)
{
    // A handler may delete this button, so the pointer is checked before each further use of it.
    const juce::Component::SafePointer<SvgActionButton> alive(this);

    // In a button that toggles on the press, this carries the old state and after_click the new
    // one.
    on_click.emit(getToggleState(), event);

    if (alive != nullptr)
        juce::DrawableButton::mouseDown(event);

    if (alive != nullptr)
        after_click.emit(getToggleState());
}

void SvgActionButton::_make_images()
{
    // Setting the images lays the button out, which leads back here.
    if (_symbol == nullptr || _making_images)
        return;

    const juce::ScopedValueSetter making_images(_making_images, true);

    const auto on = _on_clr.get();
    const auto off = _off_clr.get();
    const auto disabled = _disabled_clr.get();

    // With one symbol, only colour tells the states apart, and a press shows the colour that is about to come.
    const auto has_one_symbol = _off_symbol == nullptr;
    const auto& off_symbol = has_one_symbol ? *_symbol : *_off_symbol;

    // The order is normal, hovered, pressed and disabled, first for off and then for on. A press
    // while off shows the brightened on colour with one symbol, but the brightened off colour with
    // two. The framework copies the images, so the temporaries may go afterwards.
    setImages(recoloured(off_symbol, off).get(), recoloured(off_symbol, brightened(off)).get(),
              recoloured(off_symbol, brightened(has_one_symbol ? on : off)).get(),
              recoloured(off_symbol, disabled).get(), recoloured(*_symbol, on).get(),
              recoloured(*_symbol, brightened(on)).get(),
              recoloured(*_symbol, brightened(has_one_symbol ? off : on)).get(), recoloured(*_symbol, disabled).get());
}
} // namespace zelk
