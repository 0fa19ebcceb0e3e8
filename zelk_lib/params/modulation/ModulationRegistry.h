#pragma once

#include "zelk_lib/core/Signal.h"
#include "zelk_lib/state/StateListener.h"

#include <functional>
#include <memory>
#include <vector>

namespace zelk
{
class LockWithCounter;
class ModulationDepthParam;
struct IModSys;
struct ModValueOffsetComputer;

/// Which source modulates which parameter, and how deeply: the part "MODS" of the state, with one child per routing.
/// Add it to the state after the parts that hold sources and parameters. Message thread only.
class ModulationRegistry final : public StatePart
{
public:
    using RepairHook = std::function<void(ModulationRegistry&, juce::ValueTree loaded)>;

    ModulationRegistry(std::shared_ptr<LockWithCounter> lock, juce::UndoManager* undo_manager,
                       std::shared_ptr<IModSys> mod_sys);
    ~ModulationRegistry() override;

    void add_repair_hook(RepairHook hook) { _repair_hooks.push_back(std::move(hook)); }

    void remove_modulations_to(const juce::String& param_id);

    /// Routings whose source does not exist are logged and left out.
    [[nodiscard]] std::shared_ptr<const ModValueOffsetComputer>
    create_mod_value_offset_computer(const juce::String& dest_id) const;

    [[nodiscard]] juce::ValueTree get_state_tree() const override { return _tree; }

    /// Drops the routings to parameters that do not exist, then calls the hooks.
    bool repair_state(juce::ValueTree loaded) override;

    void on_child_added(juce::ValueTree& parent, juce::ValueTree& child) override;
    void on_child_removed(juce::ValueTree& parent, juce::ValueTree& child, int former_index) override;

    /// Both carry the id of the source and that of the destination.
    Signal<juce::String, juce::String> _on_modulation_added { "ModulationRegistry::_on_modulation_added" };
    Signal<juce::String, juce::String> _on_modulation_removed { "ModulationRegistry::_on_modulation_removed" };

private:
    struct Modulation
    {
        juce::String src_id;
        juce::String dest_id;
        std::shared_ptr<ModulationDepthParam> depth;
    };

    void _forget(const juce::String& src_id, const juce::String& dest_id);

    const std::shared_ptr<LockWithCounter> _lock;
    juce::UndoManager* const _undo_manager;
    const std::shared_ptr<IModSys> _mod_sys;

    juce::ValueTree _tree;
    std::vector<Modulation> _modulations; ///< At most one per pair of source and destination.
    std::vector<RepairHook> _repair_hooks;
};
} // namespace zelk
