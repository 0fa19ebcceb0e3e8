/*
 * Tells which preset root a file lies in, using one table of root folders that is rebuilt under a
 * lock and handed out as a copy, so that a later rebuild cannot change what a caller holds.
 */
#include "zelk_lib/presets/PresetRoots.h"

#include "zelk_lib/core/Lasting.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/PresetFiles.h"

namespace zelk
{
namespace
{
constexpr double table_lifetime_ms = 1000.0;
} // namespace

PresetRoots get_preset_root_folders()
{
    static Lasting<juce::CriticalSection> lock;
    static Lasting<PresetRoots> lasting_table;
    static double built_ms = 0.0;

    const juce::ScopedLock scope(lock.get());
    auto& table = lasting_table.get();
    const auto now_ms = juce::Time::getMillisecondCounterHiRes();
    // A table built at 5000 ms still serves a call at 6000 ms; a call at 6001 ms rebuilds it.
    if (table.isEmpty() || now_ms - built_ms > table_lifetime_ms)
    {
        table.clear();
        table.add({ FileHelper::get_user_key(), PluginSpec::get_user_presets_folder().getFullPathName() });
        table.add({ FileHelper::get_factory_key(), PluginSpec::get_factory_presets_folder().getFullPathName() });
        table.add({ FileHelper::get_packs_key(), PluginSpec::get_packs_folder().getFullPathName() });
        built_ms = now_ms;
    }
    return table;
}

const std::pair<juce::String, juce::String>* find_root(const PresetRoots& roots, const juce::File& file)
{
    // The first match wins. The result points into `roots`, so that array must outlive it
    // unchanged.
    for (const auto& root : roots)
        if (root.second.isNotEmpty()
            && platform::is_inside(file, juce::File::createFileWithoutCheckingPath(root.second)))
            return &root;
    return nullptr;
}
} // namespace zelk
