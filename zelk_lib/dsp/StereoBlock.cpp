#include "zelk_lib/dsp/StereoBlock.h"

#include "zelk_lib/core/Float4.h"

#include <juce_core/juce_core.h>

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
    copy_floats(_left, source._left, count);
    copy_floats(_right, source._right, count);
}
} // namespace zelk
