#pragma once

#include "zelk_lib/core/SpinLockedPtr.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/state/StateListener.h"

#include <map>
#include <memory>
#include <vector>

namespace zelk
{
class HostParameter;
class ZelkUndoManager;
struct IModSys;

/// Finds every parameter of an instance: the host's by their ids, and the "DYN_PARAM" nodes of the state, which it
/// follows as a listener, by their object ids.
///
/// Changed on the message thread; readers on any thread see an immutable snapshot. Audio code looks its parameters
/// up once and keeps them. They must not be used once the registry is gone.
class ParamRegistry final : public StateListener, public juce::Timer
{
public:
    using ParamList = std::vector<std::shared_ptr<PluginParam>>;

    /// The parameter state must have been built from the same table; both outlive the registry.
    ParamRegistry(juce::AudioProcessorValueTreeState& param_state, ZelkUndoManager* undo_manager, int num_voices,
                  std::shared_ptr<IModSys> mod_sys, const ParamTable& table = get_param_descriptions());
    ~ParamRegistry() override;

    /// Null when there is none.
    [[nodiscard]] std::shared_ptr<PluginParam> get_param(const juce::String& id) const;
    [[nodiscard]] bool has_param(const juce::String& id) const { return get_param(id) != nullptr; }

    /// The parameter of this id, or else that of the tree's "DYN_PARAM" child of this type id.
    [[nodiscard]] std::shared_ptr<PluginParam> find_param(const juce::ValueTree& tree, const juce::String& id) const;

    /// The ids of host parameters, sorted.
    [[nodiscard]] juce::StringArray get_param_ids() const;
    [[nodiscard]] juce::StringArray get_param_ids_of_section(const juce::String& section) const;
    [[nodiscard]] int count_host_params() const noexcept { return static_cast<int>(_host_params.size()); }

    /// The plain default, or 0 when there is no such parameter.
    [[nodiscard]] double get_default_value(const juce::String& id) const;

    [[nodiscard]] const juce::StringArray& get_sections() const noexcept { return _sections; }
    void reset_section_to_default(const juce::String& section);

    [[nodiscard]] ZelkUndoManager* get_undo_manager() const noexcept { return _undo_manager; }

    /// The parameters whose offsets a product with modulation has to update in every block.
    [[nodiscard]] std::shared_ptr<const ParamList> get_modulated_params() const { return _modulated.get(); }
    void add_modulated_param(const std::shared_ptr<PluginParam>& param);

    /// Updates the parameter's offsets, and takes it off the list when nothing modulates it any more.
    void update_modulated_param(const std::shared_ptr<PluginParam>& param);

    void on_child_added(juce::ValueTree& parent, juce::ValueTree& child) override;
    void on_child_removed(juce::ValueTree& parent, juce::ValueTree& child, int former_index) override;

    /// Announces what the host has changed on other threads.
    void timerCallback() override;

private:
    using KeyMap = std::map<juce::String, std::shared_ptr<PluginParam>>;

    void _add_param_trees(const juce::ValueTree& tree, KeyMap& params) const;
    static void _remove_param_trees(const juce::ValueTree& tree, KeyMap& params);

    const std::shared_ptr<IModSys> _mod_sys;
    const ParamTable& _table;
    ZelkUndoManager* const _undo_manager;
    const int _num_voices;

    std::vector<std::shared_ptr<HostParameter>> _host_params;
    juce::StringArray _sections;
    SpinLockedPtr<const KeyMap> _params;
    SpinLockedPtr<const ParamList> _modulated;
};
} // namespace zelk
