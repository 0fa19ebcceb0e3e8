/*
 * Moves an instance in and out under both locks, while a store or restore holds only the storing
 * lock, so that a block can play meanwhile.
 */
#include "tools/host/abuse/Slot.h"

namespace vusk_host
{
void Slot::take(std::unique_ptr<HostedPlugin> plugin, const Setup& setup)
{
    const std::scoped_lock lock { _processing, _storing };
    _plugin = std::move(plugin);
    _max_block_samples = setup.max_block_samples;
    _claimed = false;
}

std::unique_ptr<HostedPlugin> Slot::try_give_up()
{
    // try_lock gives -1 once it holds both; otherwise it has already released what it got, so the
    // early return unlocks nothing.
    if (_plugin == nullptr || std::try_lock(_processing, _storing) != -1)
        return nullptr;
    auto plugin = std::move(_plugin);
    _claimed = false;
    _processing.unlock();
    _storing.unlock();
    return plugin;
}

juce::MemoryBlock Slot::store_state()
{
    if (_claimed)
        return {};
    const std::scoped_lock lock { _storing };
    return _plugin != nullptr ? _plugin->store_state() : juce::MemoryBlock {};
}

bool Slot::restore_state(const juce::MemoryBlock& state)
{
    if (_claimed)
        return false;
    const std::scoped_lock lock { _storing };
    return _plugin != nullptr && _plugin->restore_state(state);
}
} // namespace vusk_host
