/*
 * Loads the preset first, because it would otherwise overwrite the single values, which are meant
 * to win.
 */
#include "tools/host/Settings.h"

#include "tools/host/HostedPlugin.h"

namespace vusk_host
{
void apply(const Settings& settings, HostedPlugin& plugin)
{
    if (settings.preset != juce::File {})
        plugin.load_preset(settings.preset);
    for (const auto& [id, value] : settings.values)
        plugin.set(id, value);
}
} // namespace vusk_host
