#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// Keeps the editor from taking the host's keys: a click gives the keyboard focus to a text field alone, a click beside
/// the field being edited ends its edit, and whenever no widget has the framework's focus, the system's focus goes back
/// to the host's window that the editor took it from (see `HostFrameFocus`), and the keys pressed with the pointer over
/// the editor pass its window by, to the host's window. Tab, the focus order and the accessibility titles stay as they
/// are, and a widget that they reach keeps the focus and its keys. Message thread only.
class EditorFocus final : private juce::MouseListener, private juce::FocusChangeListener
{
public:
    /// The editor must outlive this.
    explicit EditorFocus(juce::Component& editor);
    ~EditorFocus() override;

    EditorFocus(const EditorFocus&) = delete;
    EditorFocus& operator=(const EditorFocus&) = delete;

private:
    void mouseEnter(const juce::MouseEvent& event) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void globalFocusChanged(juce::Component* focused) override;
    /// A click beside the field being edited ends its edit.
    void _end_edit_beside(juce::Component* clicked);
    /// Gives the host back its focus and its keys, as far as the editor has no use for them.
    void _follow_focus();

    void* _window_passing_keys = nullptr; ///< the native window last told to let the keys pass, if it still does

    juce::Component& _editor;
};
} // namespace zelk
