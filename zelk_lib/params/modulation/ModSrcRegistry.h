#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>
#include <map>
#include <memory>

namespace zelk
{
class IModSrc;
struct IModSys;

/// Defined by a product whose sources need one; the library only passes it on.
class Synth;

/// The kinds of modulation source that a product offers, each named by the type of its node. Message thread only.
class ModSrcRegistry
{
public:
    struct Kind
    {
        juce::ValueTree default_tree;
        juce::String display_name;
        std::function<std::unique_ptr<IModSrc>(const juce::ValueTree& tree, const juce::String& id, Synth*)> factory;
    };

    explicit ModSrcRegistry(std::shared_ptr<IModSys> mod_sys);
    ~ModSrcRegistry();

    /// Add every kind before the first state is loaded: sources of unknown kinds are dropped from it.
    void add_kind(const juce::String& name, Kind kind) { _kinds[name] = std::move(kind); }
    [[nodiscard]] bool has_kind(const juce::String& name) const { return _kinds.contains(name); }

    /// An empty record when the kind is unknown.
    [[nodiscard]] Kind get_kind(const juce::String& name) const;

    /// Creates and initialises the source of a node; null when its kind is unknown.
    [[nodiscard]] std::shared_ptr<IModSrc> create_mod_src(const juce::ValueTree& tree, Synth* synth) const;

    /// Completes a source's node from its kind's default tree. False when the kind is unknown.
    bool apply_defaults(const juce::ValueTree& tree) const;

private:
    const std::shared_ptr<IModSys> _mod_sys;
    std::map<juce::String, Kind> _kinds;

    JUCE_DECLARE_NON_COPYABLE(ModSrcRegistry)
};
} // namespace zelk
