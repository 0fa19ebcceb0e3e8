#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// A text whose font follows the widget's height. Layout type "Label"; "TextEditor" is the same, edited by a click.
class TextLabel : public juce::Label, public Layoutable, private juce::KeyListener
{
public:
    explicit TextLabel(EditorContext& editor, const juce::String& initial_text = {});
    ~TextLabel() override;

    /// Use this in place of the framework's setText, which the next layout pass would undo.
    void set_text(const juce::String& new_text);
    void set_text_colour(const NamedColour& colour);

    /// Whether the editor opens with its text selected, or with the caret at the end.
    void set_select_all_on_edit(bool select_all) noexcept { _select_all_on_edit = select_all ? 1.0f : 0.0f; }

    void paint(juce::Graphics& g) override;
    void resized() override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;
    bool keyPressed(const juce::KeyPress& key) override;
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    Signal<juce::String> _on_text_edited;         ///< An edit that changed the text was committed.
    Signal<juce::String> _on_editor_text_changed; ///< Follows the open editor, key by key, and the text that Escape
                                                  ///< puts back as it closes it.

    /// Presses and releases count only on the glyphs that the last paint drew.
    Signal<> _on_text_mouse_down;
    Signal<> _on_text_mouse_up;
    Signal<> _on_text_right_mouse_down;

    juce::String text; ///< For the layout to write; it shows from the next layout pass on.
    float text_h = 0.8f;
    float h_just = 0.0f;
    float v_just = 0.0f;
    NamedColour text_clr { "text_normal" };
    NamedColour gray_out_clr { "grayed_out_label" };

    /// What the editor accepts. Empty and 0 set no limit.
    juce::String allowed_characters;
    float max_len = 0.0f;

private:
    using juce::Label::keyStateChanged;

    juce::TextEditor* createEditorComponent() override;
    void editorShown(juce::TextEditor* editor) override;
    void textWasEdited() override;
    void textEditorTextChanged(juce::TextEditor& editor) override;
    void textEditorFocusLost(juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed(juce::TextEditor& editor) override;
    bool keyPressed(const juce::KeyPress& key, juce::Component* origin) override;

    void _apply_params();
    void _restrict_input(juce::TextEditor& editor) const;
    [[nodiscard]] juce::String _in_shown_case(const juce::String& any_case) const;
    [[nodiscard]] juce::Colour _state_colour() const;

    float _text_offset_left = 0.0f; ///< As a share of the height.
    float _max_lines = 2.0f;
    float _only_uppercase = 0.0f;
    float _edit_multiline = 1.0f;
    float _select_all_on_edit = 0.0f;
    NamedColour _disabled_clr { "text_disabled" };
    NamedColour _text_edit_clr { "shade9" }; ///< Accepted so that a line can serve a "TextEdit" too; not drawn.
    NamedColour _edit_frame_clr { "shade9" };
    NamedColour _edit_back_clr { "panel_back_clr" };
    NamedColour _caret_clr;
    juce::Rectangle<float> _text_bounds;
};
} // namespace zelk
