/*
 * Keeps named groups of parameter ids in memory and leaves each group's on/off state to the
 * settings, which are asked by name at every query.
 */
#include "zelk_lib/params/ParamLocks.h"

#include <algorithm>

namespace zelk
{
void ParamLocks::add(const juce::String& name, const juce::StringArray& param_ids, bool default_state)
{
    _locks.push_back({ name, param_ids, default_state });
}

bool ParamLocks::get_default(const juce::String& name) const
{
    // The first lock of this name decides; an unknown name counts as unlocked.
    const auto lock = std::ranges::find(_locks, name, &ParamLock::name);
    return lock != _locks.end() && lock->default_state;
}

bool ParamLocks::is_locked(const juce::String& name) const
{
    return _settings.getBoolValue(name, get_default(name));
}

void ParamLocks::set_locked(const juce::String& name, bool locked)
{
    _settings.setValue(name, locked);
    _settings.saveIfNeeded();
}

juce::StringArray ParamLocks::get_locked_param_ids() const
{
    // An id that belongs to two engaged locks appears twice here, since addArray() appends without
    // looking for duplicates.
    juce::StringArray ids;
    for (const auto& lock : _locks)
        if (is_locked(lock.name))
            ids.addArray(lock.param_ids);

    return ids;
}
} // namespace zelk
