#pragma once

#include "zelk_lib/params/ValueTreeParameter.h"

namespace zelk
{
/// The depth of one modulation, from -1 to 1. A new one starts at 0.
class ModulationDepthParam final : public ValueTreeParameter
{
public:
    ModulationDepthParam(const juce::ValueTree& tree, juce::UndoManager* undo_manager, const juce::String& name)
        : ValueTreeParameter { tree, { -1.0f, 1.0f }, 0.5f, undo_manager, name }
    {
        undo_name = "Change ModDepth " + name;
    }

    /// The bottom of the range, not the depth that a new modulation has.
    [[nodiscard]] float get_default01() const noexcept override { return 0.0f; }
};
} // namespace zelk
