/*
 * Counts heap calls and bytes per thread by hooking into the allocator: through the sanitizer's
 * hooks, the global operators on Windows, or replacements of the C functions elsewhere. All of
 * them report to note_call, which counts once the first watch has been constructed. A watch
 * remembers its thread's totals and later subtracts them, so it must be read on the thread that
 * made it.
 */
#include "tests/support/HeapWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
thread_local std::size_t call_count = 0;
thread_local std::size_t byte_count = 0;

/// Keeps the counters out of the way of processes that never look at them.
std::atomic<bool> watching = false;

void note_call(std::size_t bytes) noexcept
{
    if (watching.load(std::memory_order_relaxed))
    {
        ++call_count;
        byte_count += bytes;
    }
}

void note_release(const volatile void* memory) noexcept
{
    // Releasing null does nothing and is not counted. A real release is one call of zero bytes.
    if (memory != nullptr)
        note_call(0);
}
} // namespace

// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming): the run-time libraries fix these names.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, std::size_t),
                                                         void (*)(const volatile void*));

[[maybe_unused]] static const int hooks_installed = __sanitizer_install_malloc_and_free_hooks(
    [](const volatile void*, std::size_t bytes) { note_call(bytes); }, note_release);
#elif defined(_WIN32)
void* operator new(std::size_t bytes)
{
    note_call(bytes);
    // A request for zero bytes still needs a pointer that is not null, which malloc(0) does not
    // promise.
    if (auto* memory = std::malloc(bytes > 0 ? bytes : 1))
        return memory;
    throw std::bad_alloc {};
}

void operator delete(void* memory) noexcept
{
    note_release(memory);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}
#else
extern "C"
{
    // The replacements forward to these, since calling malloc by its plain name would lead back
    // into themselves.
    void* __libc_malloc(std::size_t);
    void* __libc_calloc(std::size_t, std::size_t);
    void* __libc_realloc(void*, std::size_t);
    void* __libc_memalign(std::size_t, std::size_t);
    void __libc_free(void*);

#pragma GCC visibility push(default)
    void* malloc(std::size_t bytes) noexcept
    {
        note_call(bytes);
        return __libc_malloc(bytes);
    }

    void* calloc(std::size_t count, std::size_t bytes) noexcept
    {
        note_call(count * bytes);
        return __libc_calloc(count, bytes);
    }

    void* realloc(void* memory, std::size_t bytes) noexcept
    {
        // Counts the whole new size, not the growth: 100 bytes allocated and then resized to 150
        // make two calls and 250 bytes.
        note_call(bytes);
        return __libc_realloc(memory, bytes);
    }

    void* aligned_alloc(std::size_t alignment, std::size_t bytes) noexcept
    {
        note_call(bytes);
        return __libc_memalign(alignment, bytes);
    }

    void free(void* memory) noexcept
    {
        note_release(memory);
        __libc_free(memory);
    }
#pragma GCC visibility pop
}
#endif
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

namespace zelk::test
{
HeapWatch::HeapWatch() noexcept : _calls_before(call_count), _bytes_before(byte_count)
{
    // Nothing switches this off again, so watches may overlap or nest.
    watching.store(true, std::memory_order_relaxed);
}

std::size_t HeapWatch::calls() const noexcept
{
    return call_count - _calls_before;
}

std::size_t HeapWatch::bytes_allocated() const noexcept
{
    return byte_count - _bytes_before;
}
} // namespace zelk::test
