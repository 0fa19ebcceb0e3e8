#pragma once

#include "zelk_lib/core/MessageThread.h"
#include "zelk_lib/core/Receiver.h"

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace zelk
{
enum class BailoutState
{
    /// The emission ran to its end.
    no_bailout,
    /// A slot destroyed the signal, or the emission was only posted: touch nothing of the signal's owner.
    bailout
};

/// A synchronous notification to any number of receivers, in the order in which they connected.
///
/// A connection ends when either side is destroyed. A slot may connect further slots (they run from the next
/// emission on) and may destroy any receiver, its own included, or the signal. An emission from inside one of the
/// signal's own slots is dropped.
///
/// Message thread only, except for `emit_async`. Emitting allocates, so no signal belongs on the audio thread.
template <typename... Args>
class Signal : public Linkable
{
public:
    using Function = std::function<void(Args...)>;

    Signal() : Signal("w/o debug name") {}

    /// The name is for the debugger, by convention "Class::member".
    explicit Signal(juce::String debug_name) : _debug_name(std::move(debug_name))
    {
        _on_unlink = [this](Linkable* partner) { _drop_slots_of(partner); };
    }

    ~Signal() override
    {
        _lifetime.reset();
        _unlink_all();
    }

    void connect(Receiver* receiver, Function function)
    {
        _slots.push_back(std::make_shared<Slot>(Slot { std::move(function), receiver }));
        link(receiver, this);
    }

    template <std::derived_from<Receiver> Object, typename Class>
    void connect(Object* object, void (Class::*member)(Args...))
    {
        connect(object, std::bind_front(member, object));
    }

    /// Connects a function that always runs on the message thread, whichever thread emits.
    void connect_async(Receiver* receiver, Function function)
    {
        connect(receiver,
                [call = weakly(receiver, std::move(function))](Args... args)
                {
                    if (on_message_thread())
                        call(args...);
                    else
                        juce::MessageManager::callAsync([call, args...]() mutable { call(args...); });
                });
    }

    template <std::derived_from<Receiver> Object, typename Class>
    void connect_async(Object* object, void (Class::*member)(Args...))
    {
        connect_async(object, std::bind_front(member, object));
    }

    BailoutState emit(Args... args)
    {
        if (_emitting || _slots.empty())
            return BailoutState::no_bailout;

        // The copy keeps each slot alive until it has returned, whatever it destroys.
        const auto slots = _slots;
        const std::weak_ptr lifetime = _lifetime;

        _emitting = true;
        for (const auto& slot : slots)
        {
            if (slot->owner != nullptr)
                slot->fn(args...);
            if (lifetime.expired())
                return BailoutState::bailout;
        }
        _emitting = false;
        return BailoutState::no_bailout;
    }

    /// Emits on the message thread: at once when called there, otherwise later with copies of the arguments,
    /// unless the signal is gone by then.
    BailoutState emit_async(Args... args)
    {
        if (on_message_thread())
            return emit(args...);

        juce::MessageManager::callAsync(
            [this, lifetime = std::weak_ptr(_lifetime), args...]() mutable
            {
                if (!lifetime.expired())
                    emit(args...);
            });
        return BailoutState::bailout;
    }

    [[nodiscard]] const juce::String& get_debug_name() const noexcept { return _debug_name; }
    void set_debug_name(juce::String name) { _debug_name = std::move(name); }

private:
    struct Slot
    {
        Function fn;
        /// Null once disconnected, which a running emission sees in its copy of the list.
        Linkable* owner;
    };

    struct Lifetime
    {
    };

    void _drop_slots_of(const Linkable* owner)
    {
        // What a slot captured is destroyed only when the list is whole again: a destructor may come back here.
        const auto old_slots = _slots;
        for (const auto& slot : old_slots)
            if (slot->owner == owner)
                slot->owner = nullptr;
        std::erase_if(_slots, [](const auto& slot) { return slot->owner == nullptr; });
    }

    juce::String _debug_name;
    std::vector<std::shared_ptr<Slot>> _slots;
    std::shared_ptr<Lifetime> _lifetime = std::make_shared<Lifetime>();
    bool _emitting = false;
};
} // namespace zelk
