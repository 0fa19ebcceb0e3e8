#pragma once

#include <juce_core/juce_core.h>

namespace vusk_host
{
struct AbuseJob
{
    juce::File bundle;
    double seconds = 10.0;
    juce::int64 seed = 1;
    int editors_at_once = 1; ///< the most editors open at one time; 0 opens none
};

/// Drives the plug-in as a hostile host would, within what VST3 allows, for the job's seconds: 16 instances on four
/// audio threads with blocks of 0 to 8192 samples at 8 to 384 kHz, every parameter automated from the audio threads
/// and from the message thread, the transport stopping and jumping, resets, new rates, states stored and restored
/// from a thread of their own, editors opening and closing, instances replaced, and the library unloaded and loaded
/// again. Writes the counts of what it did.
///
/// Throws a Failure when the plug-in gave a sample that is not finite. A watchdog ends the process with a failure
/// when a thread makes no progress for a minute. Message thread, with a display.
void abuse(const AbuseJob& job);
} // namespace vusk_host
