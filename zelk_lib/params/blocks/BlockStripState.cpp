/*
 * Keeps the children of a strip's state node in step with the blocks that its chain offers. A
 * loaded tree is repaired in two passes: children whose block the chain cannot find are dropped,
 * then the rest are put in rising sort order. Both passes look blocks up by instance id through
 * `_chain`, so without a chain neither changes anything. Clearing the strip takes the modulation
 * routings along.
 */
#include "zelk_lib/params/blocks/BlockStripState.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/params/blocks/BlockBase.h"
#include "zelk_lib/params/blocks/BlockChain.h"
#include "zelk_lib/params/modulation/ModulationRegistry.h"
#include "zelk_lib/state/LockWithCounter.h"

#include <mutex>

namespace zelk
{
BlockStripState::BlockStripState(const juce::Identifier& type, std::shared_ptr<LockWithCounter> lock,
                                 juce::UndoManager* undo_manager,
                                 std::shared_ptr<ModulationRegistry> modulation_registry)
    : StripState(type, "BlockStripState"),
      _on_property_changed("BlockStripState::_on_property_changed"),
      _undo_manager(undo_manager),
      _lock(std::move(lock)),
      _modulation_registry(std::move(modulation_registry))
{
}

BlockStripState::~BlockStripState()
{
    unlink_all();
}

void BlockStripState::on_property_changed(juce::ValueTree& tree, const juce::Identifier& property)
{
    // Listeners hear only of the strip's own node; a change inside a child stops here.
    if (tree == get_state_tree())
        _on_property_changed.emit(property.toString());
}

void BlockStripState::remove_all_blocks()
{
    const std::scoped_lock lock(*_lock);
    auto strip = get_state_tree();

    // The routings go first, while the children still name the blocks whose parameters are looked
    // up.
    if (_chain != nullptr && _modulation_registry != nullptr)
        for (const auto& child : strip)
            if (const auto* block = _chain->find_block(read_block_descriptor(child).instance_id))
                for (const auto& param : block->params)
                    _modulation_registry->remove_modulations_to(param->desc.id);

    strip.removeAllChildren(_undo_manager);
}

bool BlockStripState::repair_state(juce::ValueTree loaded)
{
    // `loaded` is a handle to a shared node, so the repairs below reach the caller's tree.
    if (!loaded.hasType(get_state_tree().getType()))
        return false;

    // Has to precede the sorting, where a child without a block would count as order 0.
    if (_chain != nullptr)
        _remove_unavailable(loaded);
    _restore_sort_order(loaded);
    return true;
}

int BlockStripState::_sort_order_of(const juce::ValueTree& child) const
{
    const auto* block = _chain != nullptr ? _chain->find_block(read_block_descriptor(child).instance_id) : nullptr;
    return block != nullptr ? block->descriptor.sort_order : 0;
}

void BlockStripState::_remove_unavailable(juce::ValueTree& loaded) const
{
    // Backwards, so that a removal shifts only indices already visited.
    for (int i = loaded.getNumChildren(); --i >= 0;)
        if (const auto id = read_block_descriptor(loaded.getChild(i)).instance_id; _chain->find_block(id) == nullptr)
        {
            loaded.removeChild(i, nullptr);
            log_static_error("Removed unavailable pedal: " + id);
        }
}

void BlockStripState::_restore_sort_order(juce::ValueTree& loaded) const
{
    constexpr int lowest_order = -1000000;

    juce::Array<juce::ValueTree> misplaced;
    int highest = lowest_order;
    // The highest order so far decides: in 0, 2, 1, 3 only the 1 is misplaced. Equal orders pass.
    for (const auto& child : loaded)
        if (const int order = _sort_order_of(child); order < highest)
            misplaced.add(child);
        else
            highest = order;

    // All of them leave before any returns, so the search below runs over children already in
    // order.
    for (const auto& child : misplaced)
    {
        loaded.removeChild(child, nullptr);
        log_static_error("Removed pedal with wrong sorting order: " + read_block_descriptor(child).instance_id);
    }

    for (const auto& child : misplaced)
    {
        const auto id = read_block_descriptor(child).instance_id;
        const int order = _sort_order_of(child);
        // In the example the 1 goes in front of the 2, which gives 0, 1, 2, 3.
        const auto later = std::find_if(loaded.begin(), loaded.end(),
                                        [&](const juce::ValueTree& other) { return _sort_order_of(other) >= order; });
        if (later != loaded.end())
        {
            loaded.addChild(child, loaded.indexOf(*later), nullptr);
            log_static_error("Inserted pedal with wrong sorting order: " + id);
        }
        else
        {
            loaded.appendChild(child, nullptr);
            log_static_error("Appended pedal with wrong sorting order: " + id);
        }
    }
}
} // namespace zelk
