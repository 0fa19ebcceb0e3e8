#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <iosfwd>

namespace vusk_host
{
/// What a run did, counted from every thread.
struct Counts
{
    std::atomic<juce::int64> instances_created { 0 };
    std::atomic<juce::int64> instances_destroyed { 0 };
    std::atomic<juce::int64> blocks { 0 };
    std::atomic<juce::int64> samples { 0 };
    std::atomic<juce::int64> non_finite_blocks { 0 };
    std::atomic<juce::int64> automated_values { 0 };
    std::atomic<juce::int64> automation_gestures { 0 };
    std::atomic<juce::int64> state_round_trips { 0 };
    std::atomic<juce::int64> damaged_states { 0 };
    std::atomic<juce::int64> editor_opens { 0 };
    std::atomic<juce::int64> rate_changes { 0 };
    std::atomic<juce::int64> resets { 0 };
    std::atomic<juce::int64> reloads { 0 };

    /// The report of a run, a line for each part of it.
    void write(std::ostream& out) const;
};
} // namespace vusk_host
