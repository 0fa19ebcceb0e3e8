/*
 * Gives a JUCE component its layout parameters, its place in the tree of layouts and its blocked
 * look. The component base must be built before this part and destroyed after it, as the
 * constructor and the destructor both use it. Parameters are pointers to values, looked up by
 * name; setting one changes the value alone, and the caller has to trigger whatever depends on it.
 * Tree walks follow JUCE's parent and child links, with of() finding the Layoutable side of a
 * component.
 */
#include "zelk_lib/ui/layout/Layoutable.h"

#include <utility>

namespace zelk
{
namespace
{
constexpr float high_contrast_blocked_alpha = 0.9f;

// The comparison is exact, and a null target, which stands for an unknown name, gives false.
template <typename Value>
bool change(Value* target, const Value& value)
{
    return target != nullptr && std::exchange(*target, value) != value;
}

juce::StringArray merge_sorted(juce::StringArray names, const juce::StringArray& more)
{
    names.mergeArray(more);
    names.sort(true);
    return names;
}

/// One axis of `fit_square`.
juce::Range<int> fit_length(juce::Range<int> range, int length, float placement)
{
    // For 10 to 110 and a length of 60 the slack is 40: placement -1 gives 10 to 70, 0 gives 30 to
    // 90, 1 gives 50 to 110, and 0.5 leaves 10 to 110.
    const int slack = range.getLength() - length;

    if (placement <= -1.0f)
        return range.withLength(length);
    if (placement >= 1.0f)
        return range.withLength(length) + slack;
    if (placement == 0.0f)
        return range.withLength(length) + slack / 2;
    return range;
}
} // namespace

Layoutable::Layoutable(EditorContext& editor, juce::Component& self) : ui(editor), observer(self), _component(self)
{
    ui.colour_updater._on_reload.connect(this, &Layoutable::on_colours_reloaded);
    // Registered before a derived constructor runs, so a widget that registers one of these names
    // again takes it over.
    _add_common_params();
    _component.setName("layoutable");
    // A click gives the keyboard focus to a text field alone: the keys that a widget does not edit are the host's.
    _component.setMouseClickGrabsKeyboardFocus(false);
}

Layoutable::~Layoutable()
{
    _on_dtor.emit();
    unlink_all();
    // The effect is a member of this object and the component outlives it, so the component must
    // not keep the pointer.
    _component.setComponentEffect(nullptr);
}

void Layoutable::_add_common_params()
{
    // The pairs hold references because the parameter table stores addresses: with plain floats it
    // would point into this array, which is gone on return.
    const std::pair<const char*, float&> floats[] = {
        { "W", hints.W },
        { "H", hints.H },
        { "L", hints.L },
        { "R", hints.R },
        { "T", hints.T },
        { "B", hints.B },
        { "V", hints.V },
        { "S", hints.S },
        { "A", hints.A },
        { "X", hints.X },
        { "Y", hints.Y },
        { "frac_of_plugin_w", frac_of_plugin_w },
        { "frac_of_plugin_h", frac_of_plugin_h },
        { "n_separator_lines", n_separator_lines },
        { "gray_out_alpha", _gray_out_alpha },
    };
    for (const auto& [key, value] : floats)
        add_float_param(key, value);

    add_string_param("tooltip", tooltip);
    add_string_param("title", title);
    add_string_param("desc", desc);
    add_string_param("help", help);
    add_string_param("focus_group", focus_group);
    add_frame_params(*this, _params);
}

LayoutParams& Layoutable::reset_style_params()
{
    _style_params.clear();
    return _style_params;
}

float* Layoutable::find_float_param(const juce::String& key) const
{
    auto* of_style = _style_params.find_float(key);
    return of_style != nullptr ? of_style : _params.find_float(key);
}

juce::String* Layoutable::find_string_param(const juce::String& key) const
{
    auto* of_style = _style_params.find_string(key);
    return of_style != nullptr ? of_style : _params.find_string(key);
}

bool Layoutable::set_float_param(const juce::String& key, float value)
{
    return change(find_float_param(key), value);
}

bool Layoutable::set_string_param(const juce::String& key, const juce::String& value)
{
    return change(find_string_param(key), value);
}

juce::StringArray Layoutable::get_float_param_names() const
{
    return merge_sorted(_params.float_names(), _style_params.float_names());
}

juce::StringArray Layoutable::get_string_param_names() const
{
    return merge_sorted(_params.string_names(), _style_params.string_names());
}

void Layoutable::add(Layoutable& child, bool add_as_child)
{
    auto& child_component = child.component();

    // Runs also for a child that is already here, which brings it to the front again. Without
    // `add_as_child` the child is left with no parent component.
    if (auto* parent = child_component.getParentComponent())
        parent->removeChildComponent(&child_component);

    if (add_as_child)
    {
        if (!child._added)
            child_component.setVisible(true);
        // Unlike addAndMakeVisible(), this leaves visibility alone, so a hidden child stays hidden
        // when it moves.
        _component.addChildComponent(child_component);
    }

    child.parent_name = name;
    child._added = true;
}

void Layoutable::relayout()
{
    // Called directly, as setBounds() calls it only when the size changes. The parent goes first
    // so that its children have their new bounds before they lay out their own.
    _component.resized();

    for (auto* child : _component.getChildren())
        if (auto* layoutable = of(child))
            layoutable->relayout();
}

void Layoutable::set_blocked(bool blocked)
{
    if (std::exchange(_blocked, blocked) == blocked)
        return;

    _component.setComponentEffect(blocked ? &_desaturate_effect : nullptr);
    // No recursion is needed, since the opacity of a component applies to its children too.
    update_alpha(false);
}

bool Layoutable::is_blocked() const
{
    const auto* parent = of(_component.getParentComponent());
    return _blocked || (parent != nullptr && parent->is_blocked());
}

void Layoutable::update_alpha(bool recursive)
{
    const float blocked_alpha = ui.high_contrast ? high_contrast_blocked_alpha : _gray_out_alpha;
    // Uses its own flag and not is_blocked(), since opacities multiply: at 0.6 each, a child
    // blocked only through its parent would end at 0.36.
    _component.setAlpha(_blocked ? blocked_alpha : 1.0f);

    if (recursive)
        for (auto* child : _component.getChildren())
            if (auto* layoutable = of(child))
                layoutable->update_alpha(true);
}

void Layoutable::paint_frame(juce::Graphics& g) const
{
    draw_frame(g, *this, _component.getLocalBounds().toFloat(), frame_type.isNotEmpty() && is_blocked());
}

juce::Rectangle<int> Layoutable::fit_square(juce::Rectangle<int> area, float h, float v)
{
    const int side = std::min(area.getWidth(), area.getHeight());
    area.setHorizontalRange(fit_length(area.getHorizontalRange(), side, h));
    area.setVerticalRange(fit_length(area.getVerticalRange(), side, v));
    return area;
}

juce::Justification Layoutable::to_justification(float h, float v)
{
    using J = juce::Justification;
    // Compared exactly, unlike in fit_length: -2 is centred here but left there.
    const int horizontal = h == -1.0f ? J::left : h == 1.0f ? J::right : J::horizontallyCentred;
    const int vertical = v == -1.0f ? J::top : v == 1.0f ? J::bottom : J::verticallyCentred;
    return horizontal | vertical;
}

void Layoutable::set_tooltip(const juce::String& text)
{
    tooltip = text;
    update_accessibility();
}

void Layoutable::set_title(const juce::String& text)
{
    title = text;
    update_accessibility();
}

void Layoutable::update_accessibility()
{
    if (_component.getTitle().isEmpty() && title.isNotEmpty())
    {
        _component.setTitle(title);
        _component.setWantsKeyboardFocus(true);
    }

    // get_tooltip() is virtual, so the text of a widget that overrides it serves as the fallback.
    _component.setDescription(desc.isNotEmpty() ? desc : get_tooltip());
    _component.setHelpText(help.isNotEmpty() ? help : get_tooltip());

    using Type = juce::Component::FocusContainerType;
    _component.setFocusContainerType(focus_group.isNotEmpty() ? Type::focusContainer : Type::none);

    // Comes last so that the group's name replaces a title set above.
    if (focus_group.isNotEmpty())
        _component.setTitle(focus_group);
}

void set_layout_bounds(juce::Component& child, juce::Rectangle<int> area)
{
    const auto* layoutable = Layoutable::of(&child);
    // LinearLayout::resized passes an empty area when it has no slots to give.
    child.setBounds(layoutable != nullptr ? layoutable->hints.inside_margins(area) : area);
}
} // namespace zelk
