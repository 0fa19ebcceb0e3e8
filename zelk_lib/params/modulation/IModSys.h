#pragma once

#include <vector>

namespace zelk
{
class ModSrcProvider;
class ModSrcRegistry;
class ModStripState;
class ModulationRegistry;
class ModulationUpdater;
class ParamRegistry;
struct Voice;

/// The hub through which the components of the modulation layer find each other.
/// Each enters itself when it is built and leaves when it is destroyed.
struct IModSys
{
    ModSrcRegistry* mod_src_registry = nullptr;
    ModulationRegistry* modulation_registry = nullptr;
    ModSrcProvider* mod_src_provider = nullptr;
    ModStripState* mod_strip_state = nullptr;
    ParamRegistry* param_registry = nullptr;
    ModulationUpdater* modulation_updater = nullptr;

    /// Set by a product that has voices.
    const std::vector<const Voice*>* voices = nullptr;
};
} // namespace zelk
