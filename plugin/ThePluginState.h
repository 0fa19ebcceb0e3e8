#pragma once

#include "zelk_lib/state/PluginStateBase.h"
#include "zelk_lib/state/StateIds.h"

namespace zelk
{
/// Vusk's own part of the state. The whole sound is in the parameters, so its node holds only an object id.
class ThePluginState final : public PluginStateBase
{
public:
    explicit ThePluginState(juce::UndoManager* undo_manager)
        : PluginStateBase { StateIds::KORB_SPECIFIC_STATE, undo_manager }
    {
    }

    bool repair_state(juce::ValueTree loaded) override { return loaded.hasType(StateIds::KORB_SPECIFIC_STATE); }
};
} // namespace zelk
