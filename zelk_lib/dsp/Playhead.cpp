/*
 * Takes the host's transport once per update and finds starts and stops by comparing it with the
 * play state remembered from before.
 */
#include "zelk_lib/dsp/Playhead.h"

namespace zelk
{
void Playhead::update(const juce::AudioPlayHead* host)
{
    const auto position = host != nullptr ? host->getPosition() : juce::nullopt;
    _valid = position.hasValue();
    if (!_valid)
        return;

    _position = *position;
    // Compared before `_was_playing` is replaced below, or no stop could ever show.
    _stop_edge = !_stop_edge && _was_playing && !is_playing();

    if (!std::exchange(_start_edge, false))
    {
        _start_edge = !_was_playing && is_playing();
        _was_playing = is_playing();
    }
}

double Playhead::get_ppq_of_last_bar_start() const
{
    return _position.getPpqPositionOfLastBarStart().orFallback(0.0);
}

double Playhead::get_time_in_samples() const
{
    return static_cast<double>(_position.getTimeInSamples().orFallback(0));
}
} // namespace zelk
