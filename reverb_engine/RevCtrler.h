#pragma once

#include "reverb_engine/InstructionSet.h"
#include "reverb_engine/Parameter.h"

#include <cstdint>
#include <vector>

namespace CloudsFX
{
class ReverbChannel;

/// The reverb engine: two independent channels that compute in double precision, and their raw parameter values.
///
/// One thread at a time. `process` and `clear` never allocate, and neither do the setters, except for a diffuser's
/// delay, a seed or the seed crossfade. The caller should flush denormals, or the end of a tail gets expensive.
class RevCtrler
{
public:
    struct Options
    {
        /// Decides where the modulators start. Give every engine another.
        std::uint32_t phase_seed = 0;

        /// The largest `line_size` that the owner will process with. It sizes the delays; a larger size counts as this.
        double longest_line_ms = max_line_size_ms;

        InstructionSet instructions = best_instruction_set();
    };

    /// The longest block that a caller is expected to give. Longer ones are processed too, but worth a report.
    static constexpr int max_block_samples = 8192;

    RevCtrler(int sample_rate, const Options& options);
    ~RevCtrler();

    RevCtrler(const RevCtrler&) = delete;
    RevCtrler& operator=(const RevCtrler&) = delete;

    /// Allocates. The input diffuser's modulation depth follows the new rate only when it is set again.
    void set_sample_rate(int sample_rate);

    /// The working value of the last raw value; 0 for an id that names no parameter.
    [[nodiscard]] double get_scaled_value(Parameter id) const noexcept;

    /// For setting many at once: size, decay, modulation and seeds of the lines wait for `refresh_lines`.
    void set_parameter(Parameter id, double raw);
    void refresh_lines();

    /// For changing one while running.
    void set_parameter_and_refresh(Parameter id, double raw);

    /// Silences the tail.
    void clear() noexcept;

    /// How many times as long as the decay time (`line_decay`) the late reverb really rings, at the present size,
    /// lines and rate.
    [[nodiscard]] double decay_stretch() const noexcept;

    /// The memory that the engine holds beyond its own size, which `clear` goes through.
    [[nodiscard]] std::size_t heap_bytes() const noexcept;

    /// An output may be the same memory as an input.
    void process(const float* input_left, const float* input_right, float* output_left, float* output_right,
                 int count) noexcept;

private:
    std::vector<ReverbChannel> _channels;
    ParameterValues _raw;
    InstructionSet _instructions;
};
} // namespace CloudsFX
