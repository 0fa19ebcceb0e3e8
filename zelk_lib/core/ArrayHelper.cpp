/*
 * Copies floats byte for byte into a binary value and back, and refuses a block whose size is no
 * multiple of four.
 */
#include "zelk_lib/core/ArrayHelper.h"

#include <bit>

namespace zelk::ArrayHelper
{
static_assert(std::endian::native == std::endian::little, "the floats are stored as they lie in memory");

juce::var to_var(const juce::Array<float>& values)
{
    return juce::MemoryBlock(values.data(), static_cast<std::size_t>(values.size()) * sizeof(float));
}

juce::Array<float> from_var(const juce::var& value)
{
    const auto* block = value.getBinaryData();
    if (block == nullptr || block->isEmpty() || block->getSize() % sizeof(float) != 0)
        return {};

    juce::Array<float> values;
    // The size must be set first, as copyTo writes straight into the array's storage: 12 bytes
    // need 3 values.
    values.resize(static_cast<int>(block->getSize() / sizeof(float)));
    block->copyTo(values.data(), 0, block->getSize());
    return values;
}
} // namespace zelk::ArrayHelper
