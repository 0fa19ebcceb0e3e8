#pragma once

#include "zelk_lib/core/Signal.h"
#include "zelk_lib/ui/layout/ColourRegistryUpdater.h"
#include "zelk_lib/ui/layout/SelectionGroup.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace zelk
{
class ZelkUndoManager;

/// All that a laid-out component knows of its editor. The editor derives from it, and outlives its components.
/// Message thread only.
class EditorContext
{
public:
    static constexpr int menu_items_per_height = 30;

    virtual ~EditorContext() = default;

    /// The editor's area in pixels; fixed sizes and separator gaps are fractions of it.
    [[nodiscard]] virtual juce::Rectangle<int> get_editor_bounds() const = 0;

    /// The standard item height of the editor's popup menus.
    [[nodiscard]] int get_menu_item_height() const { return get_editor_bounds().getHeight() / menu_items_per_height; }

    [[nodiscard]] virtual ZelkUndoManager& get_undo_manager() = 0;

    /// The model's own text for a value of a parameter; empty when it has none.
    [[nodiscard]] virtual juce::String get_value_text(const juce::String& /*param_id*/, float /*value*/) { return {}; }

    /// The dial bound to a parameter; null when there is none.
    [[nodiscard]] virtual juce::Component* find_widget_for_param_id(const juce::String& /*param_id*/)
    {
        return nullptr;
    }

    /// A labeled slider hands its mouse presses and releases to these.
    virtual void on_slider_mouse_down(juce::Component& /*slider*/, const juce::MouseEvent&) {}
    virtual void on_slider_mouse_up(juce::Component& /*slider*/, const juce::MouseEvent&) {}

    /// The group of that name, made on first use.
    [[nodiscard]] SelectionGroup& get_selection_group(const juce::String& name) { return _selection_groups[name]; }

    /// Whether the editor was on screen when it last looked. Component timers run only while it is.
    [[nodiscard]] bool is_showing() const noexcept { return _is_showing; }
    void set_showing(bool showing);

    Signal<> _on_showing_changed;
    ColourRegistryUpdater colour_updater;

    /// The high-contrast state that this editor has applied.
    bool high_contrast = false;

    /// Set while wanted files are dragged over a file-drop layout.
    bool file_drag_active = false;

private:
    std::map<juce::String, SelectionGroup> _selection_groups;
    bool _is_showing = false;
};
} // namespace zelk
