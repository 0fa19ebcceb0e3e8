#pragma once

#include <atomic>

namespace zelk
{
/// The level of one channel as a decaying peak, with a clip flag that is held for a while.
/// The audio thread feeds it; any thread may call the getters.
class PeakMeter
{
public:
    /// `speed` runs from 0 (slow decay, long hold) to 1; `instant_speed` decays faster still.
    explicit PeakMeter(float speed) noexcept;

    static constexpr float instant_speed = 2.0f;

    /// How far the display's scale reaches below and above 0 dB.
    static constexpr float range_db = 60.0f;
    static constexpr float headroom_db = 12.0f;

    void prepare(double sample_rate) noexcept;
    void process_block(const float* samples, int count) noexcept;

    /// `process_block` for two meters at once, which takes less time than one after the other.
    static void process_stereo(PeakMeter& left, PeakMeter& right, const float* left_samples, const float* right_samples,
                               int count) noexcept;

    /// Linear: 1 is full scale.
    [[nodiscard]] float get_level() const noexcept { return _level.load(std::memory_order_relaxed); }

    /// The largest level ever reached.
    [[nodiscard]] float get_maximum() const noexcept { return _maximum.load(std::memory_order_relaxed); }

    /// Whether a sample above full scale came within the hold time.
    [[nodiscard]] bool is_clipping() const noexcept { return _clipping.load(std::memory_order_relaxed); }

    /// The level's place on the display's scale.
    [[nodiscard]] float get_level01() const noexcept;

    /// The place of 0 dB on that scale.
    [[nodiscard]] static constexpr float get_zero_db_position() noexcept { return range_db / (range_db + headroom_db); }

private:
    /// What a block carries from one sample to the next.
    struct Run
    {
        float level;
        float peak;
    };
    [[nodiscard]] Run _start() const noexcept;
    void _step(Run& run, float sample) const noexcept;
    void _finish(const Run& run, int count) noexcept;

    float _decay_per_sample;
    float _clip_hold_seconds;
    int _clip_hold_samples = 0;
    int _clip_countdown = -1;

    std::atomic<float> _level = 0.0f;
    std::atomic<float> _maximum = 0.0f;
    std::atomic<bool> _clipping = false;
};
} // namespace zelk
