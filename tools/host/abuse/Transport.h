#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace vusk_host
{
/// The host's transport, as one instance sees it: it plays, stops, jumps, loops, changes its tempo and metre, and at
/// times tells nothing at all. Audio thread.
class Transport final : public juce::AudioPlayHead
{
public:
    /// Moves on by the block that comes next, with a change now and then.
    void advance(juce::Random& random, int samples, double sample_rate);

    juce::Optional<PositionInfo> getPosition() const override;

private:
    bool _present = true;
    bool _playing = true;
    bool _looping = false;
    juce::int64 _time_samples = 0;
    double _sample_rate = 48000.0;
    double _bpm = 120.0;
    TimeSignature _metre;
};
} // namespace vusk_host
