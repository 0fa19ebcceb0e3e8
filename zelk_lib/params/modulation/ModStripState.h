#pragma once

#include "zelk_lib/core/SharedProperty.h"
#include "zelk_lib/params/StripState.h"

#include <functional>
#include <memory>
#include <vector>

namespace zelk
{
struct IModSys;

/// The part "mod_strip" of the state: one child per modulation source, and one of them selected.
/// A product connects to the strip's signals to create and drop the live sources.
class ModStripState final : public StripState
{
public:
    using RepairHook = std::function<void(ModStripState&, juce::ValueTree loaded)>;

    /// The selected id of an empty strip.
    static constexpr auto no_source = "NOSRC";

    explicit ModStripState(std::shared_ptr<IModSys> mod_sys);
    ~ModStripState() override;

    void add_repair_hook(RepairHook hook) { _repair_hooks.push_back(std::move(hook)); }

    /// Calls the hooks, drops the sources of unknown kinds and completes the others from their kinds' defaults.
    bool repair_state(juce::ValueTree loaded) override;

    /// A new source becomes the selected one; when the selected one goes, the last of the strip does.
    void on_child_added(juce::ValueTree& parent, juce::ValueTree& child) override;
    void on_child_removed(juce::ValueTree& parent, juce::ValueTree& child, int former_index) override;

    SharedProperty<juce::String> _selected_mod_src_uuid { "ModStripState::_selected_mod_src_uuid", no_source };

private:
    const std::shared_ptr<IModSys> _mod_sys;
    std::vector<RepairHook> _repair_hooks;
};
} // namespace zelk
