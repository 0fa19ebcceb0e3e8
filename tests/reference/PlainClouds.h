/*
 * Wraps a reverb engine with a fixed set of parameters and four inputs that may change between
 * blocks. `prepare` loads the fixed values and then the inputs, and `process` passes on an input
 * when it differs from the value last applied.
 */
#pragma once

#include "tests/reference/PlainReverb.h"

#include <array>

namespace zelk::test
{
/// `CloudsReverb` on the plain reverb.
class PlainClouds
{
public:
    explicit PlainClouds(std::uint32_t phase_seed) : _engine { 44100, phase_seed } {}

    void prepare(double sample_rate)
    {
        // The order matters: 2 and 3 appear twice, and the later 0.5 is set after the earlier 1.0
        // and 0.85. The entries for 26, 7, 8 and 9 are followed by the inputs, which are passed to
        // the same parameters.
        constexpr std::pair<int, double> design[] = {
            { 24, 0.0 },  { 25, 0.15f }, { 26, 0.77 }, { 27, 1.0 },  { 0, 0.5 },   { 1, 0.7 },  { 2, 1.0 },
            { 3, 0.85 },  { 5, 0.25 },   { 6, 0.25 },  { 13, 0.25 }, { 14, 0.25 }, { 4, 0.5 },  { 7, 0.5 },
            { 8, 0.68 },  { 9, 0.68 },   { 15, 0.25 }, { 16, 0.25 }, { 10, 0.5 },  { 11, 0.5 }, { 12, 0.5 },
            { 17, 0.25 }, { 18, 0.25 },  { 19, 1150 }, { 20, 1890 }, { 21, 337 },  { 22, 501 }, { 23, 0.0 },
            { 2, 0.5 },   { 3, 0.5 },    { 28, 1.0 },
        };

        _engine.set_sample_rate(static_cast<int>(sample_rate));
        for (const auto& [id, raw] : design)
            _engine.set_parameter(CloudsFX::Parameter { id }, raw);
        for (int input = 0; input < 4; ++input)
            pass(input);
        _engine.refresh_lines();
    }

    void reset() { _engine.clear(); }

    void process(float* left, float* right, int count)
    {
        // The applied values start at -1, so inputs within 0 to 1 are all passed on in the first
        // block.
        for (int input = 0; input < 4; ++input)
            if (inputs[input] != _applied[input])
                pass(input);

        _applied = inputs;
        _engine.process(left, right, left, right, count);
    }

    std::array<float, 4> inputs { 0.5f, 0.5f, 0.5f, 0.5f };

private:
    void pass(int input)
    {
        constexpr int ids[] = { 26, 7, 8, 9 };
        // The third input works in reverse: 0.8 reaches the engine as 0.2.
        _engine.set_parameter_and_refresh(CloudsFX::Parameter { ids[input] },
                                          input == 2 ? 1.0f - inputs[2] : inputs[input]);
    }

    PlainReverb _engine;
    std::array<float, 4> _applied { -1.0f, -1.0f, -1.0f, -1.0f };
};
} // namespace zelk::test
