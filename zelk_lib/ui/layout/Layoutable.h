#pragma once

#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/Signal.h"
#include "zelk_lib/ui/layout/ComponentObserver.h"
#include "zelk_lib/ui/layout/DesaturateEffect.h"
#include "zelk_lib/ui/layout/EditorContext.h"
#include "zelk_lib/ui/layout/Frame.h"
#include "zelk_lib/ui/layout/LayoutParams.h"
#include "zelk_lib/ui/layout/SizeHints.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
/// The mix-in that lets the layout text place and configure a component. Name it after the component base:
///
///     class Led : public juce::Component, public Layoutable
///     {
///         explicit Led(EditorContext& editor) : Layoutable(editor, *this) { add_colour_param("on_clr", _on_clr); }
///
/// Message thread only.
class Layoutable : public virtual Receiver, public Frame
{
public:
    Layoutable(EditorContext& editor, juce::Component& self);
    ~Layoutable() override;

    Layoutable(const Layoutable&) = delete;
    Layoutable& operator=(const Layoutable&) = delete;

    /// The Layoutable side of a component; null when it has none.
    [[nodiscard]] static Layoutable* of(juce::Component* component) { return dynamic_cast<Layoutable*>(component); }

    [[nodiscard]] juce::Component& component() const noexcept { return _component; }

    // Layout parameters ----------------------------------------------------------------------------------------------

    void add_float_param(const juce::String& key, float& value) { _params.add_float_param(key, value); }
    void add_string_param(const juce::String& key, juce::String& value) { _params.add_string_param(key, value); }
    void add_colour_param(const juce::String& key, NamedColour& colour) { _params.add_colour_param(key, colour); }

    /// Unregisters the parameters of the widget's old style, and returns the empty table for those of its new one.
    /// They hide the widget's own parameters of the same names for as long as they are registered.
    LayoutParams& reset_style_params();

    /// Null when there is no such parameter.
    [[nodiscard]] float* find_float_param(const juce::String& key) const;
    [[nodiscard]] juce::String* find_string_param(const juce::String& key) const;

    /// True when the parameter exists and had another value. The caller then runs `on_params_applied`.
    bool set_float_param(const juce::String& key, float value);
    bool set_string_param(const juce::String& key, const juce::String& value);

    /// In alphabetical order.
    [[nodiscard]] juce::StringArray get_float_param_names() const;
    [[nodiscard]] juce::StringArray get_string_param_names() const;

    /// Runs after every string parameter of a layout line and once more at its end, so that a style made here can
    /// register parameters for the rest of the line.
    virtual void on_params_applied() {}
    virtual void on_colours_reloaded() {}

    // The tree -------------------------------------------------------------------------------------------------------

    /// Takes `child` from its parent and, if `add_as_child`, puts it in front of this component's children. A child
    /// taken for the first time is shown; later moves keep its visibility. Ownership stays where it is.
    virtual void add(Layoutable& child, bool add_as_child = true);

    /// Lays out this component and all Layoutables below it again, whether their sizes changed or not.
    void relayout();

    // Appearance -----------------------------------------------------------------------------------------------------

    /// A blocked component is drawn grey and translucent, with all that it holds.
    void set_blocked(bool blocked);

    /// Whether this component or a layout that holds it is blocked.
    [[nodiscard]] bool is_blocked() const;

    /// Sets the component's opacity from its blocked state and the editor's high-contrast mode.
    void update_alpha(bool recursive);

    /// Call last in `paint`.
    void paint_frame(juce::Graphics& g) const;

    /// The largest square in `area`. `h` and `v` place it: -1 left or top, 0 centred, 1 right or bottom. Along an axis
    /// whose value lies between those, the area stays as it is.
    [[nodiscard]] static juce::Rectangle<int> fit_square(juce::Rectangle<int> area, float h, float v);

    /// -1 is left or top, 1 right or bottom, anything else centred.
    [[nodiscard]] static juce::Justification to_justification(float h, float v);

    // Texts ----------------------------------------------------------------------------------------------------------

    void set_tooltip(const juce::String& text);
    [[nodiscard]] virtual juce::String get_tooltip() const { return tooltip; }

    void set_title(const juce::String& text);
    [[nodiscard]] const juce::String& get_title() const noexcept { return title; }

    /// Hands title, description, help and focus group to the component, for screen readers.
    virtual void update_accessibility();

    EditorContext& ui;
    ComponentObserver observer;
    Signal<> _on_dtor { "Layoutable::_on_dtor" };

    juce::String name;        ///< the id in its kit
    juce::String parent_name; ///< the name of the layout that took it last
    SizeHints hints;

    /// From 0 up: a fixed length in a row or a column, as a fraction of the editor's width or height.
    float frac_of_plugin_w = -1.0f, frac_of_plugin_h = -1.0f;

    /// The separator gaps that a row counts after this component.
    float n_separator_lines = 1.0f;

protected:
    juce::String tooltip, title, desc, help;
    juce::String focus_group; ///< makes the component a focus container of this title

private:
    void _add_common_params();

    juce::Component& _component;
    LayoutParams _params, _style_params;
    DesaturateEffect _desaturate_effect;
    float _gray_out_alpha = 0.6f;
    bool _blocked = false;
    bool _added = false;
};

/// Gives `child` what its margins leave of `area`; all of it when it is no Layoutable.
void set_layout_bounds(juce::Component& child, juce::Rectangle<int> area);
} // namespace zelk
