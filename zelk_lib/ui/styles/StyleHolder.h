#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/styles/StyleTable.h"

#include <memory>
#include <utility>

namespace zelk
{
/// A widget's style, or the lack of one. It sees to it that no layout parameter points into a style that is gone.
template <typename Interface>
class StyleHolder
{
public:
    StyleHolder() = default;

    /// Starts with a clone of `prototype`, if there is one.
    explicit StyleHolder(const Interface* prototype) : _style(prototype != nullptr ? prototype->clone() : nullptr) {}

    /// The widget's after-parameters step. An id that is not empty and not the current style's brings a new style,
    /// whose parameters are registered on `owner`; an unknown id leaves none. Returns whether a style was made.
    bool apply(const juce::String& id, Layoutable& owner)
    {
        const bool is_new = id.isNotEmpty() && (_style == nullptr || _style->name() != id) && set(id);
        if (is_new)
        {
            _params_owner = &owner;
            _style->add_params(owner.reset_style_params());
        }

        if (_style != nullptr)
        {
            _style->on_params_applied();
            set_area(_bounds); // parameters have a say in the area
        }
        return is_new;
    }

    /// Replaces the style without offering its parameters to the layout. Returns whether the id is known.
    bool set(const juce::String& id)
    {
        if (auto* const owner = std::exchange(_params_owner, nullptr))
            owner->reset_style_params();

        _style = create_style<Interface>(id);
        set_area(_bounds);
        return _style != nullptr;
    }

    /// Takes the widget's local bounds, for this style and for later ones.
    void set_area(const juce::Rectangle<float>& bounds)
    {
        _bounds = bounds;
        if (_style != nullptr)
            _style->set_area(bounds);
    }

    /// Lets the style paint. Without one the widget turns red, so that a misspelled id shows at once.
    template <typename... Args>
    void paint(juce::Graphics& g, Args&&... args)
    {
        if (_style == nullptr)
            g.fillAll(juce::Colours::red);
        else if (!_bounds.isEmpty())
            _style->paint(g, std::forward<Args>(args)...);
    }

    [[nodiscard]] Interface* get() const noexcept { return _style.get(); }
    Interface* operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return _style != nullptr; }

private:
    std::unique_ptr<Interface> _style;
    Layoutable* _params_owner = nullptr; ///< the widget itself, or one that holds it
    juce::Rectangle<float> _bounds;
};
} // namespace zelk
