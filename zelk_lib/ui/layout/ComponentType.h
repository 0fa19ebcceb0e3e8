#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"

#include <memory>
#include <span>

namespace zelk
{
/// A word that begins a line of the layout text, and the component that the line creates.
struct ComponentType
{
    enum class Kind
    {
        layout, ///< holds the lines that are indented below it
        widget,
    };

    const char* name;
    Kind kind;
    std::unique_ptr<Layoutable> (*create)(EditorContext&);
};

using ComponentTypes = std::span<const ComponentType>;

/// The `create` function of a class that is constructed from the editor and some constants:
///
///     { "Slider", ComponentType::Kind::widget, create_component<LabeledSlider, true> }
template <typename Component, auto... arguments>
std::unique_ptr<Layoutable> create_component(EditorContext& editor)
{
    return std::make_unique<Component>(editor, arguments...);
}
} // namespace zelk
