#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"

#include <map>
#include <memory>
#include <vector>

namespace zelk
{
class TextLabel;

/// The components of one screen, by id. Its owner adds the permanent entries, itself among them under the kit's id,
/// and then hands it to the LayoutReader, which adds the built ones. Message thread only.
class UiKit
{
public:
    explicit UiKit(juce::String kit_id) : id(std::move(kit_id)) {}
    ~UiKit();

    UiKit(const UiKit&) = delete;
    UiKit& operator=(const UiKit&) = delete;

    /// Adds a permanent entry that outlives the kit. An id that is taken keeps its first entry.
    void add(const juce::String& entry_id, Layoutable& entry);

    /// Adds a permanent entry that the kit owns.
    template <typename Entry>
    Entry& add(const juce::String& entry_id, std::unique_ptr<Entry> entry)
    {
        auto& added = *entry;
        _owned_permanent.push_back(std::move(entry));
        add(entry_id, added);
        return added;
    }

    /// For the layout builder. Returns the entry that the id stands for, which is an earlier one if the id was taken.
    Layoutable& add_built(const juce::String& entry_id, std::unique_ptr<Layoutable> entry);

    /// Destroys the built entries. Permanent entries inside them are left without a parent.
    void clear_built();

    /// Null, silently, for an unknown id.
    [[nodiscard]] juce::Component* get(const juce::String& entry_id) const;

    /// Null, with an error in the log, for an unknown id or an entry of another type.
    template <typename Entry>
    [[nodiscard]] Entry* get_as(const juce::String& entry_id) const
    {
        auto* entry = dynamic_cast<Entry*>(get(entry_id));
        if (entry == nullptr)
            _log_failed_lookup(entry_id);
        return entry;
    }

    [[nodiscard]] Layoutable* get_layoutable(const juce::String& entry_id) const
    {
        return get_as<Layoutable>(entry_id);
    }

    [[nodiscard]] juce::Component* get_component(const juce::String& entry_id) const
    {
        return get_as<juce::Component>(entry_id);
    }

    /// The widgets know the label; whoever looks one up includes its header.
    template <typename Label = TextLabel>
    [[nodiscard]] Label* get_text_label(const juce::String& entry_id) const
    {
        return get_as<Label>(entry_id);
    }

    /// Every entry of a type, in the order of their ids.
    template <typename Entry>
    [[nodiscard]] std::vector<Entry*> get_all() const
    {
        std::vector<Entry*> found;
        for (const auto& [entry_id, entry] : _entries)
            if (auto* typed = dynamic_cast<Entry*>(entry))
                found.push_back(typed);
        return found;
    }

    /// Also the name of the kit's section in the layout text.
    const juce::String id;

    /// Width over height, from the section's "ASPECT_RATIO" line.
    float aspect_ratio = 1.0f;

    Signal<> _on_dtor { "UiKit_on_dtor" };
    Signal<> _on_before_build { "UiKit::_on_before_build" };
    Signal<> _on_after_build { "UiKit::_on_after_build" };
    Signal<> _on_after_sync { "UiKit::_on_after_sync" }; ///< its widgets have been bound to their parameters

private:
    static void _log_failed_lookup(const juce::String& entry_id);

    std::map<juce::String, Layoutable*> _entries;
    std::vector<std::unique_ptr<Layoutable>> _owned_permanent, _owned_built;
};
} // namespace zelk
