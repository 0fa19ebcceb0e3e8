#pragma once

#include "reverb_engine/AllpassDiffuser.h"
#include "reverb_engine/DelayLine.h"
#include "reverb_engine/InstructionSet.h"
#include "reverb_engine/MultitapDiffuser.h"
#include "reverb_engine/Parameter.h"

#include <vector>

namespace CloudsFX
{
/// One channel of the reverb. Its parameters are working values (see `scale`).
///
///     input -> taps -> diffuser -+-> up to 12 lines -> sum -> late level -+-> output
///                                +-------------------------> early level -+
class ReverbChannel
{
public:
    enum class Side
    {
        left,
        right,
    };

    ReverbChannel(int sample_rate, Side side, double longest_line_ms, StartPhases& phases);

    /// Silences the diffusers, and at a new rate the taps and delays too. Allocates.
    void set_sample_rate(int sample_rate);

    /// Size, decay, modulation and seeds of the lines are only stored, until the lines are refreshed.
    void set_parameter(Parameter id, double value);

    /// Also refreshes what the parameter bears on.
    void set_parameter_and_refresh(Parameter id, double value);

    /// Gives the lines their delays, feedback and modulation, and then their diffusers' seeds. Allocates.
    void refresh_lines();

    void clear() noexcept;

    /// The `decay_stretch` of the line in use that rings longest.
    [[nodiscard]] double decay_stretch() const noexcept;

    [[nodiscard]] std::size_t heap_bytes() const noexcept;

    /// Processes the first `count` samples in place.
    void process(Block<double>& samples, int count, InstructionSet instructions) noexcept;

private:
    void _resize_buffers();
    void _apply(Parameter id);
    void _apply_to_line(Parameter id, DelayLine& line) const;
    void _draw_line_randoms();
    void _refresh_line_timing() noexcept;
    void _run_stages(double* samples, int count) noexcept;

    [[nodiscard]] int _whole(Parameter id) const noexcept { return static_cast<int>(_parameters[id]); }
    [[nodiscard]] int _whole_samples(double ms) const noexcept { return static_cast<int>(_sample_rate * ms / 1000.0); }
    [[nodiscard]] double _line_crossfade() const noexcept;

    ParameterValues _parameters;
    int _sample_rate;
    Side _side;
    double _longest_line_ms;

    MultitapDiffuser _multitap;
    AllpassDiffuser _input_diffuser;
    std::vector<DelayLine> _lines;
    std::vector<double> _line_randoms;
};
} // namespace CloudsFX
