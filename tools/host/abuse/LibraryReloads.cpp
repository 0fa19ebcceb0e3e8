#include "tools/host/abuse/LibraryReloads.h"

#include "tools/host/HostedPlugin.h"

namespace vusk_host
{
namespace
{
/// The library is unloaded this often, but at least once in a run of a few seconds.
constexpr double longest_reload_interval_seconds = 30.0;
constexpr double shortest_reload_interval_seconds = 1.0;

/// Whether the process has the library loaded: whether code of it is mapped. A sanitizer may map the file to read
/// its symbols, but not to run it. Where the system does not tell, the library is taken as gone.
bool is_loaded(const juce::String& library_name)
{
    const juce::File maps { "/proc/self/maps" };
    for (const auto& line : juce::StringArray::fromLines(maps.loadFileAsString()))
    {
        const auto permissions = line.fromFirstOccurrenceOf(" ", false, false).upToFirstOccurrenceOf(" ", false, false);
        if (permissions.containsChar('x') && line.endsWith("/" + library_name))
            return true;
    }
    return false;
}
} // namespace

LibraryReloads::LibraryReloads(const juce::PluginDescription& description, double run_seconds, double started_ms,
                               double last_reload_ms)
    : _library_name { description.fileOrIdentifier.fromLastOccurrenceOf("/", false, false)
                          .upToLastOccurrenceOf(".", false, false)
                      + ".so" },
      _interval_ms {
          1000.0 * std::clamp(run_seconds / 3.0, shortest_reload_interval_seconds, longest_reload_interval_seconds)
      },
      _last_reload_ms { last_reload_ms },
      _next_reload_ms { started_ms + _interval_ms }
{
}

bool LibraryReloads::due(double now_ms)
{
    _due = _due || (now_ms >= _next_reload_ms && now_ms < _last_reload_ms);
    return _due;
}

void LibraryReloads::unload(double now_ms)
{
    unload_plugin_libraries();
    if (is_loaded(_library_name))
        throw Failure { _library_name + " stayed in memory when the host let it go" };
    _due = false;
    _next_reload_ms = now_ms + _interval_ms;
}
} // namespace vusk_host
