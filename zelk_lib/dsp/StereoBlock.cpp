/*
 * Lays both channels in one allocation, right after left, which needs `_storage` to be built
 * before the pointers.
 */
#include "zelk_lib/dsp/StereoBlock.h"

#include <juce_core/juce_core.h>

#include <algorithm>

namespace zelk
{
StereoBlock::StereoBlock(int length)
    : _storage(2 * static_cast<size_t>(length)),
      _left(_storage.data()),
      _right(_left + length),
      _length(length)
{
}

void StereoBlock::copy_from(const StereoBlock& source, int count) noexcept
{
    jassert(count <= _length && count <= source._length);
    // A count of zero or less copies nothing.
    std::copy_n(source._left, std::max(count, 0), _left);
    std::copy_n(source._right, std::max(count, 0), _right);
}
} // namespace zelk
