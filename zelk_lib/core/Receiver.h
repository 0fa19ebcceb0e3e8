#pragma once

#include "zelk_lib/core/Linkable.h"

#include <juce_core/juce_core.h>

#include <utility>

namespace zelk
{
/// Base of everything that connects to signals; its connections end with it.
///
/// A derived class calls `unlink_all()` first in its destructor, so that no signal reaches it while its members are
/// being destroyed. A weak reference may be taken on any thread, but is only read on the message thread.
class Receiver : public Linkable
{
public:
    Receiver()
    {
        // Left to the first weak reference, this would be a race between two threads.
        masterReference.getSharedPointer(this);
    }

    ~Receiver() override { _unlink_all(); }

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(Receiver)
};

/// Wraps a function that will run later (menu action, dialog result, posted call) so that it does nothing once the
/// receiver is gone. Call the result on the message thread.
template <typename Function>
[[nodiscard]] auto weakly(Receiver* receiver, Function function)
{
    return [weak = juce::WeakReference<Receiver>(receiver), function = std::move(function)](auto&&... args)
    {
        if (weak != nullptr)
            function(std::forward<decltype(args)>(args)...);
    };
}
} // namespace zelk
