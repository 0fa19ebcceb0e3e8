#include "zelk_lib/ui/widgets/TextLabel.h"

#include "zelk_lib/core/EmitGuard.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/ui/widgets/HostFrameFocus.h"
#include "zelk_lib/ui/widgets/TextLabelAccessibilityHandler.h"
#include "zelk_lib/ui/widgets/UpperCaseFilter.h"
#include "zelk_lib/ui/widgets/WidgetText.h"

namespace zelk
{
namespace
{
/// The label's editor, which keeps the focus, and with it the keys, in a host that holds the system's focus in its
/// frame.
class LabelEditor final : public juce::TextEditor
{
public:
    using juce::TextEditor::TextEditor;

    void focusGained(FocusChangeType cause) override
    {
        juce::TextEditor::focusGained(cause);
        _host_frame_focus.gained(*this);
    }

    void focusLost(FocusChangeType cause) override
    {
        if (!_host_frame_focus.keeps_focus(*this, cause))
            juce::TextEditor::focusLost(cause);
    }

private:
    HostFrameFocus _host_frame_focus;
};
} // namespace

TextLabel::TextLabel(EditorContext& editor, const juce::String& initial_text)
    : Layoutable(editor, *this),
      text(initial_text)
{
    add_float_param("text_h", text_h);
    add_string_param("text", text);
    add_colour_param("text_clr", text_clr);
    add_float_param("text_offset_left", _text_offset_left);
    add_float_param("h_just", h_just);
    add_float_param("v_just", v_just);
    add_colour_param("text_edit_clr", _text_edit_clr);
    add_colour_param("edit_frame_clr", _edit_frame_clr);
    add_float_param("edit_multiline", _edit_multiline);
    add_float_param("max_len", max_len);
    add_colour_param("edit_back_clr", _edit_back_clr);
    add_float_param("only_uppercase", _only_uppercase);
    add_float_param("select_all_on_edit", _select_all_on_edit);
    add_float_param("max_lines", _max_lines);
    add_colour_param("gray_out_clr", gray_out_clr);
    add_colour_param("caret_clr", _caret_clr);

    _apply_params();
}

TextLabel::~TextLabel()
{
    hideEditor(true); // It holds this object as a key listener.
}

void TextLabel::set_text(const juce::String& new_text)
{
    if (const auto shown = _in_shown_case(new_text); shown != text)
    {
        text = shown;
        resized();
    }
}

void TextLabel::set_text_colour(const NamedColour& colour)
{
    if (colour.name != text_clr.name)
    {
        text_clr = colour;
        repaint();
    }
}

void TextLabel::_apply_params()
{
    setJustificationType(to_justification(h_just, v_just));
    text = _in_shown_case(text);

    // Setting even the same text would close an open editor.
    if (getText() != text)
        setText(text, juce::sendNotification);
}

juce::String TextLabel::_in_shown_case(const juce::String& any_case) const
{
    return is_flag_set(_only_uppercase) ? platform::to_upper_case(any_case) : any_case;
}

void TextLabel::resized()
{
    _apply_params();
    juce::Label::resized();
}

void TextLabel::paint(juce::Graphics& g)
{
    const auto inset = std::min(juce::roundToInt(static_cast<float>(getHeight()) * _text_offset_left), getWidth());
    const auto area = getLocalBounds().withTrimmedLeft(inset).toFloat();

    juce::GlyphArrangement glyphs;

    if (!area.isEmpty())
        glyphs.addFittedText(widget_font(getHeight(), text_h), getText(), area.getX(), area.getY(), area.getWidth(),
                             area.getHeight(), getJustificationType(), static_cast<int>(_max_lines));

    _text_bounds = glyphs.getBoundingBox(0, -1, true);

    g.setColour(_state_colour());
    glyphs.draw(g);
    paint_frame(g);
}

juce::Colour TextLabel::_state_colour() const
{
    if (is_blocked())
        return gray_out_clr.get();

    return (isEnabled() ? text_clr : _disabled_clr).get();
}

void TextLabel::mouseDown(const juce::MouseEvent& event)
{
    if (!_text_bounds.contains(event.position))
        return;

    EmitGuard guard(this);
    guard.emit_checked(_on_text_mouse_down);

    if (event.mods.isRightButtonDown())
        guard.emit_checked(_on_text_right_mouse_down);
}

void TextLabel::mouseUp(const juce::MouseEvent& event)
{
    if (!_text_bounds.contains(event.position) || _on_text_mouse_up.emit() == BailoutState::no_bailout)
        juce::Label::mouseUp(event);
}

bool TextLabel::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress(juce::KeyPress::F10Key, juce::ModifierKeys::shiftModifier, 0))
        return false;

    observer._on_right_mouse_down.emit();
    return true;
}

