/*
 * Runs a left and a right channel behind one set of raw parameter values. A setter stores the raw
 * value, scales it and hands the same working value to both channels. Audio goes through in
 * blocks: floats are widened into local buffers, each channel works on its buffer in place, and
 * the result is narrowed and halved on the way out.
 */
#include "reverb_engine/RevCtrler.h"

#include "reverb_engine/ReverbChannel.h"
#include "reverb_engine/StartPhases.h"

#include <algorithm>

namespace CloudsFX
{
namespace
{
constexpr float output_gain = 0.5f;

/// Far below any real rate. Much lower still, the lines' high-pass would blow up.
constexpr int lowest_sample_rate = 1000;
} // namespace

RevCtrler::RevCtrler(int sample_rate, const Options& options) : _instructions(options.instructions)
{
    // Both channels take their start phases from this one object, left first. The order also
    // matters to process, which takes the front channel as left and the back one as right.
    StartPhases phases(options.phase_seed);
    for (const auto side : { ReverbChannel::Side::left, ReverbChannel::Side::right })
        _channels.emplace_back(std::max(sample_rate, lowest_sample_rate), side, options.longest_line_ms, phases);
}

// Defined here because the header only declares ReverbChannel, and destroying the vector needs the
// whole type.
RevCtrler::~RevCtrler() = default;

void RevCtrler::set_sample_rate(int sample_rate)
{
    for (auto& channel : _channels)
        channel.set_sample_rate(std::max(sample_rate, lowest_sample_rate));
}

double RevCtrler::get_scaled_value(Parameter id) const noexcept
{
    return is_valid(id) ? scale(id, _raw[id]) : 0.0;
}

void RevCtrler::set_parameter(Parameter id, double raw)
{
    if (!is_valid(id))
        return;

    // Must be stored first, since get_scaled_value reads it back from here.
    _raw[id] = raw;
    for (auto& channel : _channels)
        channel.set_parameter(id, get_scaled_value(id));
}

void RevCtrler::refresh_lines()
{
    for (auto& channel : _channels)
        channel.refresh_lines();
}

void RevCtrler::set_parameter_and_refresh(Parameter id, double raw)
{
    if (!is_valid(id))
        return;

    _raw[id] = raw;
    for (auto& channel : _channels)
        channel.set_parameter_and_refresh(id, get_scaled_value(id));
}

void RevCtrler::clear() noexcept
{
    for (auto& channel : _channels)
        channel.clear();
}

double RevCtrler::decay_stretch() const noexcept
{
    double longest = 1.0;
    for (const auto& channel : _channels)
        longest = std::max(longest, channel.decay_stretch());
    return longest;
}

std::size_t RevCtrler::heap_bytes() const noexcept
{
    // The qualified name is needed: inside this method the plain one finds the member and hides
    // the free function.
    std::size_t bytes = CloudsFX::heap_bytes(_channels);
    for (const auto& channel : _channels)
        bytes += channel.heap_bytes();
    return bytes;
}

void RevCtrler::process(const float* input_left, const float* input_right, float* output_left, float* output_right,
                        int count) noexcept
{
    Block<double> left;
    Block<double> right;

    for (int start = 0; start < count; start += block_samples)
    {
        // The last block may be shorter. A count of 0 or less never enters the loop.
        const int length = std::min(count - start, block_samples);
        // The conversions run on the channels' instructions too, as wide as they go.
        run_with(_instructions,
                 [&]
                 {
                     // Both inputs are copied before either output is written, which is what lets
                     // an output share memory with an input.
                     std::copy_n(input_left + start, length, left.data());
                     std::copy_n(input_right + start, length, right.data());
                 });

        _channels.front().process(left, length, _instructions);
        _channels.back().process(right, length, _instructions);

        run_with(_instructions,
                 [&]
                 {
                     for (int i = 0; i < length; ++i)
                     {
                         output_left[start + i] = static_cast<float>(left[i]) * output_gain;
                         output_right[start + i] = static_cast<float>(right[i]) * output_gain;
                     }
                 });
    }
}
} // namespace CloudsFX
