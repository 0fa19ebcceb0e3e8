#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/widgets/HostFrameFocus.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// A text field of several lines that is always editable, and shows a hint while it is empty. Layout type "TextEdit".
class TextEdit : public juce::TextEditor, public Layoutable, private juce::TextEditor::Listener
{
public:
    explicit TextEdit(EditorContext& editor);

    void update_colours();

    void resized() override;
    bool keyPressed(const juce::KeyPress& key) override;
    void focusGained(FocusChangeType cause) override;
    void focusLost(FocusChangeType cause) override;
    void inputAttemptWhenModal() override;

    /// Both carry the whole text.
    Signal<juce::String> _on_text_changed;
    Signal<juce::String> _on_focus_lost;

private:
    void textEditorTextChanged(juce::TextEditor&) override;

    float _escape_unfocus = 0.0f;
    float _return_unfocus = 0.0f;
    float _text_h = 0.1f;
    juce::String _empty_txt = "ENTER TEXT";
    NamedColour _text_clr { "shade5" };
    NamedColour _text_edit_clr { "shade9" };
    NamedColour _edit_frame_clr { "shade9" };
    NamedColour _back_clr { "invisible" };
    NamedColour _hint_clr { "shade5" };
    bool _has_focus = false;
    HostFrameFocus _host_frame_focus;
};
} // namespace zelk
