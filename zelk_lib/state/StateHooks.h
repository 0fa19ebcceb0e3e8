#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

namespace zelk
{
/// The ways in which a product may take part in loading and storing. All are optional.
struct StateHooks
{
    /// A node that travels in the host's project beside the sound, but in no preset.
    struct ChunkNode
    {
        juce::Identifier type;

        /// Returns the live node: it is copied into every chunk and receives the properties of a loaded one.
        std::function<juce::ValueTree()> getter;
        std::function<void()> on_received;
    };

    ChunkNode setup;
    ChunkNode instance_values;

    /// Rewrite a loaded tree before and after it is normalised.
    std::function<juce::ValueTree(juce::ValueTree)> pre_state_modifier;
    std::function<juce::ValueTree(juce::ValueTree)> post_state_modifier;

    /// Called with false when a node was added or removed, with true when a whole state was applied.
    std::function<void(bool whole_state)> state_changed_callback;

    /// Lets the modulation sources that exist once per instance keep their object ids when a state is loaded.
    bool enforce_eternal_object_ids = false;
};
} // namespace zelk
