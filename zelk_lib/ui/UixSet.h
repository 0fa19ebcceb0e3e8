#pragma once

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/ui/Uix.h"
#include "zelk_lib/ui/layout/UiKit.h"

#include <memory>
#include <vector>

namespace zelk
{
/// The editor's connectors, in the order of adding. Message thread only.
class UixSet
{
public:
    /// Takes ownership.
    void add(std::unique_ptr<Uix> uix);

    /// Releases the connectors in the order of adding.
    void clear();

    [[nodiscard]] const std::vector<std::shared_ptr<Uix>>& get_all() const noexcept { return _uixes; }

    /// The widget of that id in the connector's kit, as a T. Null, with a line in the log, when it is missing or of
    /// another type.
    template <typename T>
    [[nodiscard]] static T* get_as(Uix& uix, const juce::String& id)
    {
        auto* kit = uix.get_uikit();
        auto* component = kit != nullptr ? kit->get(id) : nullptr;
        if (kit != nullptr && component == nullptr)
            static_cast<void>(kit->get_component(id)); // the kit reports the unknown id itself
        auto* result = dynamic_cast<T*>(component);
        if (result == nullptr)
            log_static_error("UixSet::get_as( " + id + ") failed");
        return result;
    }

private:
    std::vector<std::shared_ptr<Uix>> _uixes;
};
} // namespace zelk
