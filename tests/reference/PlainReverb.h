#pragma once

#include "reverb_engine/Parameter.h"

#include <cstdint>
#include <vector>

namespace zelk::test
{
/// The reverb in its plainest form, sample by sample. It defines the sound: `CloudsFX::RevCtrler`, whose interface it
/// has, must give the same samples, and is measured against it for speed. Do not optimise it.
class PlainReverb
{
public:
    PlainReverb(int sample_rate, std::uint32_t phase_seed);
    ~PlainReverb();

    void set_sample_rate(int sample_rate);
    void set_parameter(CloudsFX::Parameter id, double raw);
    void set_parameter_and_refresh(CloudsFX::Parameter id, double raw);
    void refresh_lines();
    void clear();
    void process(const float* input_left, const float* input_right, float* output_left, float* output_right, int count);

private:
    class Channel;
    std::vector<Channel> _channels;
};
} // namespace zelk::test
