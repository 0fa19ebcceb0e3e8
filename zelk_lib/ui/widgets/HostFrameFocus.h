#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// Keeps the keyboard focus with a text field in hosts that take the system's focus back into their own frame
/// around the editor after each click, and still send the keys to the editor's window. Each field holds one, and
/// calls it from its focus callbacks. Message thread only.
///
/// The framework's window follows the system's focus: when it loses it, it drops the component with the focus and
/// notes it; when it gets it back, it gives the focus to the noted component. Two things go wrong in such a host.
/// A field that takes the focus at a click notes nothing, so the system's focus, arriving a moment later, hands the
/// framework's focus to whatever the window noted at an earlier loss, without telling the field; and the loss that
/// follows, when the host takes the system's focus back, closes the field and leaves the keys to nobody.
class HostFrameFocus
{
public:
    /// For the field's focusGained, after the framework's own handling: has the window note the field as the one
    /// to give the focus to when the system's focus comes.
    void gained(juce::Component& field);

    /// For the field's focusLost, before anything else. True when the loss is to be ignored: the host took the
    /// system's focus into its frame, and the field has taken the framework's focus straight back, or the loss was
    /// this object's own noting. A move of the focus within the editor, or to another top-level window, is a real
    /// loss.
    [[nodiscard]] bool keeps_focus(juce::Component& field, juce::Component::FocusChangeType cause);

private:
    bool _noting = false;
};
} // namespace zelk
