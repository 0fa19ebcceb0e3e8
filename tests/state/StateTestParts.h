#pragma once

#include "tests/support/StateRig.h"
#include "zelk_lib/state/PluginStateBase.h"
#include "zelk_lib/state/StateIds.h"

namespace zelk::test
{
/// A part with one property besides its id, which takes over the children of any loaded node of its type.
class ColourPart final : public PluginStateBase
{
public:
    explicit ColourPart(juce::UndoManager* undo_manager, const juce::Identifier& name = "COLOUR_PART")
        : PluginStateBase { name, undo_manager }
    {
        get_state_tree().setProperty("colour", "red", nullptr);
    }

    bool repair_state(juce::ValueTree loaded) override { return loaded.hasType(get_part_name()) && !refuse_children; }

    bool may_update_property(const juce::ValueTree&, const juce::Identifier& property) override
    {
        return property != refused_property;
    }

    bool refuse_children = false;
    juce::Identifier refused_property;
};

/// A state with two parameters, one of them skewed, and one part.
struct PartRig : StateRig
{
    PartRig()
        : StateRig {
              ParamBuilder("cutoff", "CUT", "Cutoff").range(2000.0f, 21000.0f).skew_centre(7000.0f).default01(1.0f),
              ParamBuilder("gain", "GAIN", "Gain").default01(0.25f)
          }
    {
        state.add_part(&part);

        // The framework's first flush of the parameters is no change of the sound.
        flush();
        state.set_dirty(false);
    }

    [[nodiscard]] juce::ValueTree part_node() const { return part.get_state_tree(); }

    ColourPart part { &undo_manager };
};
} // namespace zelk::test
