/*
 * Advances a random transport block by block and derives the reported position from the sample
 * count and the current tempo, so a tempo change also shifts the musical position. The rate from
 * the last advance is kept for getPosition, which divides by it.
 */
#include "tools/host/abuse/Transport.h"

#include "tools/host/abuse/RandomPicks.h"

#include <cmath>

namespace vusk_host
{
void Transport::advance(juce::Random& random, int samples, double sample_rate)
{
    _sample_rate = sample_rate;
    if (now_and_then(random, 64))
        _present = !_present;
    if (now_and_then(random, 32))
        _playing = !_playing;
    if (now_and_then(random, 64))
        _looping = !_looping;
    if (now_and_then(random, 64)) // a jump, now and then into the count-in before the start
        _time_samples = random.nextInt64() % (juce::int64 { 1 } << 36) - (juce::int64 { 1 } << 16);
    if (now_and_then(random, 128))
        _bpm = 20.0 + 980.0 * random.nextDouble();
    if (now_and_then(random, 128))
        _metre = { 1 + random.nextInt(32), 1 << random.nextInt(6) };

    if (_playing)
        _time_samples += samples;
    // The loop lasts four seconds: at 48 kHz, a time past 192000 samples goes back to 0.
    if (_looping && _time_samples > 4 * static_cast<juce::int64>(sample_rate))
        _time_samples = 0;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Transport::getPosition() const
{
    if (!_present)
        return {};

    const double seconds = static_cast<double>(_time_samples) / _sample_rate;
    const double quarters = seconds * _bpm / 60.0;
    const double bar_quarters = 4.0 * _metre.numerator / _metre.denominator;
    PositionInfo info;
    info.setTimeInSamples(_time_samples);
    info.setTimeInSeconds(seconds);
    info.setBpm(_bpm);
    info.setTimeSignature(_metre);
    info.setPpqPosition(quarters);
    // In 6/8 a bar is 3 quarters, so 7.5 quarters give a bar start at 6; floor keeps this right
    // before zero, where -1 gives -3.
    info.setPpqPositionOfLastBarStart(std::floor(quarters / bar_quarters) * bar_quarters);
    info.setIsPlaying(_playing);
    info.setIsLooping(_looping);
    info.setLoopPoints(LoopPoints { 0.0, 4.0 * _bpm / 60.0 });
    return info;
}
} // namespace vusk_host
