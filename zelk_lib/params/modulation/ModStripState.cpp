/*
 * Repairs the loaded list of modulation sources and keeps the selected id pointing at one of them
 * as children come and go. The kinds are looked up through the hub, so the source registry has to
 * be entered there before a state with sources is repaired.
 */
#include "zelk_lib/params/modulation/ModStripState.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/params/modulation/IModSys.h"
#include "zelk_lib/params/modulation/ModSrcRegistry.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"

namespace zelk
{
ModStripState::ModStripState(std::shared_ptr<IModSys> mod_sys)
    : StripState { StateIds::mod_strip, "ModStripState" },
      _mod_sys { std::move(mod_sys) }
{
    _mod_sys->mod_strip_state = this;
}

ModStripState::~ModStripState()
{
    _mod_sys->mod_strip_state = nullptr;
}

bool ModStripState::repair_state(juce::ValueTree loaded)
{
    if (!loaded.hasType(StateIds::mod_strip))
        return false;

    // The hooks come first, so they can still alter a node before its kind is checked and its
    // defaults are merged.
    for (const auto& hook : _repair_hooks)
        hook(*this, loaded);

    for (const auto& source : get_children(loaded))
    {
        if (!_mod_sys->mod_src_registry->apply_defaults(source))
        {
            log_static_error("Removed unknown mod source: " + source.getType().toString());
            loaded.removeChild(source, nullptr);
        }
    }
    return true;
}

void ModStripState::on_child_added(juce::ValueTree& parent, juce::ValueTree& child)
{
    StripState::on_child_added(parent, child);

    // Nodes added deeper inside a source do not change the selection.
    if (child.getParent() == get_state_tree())
        _selected_mod_src_uuid.set(get_object_id(child));
}

void ModStripState::on_child_removed(juce::ValueTree& parent, juce::ValueTree& child, int former_index)
{
    // The selection moves on before the base class handles the removal.
    if (parent == get_state_tree() && get_object_id(child) == _selected_mod_src_uuid.get())
    {
        // The child has already left `parent`. If it was the only one, the index is -1, the tree
        // invalid, and the selection `no_source`.
        const auto last = parent.getChild(parent.getNumChildren() - 1);
        _selected_mod_src_uuid.set(last.isValid() ? get_object_id(last) : no_source);
    }

    StripState::on_child_removed(parent, child, former_index);
}
} // namespace zelk
