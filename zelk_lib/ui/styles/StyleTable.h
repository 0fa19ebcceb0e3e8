#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <span>

namespace zelk
{
/// One row of the table of ids that each kind of style offers as `Interface::table()`.
template <typename Interface>
struct StyleEntry
{
    const char* id;
    std::unique_ptr<Interface> (*create)();
};

template <typename Interface>
using StyleTable = std::span<const StyleEntry<Interface>>;

template <typename Style, typename Interface = typename Style::Interface>
constexpr StyleEntry<Interface> style_entry { Style::id, []() -> std::unique_ptr<Interface> {
                                                 return std::make_unique<Style>();
                                             } };

/// A new style with its defaults, or null unless `id` is in the table exactly as written.
template <typename Interface>
[[nodiscard]] std::unique_ptr<Interface> create_style(const juce::String& id)
{
    for (const auto& entry : Interface::table())
        if (id == entry.id)
            return entry.create();
    return nullptr;
}
} // namespace zelk
