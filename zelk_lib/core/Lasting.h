#pragma once

#include <atomic>
#include <cstddef>
#include <new>
#include <utility>

namespace zelk
{
/// Held by every plug-in instance for its whole life. A host whose application object is static ends its instances
/// only after the library's exit handlers ran, and what their ends reach must still be there then: see `Lasting`.
class LastingHold
{
public:
    LastingHold() noexcept { ++_holds; }
    ~LastingHold() { --_holds; }
    LastingHold(const LastingHold&) = delete;
    LastingHold& operator=(const LastingHold&) = delete;

    /// Whether an instance is alive. Any thread.
    [[nodiscard]] static bool any() noexcept { return _holds.load() > 0; }

private:
    // Constant-initialised and trivially destroyed, so that it still answers after the library's statics ended.
    static inline std::atomic<int> _holds = 0;
};

/// A process-wide object that an instance's end may reach, to be held as a function-local static in place of the
/// object itself. It ends with the library's statics while no instance is alive, and otherwise never: the process
/// that is ending takes back what it holds.
template <typename T>
class Lasting
{
public:
    template <typename... Args>
    explicit Lasting(Args&&... args)
    {
        new (_storage) T(std::forward<Args>(args)...);
    }

    ~Lasting()
    {
        if (!LastingHold::any())
            get().~T();
    }

    Lasting(const Lasting&) = delete;
    Lasting& operator=(const Lasting&) = delete;

    [[nodiscard]] T& get() noexcept { return *std::launder(reinterpret_cast<T*>(_storage)); }

private:
    alignas(T) std::byte _storage[sizeof(T)];
};
} // namespace zelk
