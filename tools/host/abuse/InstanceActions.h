#pragma once

#include "tools/host/abuse/Counts.h"
#include "tools/host/abuse/EditorWindows.h"
#include "tools/host/abuse/Slot.h"

namespace vusk_host
{
/// What the host's message thread does to the instances in their slots: it makes them, prepares them for new rates,
/// resets and automates them, and lets them go. None of it waits for another thread: what finds the slot busy is
/// left for a later tick. Message thread.
class InstanceActions
{
public:
    InstanceActions(const juce::PluginDescription& description, Slots& slots, EditorWindows& editors,
                    juce::Random& random, Counts& counts);

    /// Puts a new instance into the first empty slot, if there is one.
    void fill_an_empty_slot();

    /// Lets the instance go, with its editor, unless a thread is using it just now. Whether the slot is empty.
    bool destroy(Slot& slot);

    /// Claims every slot and empties those that no thread uses. Whether all are empty.
    bool destroy_all();

    void prepare(Slot& slot);
    void reset(Slot& slot);

    /// As a user turns a dial in the host's own window: a gesture, and the values in it.
    void automate(Slot& slot);

private:
    const juce::PluginDescription _description;
    Slots& _slots;
    EditorWindows& _editors;
    juce::Random& _random;
    Counts& _counts;
};
} // namespace vusk_host
