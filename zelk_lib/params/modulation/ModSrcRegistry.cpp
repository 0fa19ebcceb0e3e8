/*
 * Maps the type name of a state node to a record that can build the live source and fill in the
 * node's defaults. Lookups return a copy of the record, and an unknown name shows as an empty one.
 */
#include "zelk_lib/params/modulation/ModSrcRegistry.h"

#include "zelk_lib/params/modulation/IModSrc.h"
#include "zelk_lib/params/modulation/IModSys.h"
#include "zelk_lib/state/StateTree.h"

namespace zelk
{
ModSrcRegistry::ModSrcRegistry(std::shared_ptr<IModSys> mod_sys) : _mod_sys { std::move(mod_sys) }
{
    _mod_sys->mod_src_registry = this;
}

ModSrcRegistry::~ModSrcRegistry()
{
    _mod_sys->mod_src_registry = nullptr;
}

ModSrcRegistry::Kind ModSrcRegistry::get_kind(const juce::String& name) const
{
    const auto found = _kinds.find(name);
    return found != _kinds.end() ? found->second : Kind();
}

std::shared_ptr<IModSrc> ModSrcRegistry::create_mod_src(const juce::ValueTree& tree, Synth* synth) const
{
    const auto factory = get_kind(tree.getType().toString()).factory;
    // An unknown kind has an empty factory, and calling that would throw. A factory may also
    // return null, hence the second test.
    std::shared_ptr<IModSrc> source = factory ? factory(tree, get_object_id(tree), synth) : nullptr;
    if (source != nullptr)
        source->init();

    return source;
}

bool ModSrcRegistry::apply_defaults(const juce::ValueTree& tree) const
{
    const auto name = tree.getType().toString();
    // Tested by name, since an empty record would not tell an unknown kind from one without
    // defaults.
    if (!has_kind(name))
        return false;

    merge_value_tree(tree, get_kind(name).default_tree);
    return true;
}
} // namespace zelk
