/*
 * Turns the published computer into offsets: `update_sums` and `update_voice` take the readings
 * and store the results in atomics, which other code reads without touching the sources.
 */
#include "zelk_lib/params/modulation/ModValueOffsets.h"

#include "zelk_lib/params/FloatValue.h"
#include "zelk_lib/params/modulation/IModSrc.h"

#include <functional>

namespace zelk
{
namespace
{
template <typename Reading>
float weighted_sum(const ModValueOffsetComputer* computer, Reading reading)
{
    // Readings 0.5 and -1 with depths 0.4 and 0.1 give 0.2 - 0.1 = 0.1. Without a computer or
    // entries the sum is 0.
    float sum = 0.0f;
    if (computer != nullptr)
        for (const auto& [source, depth] : computer->entries)
            sum += std::invoke(reading, *source) * depth->get_value();

    return sum;
}
} // namespace

ModValueOffsets::ModValueOffsets(int num_voices) : _voice_offsets(static_cast<std::size_t>(num_voices)) {}

bool ModValueOffsets::has_sources() const
{
    const auto computer = _computer.get();
    return computer != nullptr && !computer->entries.empty();
}

void ModValueOffsets::update_sums()
{
    // One snapshot serves both sums, so they cover the same modulations even if the computer is
    // replaced in between.
    const auto computer = _computer.get();
    offset_sum = weighted_sum(computer.get(), &IModSrc::get_value);
    offset_sum2 = weighted_sum(computer.get(), &IModSrc::get_value2);
}

void ModValueOffsets::update_voice(const Voice& voice)
{
    const auto reading = [&](const IModSrc& source) { return source.get_voice_value(voice); };
    // The temporary pointer lives until the statement ends and keeps the entries alive during the
    // sum.
    if (_has_slot_for(voice))
        _voice_offsets[static_cast<std::size_t>(voice.index)] = weighted_sum(_computer.get().get(), reading);
}

float ModValueOffsets::get_voice_offset(const Voice& voice) const noexcept
{
    return _has_slot_for(voice) ? _voice_offsets[static_cast<std::size_t>(voice.index)].load() : 0.0f;
}

bool ModValueOffsets::_has_slot_for(const Voice& voice) const noexcept
{
    // With 8 voices the indices 0 to 7 have a slot.
    return voice.index >= 0 && voice.index < std::ssize(_voice_offsets);
}
} // namespace zelk
