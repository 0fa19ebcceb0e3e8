#pragma once

#include "zelk_lib/core/SpinLockedPtr.h"

#include <atomic>
#include <memory>
#include <vector>

namespace zelk
{
class FloatValue;
class IModSrc;
struct Voice;

/// The modulations of one parameter, as the audio thread gets to see them. Never changed once published.
struct ModValueOffsetComputer
{
    struct Entry
    {
        std::shared_ptr<IModSrc> source;
        std::shared_ptr<FloatValue> depth;
    };

    std::vector<Entry> entries;
};

/// How far modulation moves one parameter: the sum of reading times depth over its modulations, as a share of the
/// range. The computer is replaced on the message thread; all else is fit for the audio thread.
class ModValueOffsets
{
public:
    explicit ModValueOffsets(int num_voices);

    void set_computer(std::shared_ptr<const ModValueOffsetComputer> computer) { _computer.set(std::move(computer)); }
    [[nodiscard]] bool has_sources() const;

    void update_sums();

    /// Voices beyond the number given at construction have no offset.
    void update_voice(const Voice& voice);
    [[nodiscard]] float get_voice_offset(const Voice& voice) const noexcept;

    std::atomic<float> offset_sum { 0.0f };  ///< Of the sources' get_value().
    std::atomic<float> offset_sum2 { 0.0f }; ///< Of the sources' get_value2().

private:
    [[nodiscard]] bool _has_slot_for(const Voice& voice) const noexcept;

    SpinLockedPtr<const ModValueOffsetComputer> _computer;
    std::vector<std::atomic<float>> _voice_offsets;
};
} // namespace zelk
