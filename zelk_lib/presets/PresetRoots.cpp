#include "zelk_lib/presets/PresetRoots.h"

#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/presets/PresetFiles.h"

namespace zelk
{
namespace
{
constexpr double table_lifetime_ms = 1000.0;
} // namespace

PresetRoots get_preset_root_folders()
{
    static juce::CriticalSection lock;
    static PresetRoots table;
    static double built_ms = 0.0;

    const juce::ScopedLock scope(lock);
    const auto now_ms = juce::Time::getMillisecondCounterHiRes();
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

bool starts_with_ignoring_case(const juce::String& path, const juce::String& prefix)
{
    auto text = path.getCharPointer();
    auto start = prefix.getCharPointer();
    for (;;)
    {
        const auto expected = start.getAndAdvance();
        if (expected == 0)
            return true;

        const auto found = text.getAndAdvance();
        if (found == expected)
            continue;
        if (found == 0
            || !platform::equal_ignoring_case(juce::String::charToString(found), juce::String::charToString(expected)))
            return false;
    }
}

const std::pair<juce::String, juce::String>* find_root(const PresetRoots& roots, const juce::File& file)
{
    const auto& path = file.getFullPathName();
    for (const auto& root : roots)
    {
        const auto prefix = juce::File::addTrailingSeparator(root.second);
        if (root.second.isNotEmpty() && path.length() > prefix.length() && starts_with_ignoring_case(path, prefix))
            return &root;
    }
    return nullptr;
}
} // namespace zelk
