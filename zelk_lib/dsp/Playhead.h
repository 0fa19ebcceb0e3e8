#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace zelk
{
/// The host's transport as it was at the start of the current block, and whether it has just started or stopped.
/// Audio thread only.
class Playhead
{
public:
    /// Call at the start of every block that has samples. `host` may be null.
    /// When the host gives no position, everything but `is_valid` stays as it was.
    void update(const juce::AudioPlayHead* host);

    /// Call after the first chunk of a block, so that the others see no edge.
    void clear_edges() noexcept { _start_edge = _stop_edge = false; }

    /// Whether the last update received a position.
    [[nodiscard]] bool is_valid() const noexcept { return _valid; }

    /// True for the one block in which the transport started, or stopped.
    [[nodiscard]] bool has_start_edge() const noexcept { return _start_edge; }
    [[nodiscard]] bool has_stop_edge() const noexcept { return _stop_edge; }

    [[nodiscard]] const juce::AudioPlayHead::PositionInfo& get_position() const noexcept { return _position; }
    [[nodiscard]] bool is_playing() const { return _position.getIsPlaying(); }
    [[nodiscard]] double get_bpm() const { return _position.getBpm().orFallback(default_bpm); }
    [[nodiscard]] double get_ppq_position() const { return _position.getPpqPosition().orFallback(0.0); }
    [[nodiscard]] double get_ppq_of_last_bar_start() const;
    [[nodiscard]] double get_time_in_samples() const;

private:
    static constexpr double default_bpm = 120.0;

    juce::AudioPlayHead::PositionInfo _position;
    bool _valid = false;
    bool _start_edge = false;
    bool _stop_edge = false;
    bool _was_playing = false;
};
} // namespace zelk
