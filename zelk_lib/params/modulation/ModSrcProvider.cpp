/*
 * Publishes the live modulation sources as an immutable list that is copied, changed and swapped
 * in as a whole. A reader that holds an old list keeps its sources alive, even after their
 * removal.
 */
#include "zelk_lib/params/modulation/ModSrcProvider.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/params/modulation/IModSrc.h"
#include "zelk_lib/params/modulation/IModSys.h"
#include "zelk_lib/params/modulation/ModulationRegistry.h"

#include <algorithm>

namespace zelk
{
ModSrcProvider::ModSrcProvider(std::shared_ptr<IModSys> mod_sys) : _mod_sys { std::move(mod_sys) }
{
    _mod_sys->mod_src_provider = this;
    // `get_mod_src` and both edits dereference the list unchecked, so an empty one has to be there
    // from the start.
    _sources.set(std::make_shared<const SourceList>());
}

ModSrcProvider::~ModSrcProvider()
{
    _mod_sys->mod_src_provider = nullptr;
}

std::shared_ptr<IModSrc> ModSrcProvider::get_mod_src(const juce::String& id) const
{
    const auto sources = _sources.get();
    if (const auto found = std::ranges::find(*sources, id, &IModSrc::id); found != sources->end())
        return *found;

    log_static_error("ModSrcProvider::get_mod_src failed to find mod_src=" + id);
    return nullptr;
}

void ModSrcProvider::add_mod_src(std::shared_ptr<IModSrc> source)
{
    source->attach(_context);

    // Copying and setting are separate steps: of two writers at once, one would lose its edit.
    auto sources = *_sources.get();
    sources.push_back(std::move(source));
    _sources.set(std::make_shared<const SourceList>(std::move(sources)));
}

void ModSrcProvider::remove_mod_src(const juce::String& id)
{
    auto sources = *_sources.get();
    const auto found = std::ranges::find(sources, id, &IModSrc::id);
    if (found == sources.end())
        return;

    // Runs before the erase, while `found` is valid and the source can still be looked up by id.
    if (auto* modulations = _mod_sys->modulation_registry)
        for (const auto& param_id : (*found)->get_param_ids())
            modulations->remove_modulations_to(param_id);

    sources.erase(found);
    _sources.set(std::make_shared<const SourceList>(std::move(sources)));
}
} // namespace zelk
