#pragma once

#include "zelk_lib/core/SettingsFile.h"

#include <vector>

namespace zelk
{
/// Named locks that keep parameters as they are while presets are loaded.
/// Whether a lock is on is no part of the sound: it is the setting of the lock's name, shared by all instances.
class ParamLocks
{
public:
    explicit ParamLocks(SettingsFile& settings) : _settings { settings } {}

    void add(const juce::String& name, const juce::StringArray& param_ids, bool default_state = false);

    /// What is_locked() answers while the settings hold nothing under the name.
    [[nodiscard]] bool get_default(const juce::String& name) const;
    [[nodiscard]] bool is_locked(const juce::String& name) const;

    /// Saves the settings at once.
    void set_locked(const juce::String& name, bool locked);
    void toggle(const juce::String& name) { set_locked(name, !is_locked(name)); }

    [[nodiscard]] juce::StringArray get_locked_param_ids() const;

private:
    struct ParamLock
    {
        juce::String name;
        juce::StringArray param_ids;
        bool default_state;
    };

    SettingsFile& _settings;
    std::vector<ParamLock> _locks;
};
} // namespace zelk
