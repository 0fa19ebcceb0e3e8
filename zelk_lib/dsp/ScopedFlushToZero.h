#pragma once

#if defined(__SSE2__) || defined(_M_X64)
#include <immintrin.h>
#endif

namespace zelk
{
/// Flushes denormals to zero, and reads them as zero, while it lives; then leaves the control register as it found it.
/// It writes the register only where that changes it, so a scope inside another, as a stage is inside the processor,
/// costs two reads of it and nothing more.
class ScopedFlushToZero
{
public:
#if defined(__SSE2__) || defined(_M_X64)
    ScopedFlushToZero() noexcept : _saved { _mm_getcsr() }
    {
        if ((_saved & flush_bits) != flush_bits)
            _mm_setcsr(_saved | flush_bits);
    }

    ~ScopedFlushToZero()
    {
        if (_mm_getcsr() != _saved)
            _mm_setcsr(_saved);
    }

    ScopedFlushToZero(const ScopedFlushToZero&) = delete;
    ScopedFlushToZero& operator=(const ScopedFlushToZero&) = delete;

private:
    static constexpr unsigned flush_bits = 0x8040; // flush-to-zero and denormals-are-zero
    const unsigned _saved;
#endif
};
} // namespace zelk
