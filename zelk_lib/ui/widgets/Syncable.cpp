/*
 * Finds the parameter that each widget's pattern names, binds the widget to it, and emits one
 * signal after the whole kit has been handled.
 */
#include "zelk_lib/ui/widgets/Syncable.h"

#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/ui/layout/Layoutable.h"
#include "zelk_lib/ui/layout/UiKit.h"

namespace zelk
{
namespace
{
/// Numbered ids come in two spellings, "lfo07_rate" and "lfo7_rate"; the first wins.
std::shared_ptr<PluginParam> find_param(const juce::String& pattern, const juce::ValueTree& tree,
                                        ParamRegistry& registry)
{
    // A tree without the property counts as index 0, so "$" becomes "00" and then "0". From 10
    // upwards both spellings are the same.
    const juce::String index(static_cast<int>(tree.getProperty(StateIds::MOD_SRC_INDEX, 0)));

    if (auto param = registry.find_param(tree, pattern.replace("$", index.paddedLeft('0', 2))))
        return param;

    return registry.find_param(tree, pattern.replace("$", index));
}
} // namespace

// The widget's Layoutable part must be constructed already, so a widget class has to list that
// base before this one.
Syncable::Syncable(Layoutable& widget)
{
    widget.add_string_param("sync_to", sync_to);
}

void sync_all_syncables(UiKit& kit, const juce::ValueTree& tree, ParamRegistry& registry)
{
    for (auto* syncable : kit.get_all<Syncable>())
    {
        if (syncable->sync_to.isEmpty())
            continue;

        if (auto param = find_param(syncable->sync_to, tree, registry))
            syncable->sync(std::move(param), registry.get_undo_manager());
    }

    kit._on_after_sync.emit();
}
} // namespace zelk
