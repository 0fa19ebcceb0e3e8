#include "zelk_lib/ui/widgets/TextEdit.h"

#include "zelk_lib/ui/widgets/WidgetText.h"

namespace zelk
{
TextEdit::TextEdit(EditorContext& editor) : Layoutable(editor, *this)
{
    add_float_param("escape_unfocus", _escape_unfocus);
    add_float_param("return_unfocus", _return_unfocus);
    add_colour_param("text_edit_clr", _text_edit_clr);
    add_colour_param("text_clr", _text_clr);
    add_colour_param("edit_frame_clr", _edit_frame_clr);
    add_string_param("empty_txt", _empty_txt);
    add_float_param("text_h", _text_h);

    onEscapeKey = [this]
    {
        if (is_flag_set(_escape_unfocus))
            unfocusAllComponents();
    };
    onReturnKey = [this]
    {
        if (is_flag_set(_return_unfocus))
            unfocusAllComponents();
    };

    // A text field takes the keyboard focus at a click, as no other widget does.
    setMouseClickGrabsKeyboardFocus(true);
    addListener(this);
    setMultiLine(true, true);
    TextEdit::resized();
}

void TextEdit::update_colours()
{
    setColour(backgroundColourId, _back_clr.get());
    setColour(outlineColourId, _back_clr.get());
    setColour(focusedOutlineColourId, _edit_frame_clr.get());
    setColour(highlightColourId, text_selection_colour);
    setTextToShowWhenEmpty(_empty_txt, _hint_clr.get());
    applyColourToAllText((_has_focus ? _text_edit_clr : _text_clr).get());
}

void TextEdit::resized()
{
    update_colours();
    applyFontToAllText(widget_font(getHeight(), _text_h));
    juce::TextEditor::resized();
}

bool TextEdit::keyPressed(const juce::KeyPress& key)
{
    setReturnKeyStartsNewLine(!is_flag_set(_return_unfocus));
    return juce::TextEditor::keyPressed(key);
}

void TextEdit::focusGained(FocusChangeType cause)
{
    _has_focus = true;
    juce::TextEditor::focusGained(cause);
    update_colours();
    _host_frame_focus.gained(*this);
}

void TextEdit::focusLost(FocusChangeType cause)
{
    if (_host_frame_focus.keeps_focus(*this, cause))
        return;

    _has_focus = false;
    juce::TextEditor::focusLost(cause);
    update_colours();
    _on_focus_lost.emit(getText());
}

void TextEdit::inputAttemptWhenModal()
{
    exitModalState(0);
}

void TextEdit::textEditorTextChanged(juce::TextEditor&)
{
    _on_text_changed.emit(getText());
}
} // namespace zelk