std::unique_ptr<juce::AccessibilityHandler> TextLabel::createAccessibilityHandler()
{
    return std::make_unique<TextLabelAccessibilityHandler>(*this);
}

juce::TextEditor* TextLabel::createEditorComponent()
{
    // The label hands the system's focus to its editor as soon as this returns: a label edited from the keyboard
    // or by a screen reader, with no pointer over the editor, notes the host's window here.
    HostFrameFocus::note_host_window(*this);
    auto editor = std::make_unique<LabelEditor>(getName());
    const auto is_multiline = _edit_multiline != 0.0f;

    editor->applyFontToAllText(widget_font(getHeight(), text_h));
    editor->setColour(juce::TextEditor::textColourId, text_clr.get());
    editor->setColour(juce::TextEditor::backgroundColourId, _edit_back_clr.get());
    editor->setColour(juce::TextEditor::focusedOutlineColourId, _edit_frame_clr.get());
    editor->setColour(juce::TextEditor::highlightColourId, text_selection_colour);

    if (_caret_clr.is_set())
        editor->setColour(juce::CaretComponent::caretColourId, _caret_clr.get());

    editor->setMultiLine(is_multiline, is_multiline);
    _restrict_input(*editor);
    return editor.release();
}

void TextLabel::_restrict_input(juce::TextEditor& editor) const
{
    const auto length = static_cast<int>(max_len);

    if (is_flag_set(_only_uppercase))
        editor.setInputFilter(std::make_unique<UpperCaseFilter>(length, allowed_characters).release(), true);
    else
        editor.setInputRestrictions(length, allowed_characters);
}

void TextLabel::editorShown(juce::TextEditor* editor)
{
    editor->addKeyListener(this);

    if (!is_flag_set(_select_all_on_edit))
        editor->moveCaretToEnd(false);

    juce::Label::editorShown(editor);
}

bool TextLabel::keyPressed(const juce::KeyPress& key, juce::Component*)
{
    if (key != juce::KeyPress(juce::KeyPress::tabKey))
        return false;

    const juce::Component::SafePointer<TextLabel> alive(this);
    hideEditor(false);

    if (alive != nullptr)
        moveKeyboardFocusToSibling(true);

    return true;
}

void TextLabel::textEditorTextChanged(juce::TextEditor& editor)
{
    _on_editor_text_changed.emit(_in_shown_case(editor.getText()));
}

void TextLabel::textEditorFocusLost(juce::TextEditor& editor)
{
    // The framework's label commits on a loss of focus in the callback that is replaced above.
    juce::Label::textEditorTextChanged(editor);
}

void TextLabel::textEditorEscapeKeyPressed(juce::TextEditor& editor)
{
    // The framework puts the text back as it was before the edit without a word; whoever followed the typing, such as
    // a search, is told, so that it follows what the field shows again.
    const juce::Component::SafePointer<TextLabel> alive(this);
    juce::Label::textEditorEscapeKeyPressed(editor);
    if (alive != nullptr)
        _on_editor_text_changed.emit(_in_shown_case(getText()));
}

void TextLabel::textWasEdited()
{
    text = getText();
    _apply_params();
    _on_text_edited.emit(text);
}
} // namespace zelk
