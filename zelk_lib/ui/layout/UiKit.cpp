/*
 * Maps ids to entries it does not own through the map, while two lists hold the ones it does. Both
 * ways of adding meet in `add`, and `clear_built` takes built entries out of map and list
 * together.
 */
#include "zelk_lib/ui/layout/UiKit.h"

#include "zelk_lib/core/Logging.h"

namespace zelk
{
UiKit::~UiKit()
{
    // Emitted first, while every entry can still be looked up.
    _on_dtor.emit();
    clear_built();
    _entries.clear();

    // Destroys in the order of adding, which a vector's own destructor does not promise.
    for (auto& entry : _owned_permanent)
        entry.reset();
}

void UiKit::add(const juce::String& entry_id, Layoutable& entry)
{
    _entries.try_emplace(entry_id, &entry);
    entry.name = entry_id;
    entry.component().setName(entry_id);
}

Layoutable& UiKit::add_built(const juce::String& entry_id, std::unique_ptr<Layoutable> entry)
{
    // A rejected `entry` is destroyed with the call.
    if (const auto earlier = _entries.find(entry_id); earlier != _entries.end())
        return *earlier->second;

    add(entry_id, *entry);
    return *_owned_built.emplace_back(std::move(entry));
}

void UiKit::clear_built()
{
    for (auto& entry : _owned_built)
    {
        // The key is read from the entry, so this must come before the reset.
        _entries.erase(entry->name);
        entry->component().removeAllChildren();
        entry.reset();
    }
    _owned_built.clear();
}

juce::Component* UiKit::get(const juce::String& entry_id) const
{
    const auto entry = _entries.find(entry_id);
    return entry != _entries.end() ? &entry->second->component() : nullptr;
}

void UiKit::_log_failed_lookup(const juce::String& entry_id)
{
    log_static_error("uikit " + entry_id + " failed");
}
} // namespace zelk
