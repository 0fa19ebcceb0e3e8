#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// The editor holds the system's keyboard focus only for a widget that uses keys (a text field being edited, or a
/// widget that the Tab key or a screen reader reached), and gives it back to the host's window when the edit ends,
/// so that the host's keys (its space bar above all) stay the host's. On a system that hands no key on from the
/// plug-in's window to the host's, a click that took the focus would keep them from the host until the user clicked
/// into the host's window. Message thread only.
///
/// The framework's window takes the system's focus at every press of a mouse button, before any component hears of
/// it, so the editor notes where the focus lay as the pointer moves over it, and gives it back unless a field took the
/// focus at the click. Each field holds one, and calls it from its focus callbacks: it also keeps the keyboard focus
/// with the field in hosts that take the system's focus back into their own frame around the editor after each click,
/// and still send the keys to the editor's window.
///
/// The framework's window follows the system's focus: when it loses it, it drops the component with the focus and
/// notes it; when it gets it back, it gives the focus to the noted component. Two things go wrong in such a host.
/// A field that takes the focus at a click notes nothing, so the system's focus, arriving a moment later, hands the
/// framework's focus to whatever the window noted at an earlier loss, without telling the field; and the loss that
/// follows, when the host takes the system's focus back, closes the field and leaves the keys to nobody.
class HostFrameFocus
{
public:
    /// Whether the component is a text field that takes keys.
    [[nodiscard]] static bool takes_keys(const juce::Component* component);

    /// Notes, on the component's top-level component, the host's window that holds the system's focus, when another
    /// than the component's own does, for `give_back`. Where the component's window holds it, the note
    /// from before stays: a field reached from another field gives it back to where the first one took it from.
    static void note_host_window(juce::Component& component);

    /// Gives the system's focus back to the window noted on the top-level component, when that component's window
    /// holds it; where another window holds it, notes that one instead. For the editor, once no widget of it uses keys.
    static void give_back(juce::Component& top_level);

    /// For the field's focusGained, after the framework's own handling: has the window note the field as the one
    /// to give the focus to when the system's focus comes.
    void gained(juce::Component& field);

    /// For the field's focusLost, before anything else. True when the loss is to be ignored: the host took the
    /// system's focus into its frame in answer to the click, with the pointer still over the editor, and the field
    /// has taken the framework's focus straight back, or the loss was this object's own noting. A move of the focus
    /// within the editor, to another top-level window, or into the host's frame by the user's own doing elsewhere
    /// (a click on the window's title bar) is a real loss: the keys no longer reach the field.
    [[nodiscard]] bool keeps_focus(juce::Component& field, juce::Component::FocusChangeType cause);

private:
    /// Notes the host's window that holds the system's focus, when another than this window does; true when it noted.
    static bool _note_focus_outside(juce::ComponentPeer& window);

    bool _noting = false;
};
} // namespace zelk
