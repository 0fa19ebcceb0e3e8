#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vusk_host
{
/// When the host unloads the plug-in's library, a few times in a run, and the check that it went.
/// Message thread.
class LibraryReloads
{
public:
    /// A reload comes due a third of the run after the last, but from 1 to 30 s after it, and none after
    /// `last_reload_ms`.
    LibraryReloads(const juce::PluginDescription& description, double run_seconds, double started_ms,
                   double last_reload_ms);

    /// Whether a reload is due: once it is, it stays due until `unload` has run, however many ticks the instances
    /// take to go.
    [[nodiscard]] bool due(double now_ms);

    /// Closes the library, with every instance gone. Throws a Failure where it stayed in memory.
    void unload(double now_ms);

private:
    const juce::String _library_name;
    const double _interval_ms;
    const double _last_reload_ms;
    double _next_reload_ms;
    bool _due = false;
};
} // namespace vusk_host
