#pragma once

#include "zelk_lib/core/Signal.h"

#include <type_traits>

namespace juce
{
class Component;
}

namespace zelk
{
/// For a handler that emits several signals in a row: once a slot has destroyed a signal or the observed component,
/// nothing further is emitted.
class EmitGuard
{
public:
    /// The component may be null.
    explicit EmitGuard(juce::Component* observed = nullptr);

    template <typename... Args>
    BailoutState emit_checked(Signal<Args...>& signal, std::type_identity_t<Args>... args)
    {
        _bailed = _bailed || signal.emit(args...) == BailoutState::bailout || _observed_is_gone();
        return _bailed ? BailoutState::bailout : BailoutState::no_bailout;
    }

private:
    std::function<bool()> _observed_is_gone;
    bool _bailed = false;
};
} // namespace zelk
