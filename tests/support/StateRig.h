/*
 * Wires a real `TheState` to the parameters and undo manager of its base, so that a test can store
 * a chunk, load it back and read the last message to the user from `shown_message`. Both
 * constructors end in `connect`, which runs once the members are built.
 */
#pragma once

#include "tests/support/ParamRig.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/state/TheState.h"

namespace zelk::test
{
/// A ParamRig with a state around it, to which the test adds its parts.
struct StateRig : ParamRig, Receiver
{
    explicit StateRig(const std::function<void(ParamTable&)>& define_params) : ParamRig { define_params } { connect(); }
    StateRig(std::initializer_list<ParamBuilder> params) : ParamRig { params } { connect(); }
    // Unlinks while `shown_message`, which the message handler writes to, still exists.
    ~StateRig() override { unlink_all(); }

    [[nodiscard]] juce::MemoryBlock store()
    {
        juce::MemoryBlock chunk;
        state.store_plugin_state(chunk, false);
        return chunk;
    }

    bool load(const juce::MemoryBlock& chunk)
    {
        return state.load_plugin_state(chunk.getData(), static_cast<int>(chunk.getSize()), false, {});
    }

    UserMessage user_message;
    juce::String shown_message;
    std::atomic<int> num_open_editors { 0 };
    juce::AudioParameterBool bypass { "byps", "Bypass", false };
    LoadSettling load_settling;
    std::shared_ptr<LockWithCounter> lock = std::make_shared<LockWithCounter>();
    // Stays below the members that it is built from: they must exist before it and outlive it.
    TheState state { { 0, user_message, num_open_editors, load_settling, &bypass }, lock, param_state, undo_manager };

private:
    void connect()
    {
        state.add_listener(&registry);
        user_message._on_message.connect(this,
                                         [this](const UserMessage::Msg& message) { shown_message = message.text; });
    }
};
} // namespace zelk::test
