#pragma once

#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/SpinLockedPtr.h"
#include "zelk_lib/params/blocks/FxSequence.h"

#include <atomic>
#include <memory>

namespace zelk
{
class BlockBase;
class BlockStripState;
class PluginParam;

/// Mirrors a block strip into the sequence of blocks that the audio side processes. The strip's children name the
/// blocks by instance id among those that the chain has available. Message thread, but for `get_sequence`.
class BlockChain : public Receiver
{
public:
    /// Follows the strip's inserts, removals and moves. The strip must outlive the chain.
    BlockChain(BlockStripState& strip, std::shared_ptr<PluginParam> on_param);
    ~BlockChain() override;

    /// A block that the strip may name from now on.
    void add_available_block(std::shared_ptr<BlockBase> block);

    /// Null when no available block has that instance id.
    [[nodiscard]] BlockBase* find_block(const juce::String& instance_id) const;

    void insert_block(const juce::String& instance_id, int position);
    void remove_block(int position);
    void move_block(int from, int to);

    /// Any thread. The sequence stays valid for as long as it is held.
    [[nodiscard]] std::shared_ptr<const FxSequence> get_sequence() const { return _sequence.get(); }

    /// The switch of the whole chain, or null.
    [[nodiscard]] const std::shared_ptr<PluginParam>& get_on_param() const noexcept { return _on_param; }

    /// Set to `change_blocks` by every edit that changes what is heard; the processing counts it down.
    [[nodiscard]] int get_change_counter() const noexcept { return _change_counter.load(); }
    void count_down_change() noexcept
    {
        for (int count = _change_counter.load(); count > 0 && !_change_counter.compare_exchange_weak(count, count - 1);)
            ;
    }

    static constexpr int change_blocks = 16;

private:
    void _publish(FxSequence sequence) { _sequence.set(std::make_shared<const FxSequence>(std::move(sequence))); }

    juce::Array<std::shared_ptr<BlockBase>> _available;
    SpinLockedPtr<const FxSequence> _sequence { std::make_shared<const FxSequence>() };
    std::shared_ptr<PluginParam> _on_param;
    std::atomic<int> _change_counter { 0 };
};
} // namespace zelk
