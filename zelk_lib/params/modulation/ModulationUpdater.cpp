/*
 * Keeps a parameter's offset computer in step with the routings to it. A signal from the
 * modulation registry passes the destination id to a handler, which has the registry create a
 * computer for that destination, hands it to the parameter and then tells the parameter registry.
 * The source id is ignored.
 */
#include "zelk_lib/params/modulation/ModulationUpdater.h"

#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/params/modulation/IModSys.h"
#include "zelk_lib/params/modulation/ModulationRegistry.h"

namespace zelk
{
namespace
{
/// Returns the destination, or null when there is no such parameter.
std::shared_ptr<PluginParam> publish_computer(const IModSys& mod_sys, const juce::String& dest_id)
{
    auto param = mod_sys.param_registry->get_param(dest_id);
    if (param != nullptr)
        param->mod_offsets.set_computer(mod_sys.modulation_registry->create_mod_value_offset_computer(dest_id));

    return param;
}
} // namespace

ModulationUpdater::ModulationUpdater(std::shared_ptr<IModSys> mod_sys) : _mod_sys { std::move(mod_sys) }
{
    // The hub holds a bare pointer to this object, so the destructor has to clear it.
    _mod_sys->modulation_updater = this;

    auto& registry = *_mod_sys->modulation_registry;
    registry._on_modulation_added.connect(this, [this](const auto&, const auto& dest) { on_modulation_added(dest); });
    registry._on_modulation_removed.connect(this,
                                            [this](const auto&, const auto& dest) { on_modulation_removed(dest); });
}

ModulationUpdater::~ModulationUpdater()
{
    // The connected lambdas capture this, so the links are cut first.
    unlink_all();
    _mod_sys->modulation_updater = nullptr;
}

void ModulationUpdater::on_modulation_added(const juce::String& dest_id)
{
    if (const auto param = publish_computer(*_mod_sys, dest_id))
        _mod_sys->param_registry->add_modulated_param(param);
}

void ModulationUpdater::on_modulation_removed(const juce::String& dest_id)
{
    // The new computer is published before the question, so has_modulation() is asked about the
    // state after the removal.
    if (const auto param = publish_computer(*_mod_sys, dest_id); param != nullptr && !param->has_modulation())
        _mod_sys->param_registry->update_modulated_param(param);
}
} // namespace zelk
