#include "zelk_lib/ui/EditorFocus.h"

#include "zelk_lib/platform/WindowFocus.h"
#include "zelk_lib/ui/widgets/HostFrameFocus.h"

namespace zelk
{
EditorFocus::EditorFocus(juce::Component& editor) : _editor(editor)
{
    _editor.setMouseClickGrabsKeyboardFocus(false);
    _editor.addMouseListener(this, true);
    juce::Desktop::getInstance().addFocusChangeListener(this);
}

EditorFocus::~EditorFocus()
{
    juce::Desktop::getInstance().removeFocusChangeListener(this);
    _editor.removeMouseListener(this);
}

// The framework hands every component the focus at a click unless told otherwise, and the components that it makes
// inside the widgets (list rows, scroll bars) are made where no widget sees them. The pointer enters each before it
// can click it, so each is told there, but for the text fields. It also notes there where the system's focus lies,
// which the window takes at the click before any component hears of it.
void EditorFocus::mouseEnter(const juce::MouseEvent& event)
{
    if (auto* entered = event.eventComponent; entered != nullptr && !HostFrameFocus::takes_keys(entered))
        entered->setMouseClickGrabsKeyboardFocus(false);
    _follow_focus();
}

void EditorFocus::_end_edit_beside(juce::Component* clicked)
{
    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (focused == nullptr || clicked == nullptr || !_editor.isParentOf(focused) || focused == clicked
        || focused->isParentOf(clicked))
        return;
    focused->giveAwayKeyboardFocus();
}

void EditorFocus::mouseDown(const juce::MouseEvent& event)
{
    _end_edit_beside(event.eventComponent);
    _follow_focus();
}

void EditorFocus::globalFocusChanged(juce::Component*)
{
    _follow_focus();
}

// A widget that has the focus uses keys: a text field that a click gave it, or any widget that the Tab key or a screen
// reader reached. The editor itself uses none.
void EditorFocus::_follow_focus()
{
    auto* window = _editor.getPeer();
    if (window == nullptr)
        return;

    auto* focused = juce::Component::getCurrentlyFocusedComponent();
    const bool pass = focused == nullptr || !_editor.isParentOf(focused);
    // An open menu, or another modal component, keeps the focus until it closes: a menu that lost it to the host's
    // window at the click that opened it stopped following the pointer on Windows, its submenus never opening.
    if (pass && juce::ModalComponentManager::getInstance()->getNumModalComponents() == 0)
        HostFrameFocus::give_back(window->getComponent());
    else
        HostFrameFocus::note_host_window(_editor);

    auto* native = window->getNativeHandle();
    if (pass == (_window_passing_keys == native))
        return;
    platform::let_keys_pass(native, pass);
    _window_passing_keys = pass ? native : nullptr;
}
} // namespace zelk
