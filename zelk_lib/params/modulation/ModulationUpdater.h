#pragma once

#include "zelk_lib/core/Receiver.h"

#include <juce_core/juce_core.h>

#include <memory>

namespace zelk
{
struct IModSys;

/// Hands each parameter its modulations whenever a routing to it comes or goes. Message thread only.
class ModulationUpdater final : public Receiver
{
public:
    /// The hub must know the modulation registry already.
    explicit ModulationUpdater(std::shared_ptr<IModSys> mod_sys);
    ~ModulationUpdater() override;

private:
    void on_modulation_added(const juce::String& dest_id);
    void on_modulation_removed(const juce::String& dest_id);

    const std::shared_ptr<IModSys> _mod_sys;
};
} // namespace zelk
