#pragma once

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/Signal.h"
#include "zelk_lib/state/LoadSettling.h"
#include "zelk_lib/state/LockWithCounter.h"
#include "zelk_lib/state/StateHooks.h"
#include "zelk_lib/state/StateListener.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace zelk
{
class UserMessage;
class ZelkUndoManager;

/// The whole sound of one instance as one value tree, and its way to and from presets and the host's project.
///
///     root                  the tree of the framework's parameter state
///       PARAM id value      one per host parameter, kept up to date by the framework
///       PARTS               object_id, dirty, PATCH_NAME, PATCH_FILENAME
///         ...               one node per registered part
///
/// Message thread only, except for the operations that say otherwise. The framework calls the state while it holds
/// a lock of its own, so the parameter values are never flushed into the tree under the state lock.
///
/// The tree is changed on the message thread, undo and redo included, without the state lock. A host's thread that
/// stores the state therefore never reads the tree: it takes the values from the parameters and the parts from a
/// copy that the message thread renews under the state lock after every change below "PARTS".
class TheState final : public Receiver, public Logging, private juce::ValueTree::Listener
{
public:
    using Listener = StateListener;
    using Part = StatePart;

    /// What the state needs of the processor and the model, which outlive it.
    struct Host
    {
        int instance_id;
        UserMessage& user_message;
        const std::atomic<int>& num_open_editors;

        /// Until a load has settled, its echoes do not make the sound unsaved.
        LoadSettling& load_settling;

        /// Optional. Stored in the host's project while it is on; presets neither hold nor change it.
        juce::RangedAudioParameter* bypass = nullptr;
    };

    /// Wall-clock milliseconds of the last time that a state was applied.
    struct LoadTiming
    {
        juce::int64 start_ms = -1;
        juce::int64 end_ms = -1;
        juce::int64 duration_ms = -1;
    };

    TheState(const Host& host, std::shared_ptr<LockWithCounter> lock, juce::AudioProcessorValueTreeState& param_state,
             ZelkUndoManager& undo_manager);
    ~TheState() override;

    /// A listener that is destroyed before the state takes itself off the list.
    void add_listener(Listener* listener);

    /// The part's node must hold its defaults now: a loaded state may set exactly the properties that it has here.
    void add_part(Part* part);
    [[nodiscard]] int num_parts() const { return _tree.getNumChildren(); }

    /// Whether the sound has changed since it was last loaded or saved.
    [[nodiscard]] bool is_dirty() const;
    void set_dirty(bool dirty);

    [[nodiscard]] juce::String get_patch_name() const;

    /// Returns the name as stored, which is one that a file may have.
    juce::String set_patch_name(const juce::String& name, bool as_transaction = true);

    /// The path of the preset that the sound came from; empty when it came from the host.
    [[nodiscard]] juce::String get_patch_filename() const;
    void set_patch_filename(const juce::String& path, bool remember);

    /// The preset that the sound came from has moved to `to`: the sound takes the new file and its name, and stays as
    /// changed or unchanged as it was. Nothing happens when the sound came from elsewhere.
    void follow_move(const juce::File& from, const juce::File& to);

    /// The last file that was loaded or saved with `remember` set. Any thread.
    [[nodiscard]] juce::File get_current_file() const;
    void set_current_file(const juce::File& file);

    [[nodiscard]] LoadTiming get_load_timing() const noexcept { return _load_timing; }

    /// A deep copy of the whole tree with the parameters' present values. Any thread but the audio thread.
    [[nodiscard]] juce::ValueTree copy_state();

    /// Takes over the tree's values and part contents as one undo step; the tree itself is changed on the way.
    /// Another thread hands the tree to the message thread, without the ids to skip and without marking it dirty,
    /// and waits until it is applied, for one second at most.
    void set_plugin_state(juce::ValueTree tree, const juce::String& transaction_name,
                          const juce::StringArray& ids_to_skip, bool mark_dirty);

    /// Sets a host parameter to a plain value. False when there is no such parameter or it is close enough already.
    bool set_host_param_value(const juce::String& id, float value);

    /// Writes the host's chunk. Any thread but the audio thread.
    void store_plugin_state(juce::MemoryBlock& chunk, bool as_xml);

    /// Applies the host's chunk; an unreadable one changes nothing. Any thread but the audio thread.
    bool load_plugin_state(const void* data, int size, bool as_xml, const juce::StringArray& ids_to_skip);

    /// Saves a preset and names the sound after it. A failure is shown to the user and changes nothing.
    bool save_state_to_file(const juce::File& file, bool remember);

    /// Loads a preset; an unreadable one changes nothing.
    bool set_plugin_state_from_file(const juce::File& file, bool remember, bool as_xml,
                                    const juce::StringArray& ids_to_skip);

    /// Brings a loaded tree, perhaps one of an older version, into the shape that this instance expects.
    [[nodiscard]] juce::ValueTree normalise_state(juce::ValueTree tree);

    StateHooks hooks;

    Signal<bool> _on_unsaved_state_change { "TheState::_on_unsaved_state_change" };
    Signal<> _on_patch_name_change;
    Signal<> _on_patch_filename_change;
    Signal<juce::ValueTree> _on_tree_child_added;
    Signal<juce::ValueTree> _on_tree_child_removed;

    Signal<> _on_before_set_state;
    Signal<> _on_set_state_transaction_end; ///< What a slot changes still belongs to the load's undo step.
    Signal<> _on_after_set_state;

    Signal<> _on_before_store; ///< For a host chunk, emitted on the host's thread.
    Signal<> _on_before_save_to_file;
    Signal<juce::File> _on_saved_to_file;

private:
    // TheState.cpp: hearing the tree
    void valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded(juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved(juce::ValueTree& parent, juce::ValueTree& child, int index) override;
    void valueTreeChildOrderChanged(juce::ValueTree& parent, int old_index, int new_index) override;
    void valueTreeParentChanged(juce::ValueTree& tree) override;
    void valueTreeRedirected(juce::ValueTree& tree) override;
    void _notify_listeners(const std::function<void(Listener&)>& call);
    void _notify_listeners_of(const juce::ValueTree& tree, const std::function<void(Listener&)>& call);
    static bool _listener_wants_tree(const Listener& listener, const juce::ValueTree& tree);
    void _notify_changed_callback(bool whole_state = false) const;
    void _mark_changed();
    [[nodiscard]] bool _is_in_parts(const juce::ValueTree& tree) const;
    void _parts_changed();
    void _renew_parts_copy();
    void _flush_params();
    [[nodiscard]] Part* _find_part(const juce::ValueTree& node) const;

    // TheStateApply.cpp
    bool _apply_on_message_thread(const juce::ValueTree& tree, const juce::String& transaction_name,
                                  const juce::StringArray& ids_to_skip, bool mark_dirty);
    void _apply(juce::ValueTree tree, const juce::String& transaction_name, const juce::StringArray& ids_to_skip,
                bool mark_dirty);
    [[nodiscard]] juce::ValueTree _prepare_loaded_tree(juce::ValueTree tree);
    bool _take_over(const juce::ValueTree& tree, const juce::StringArray& ids_to_skip, bool mark_dirty);
    void _apply_parts(const juce::ValueTree& loaded_parts);
    void _copy_part_properties(const juce::ValueTree& loaded, juce::ValueTree running, const juce::ValueTree& pristine);
    void _apply_params(const juce::ValueTree& tree, const juce::StringArray& ids_to_skip);
    void _remove_all_children(juce::ValueTree tree);
    void _append_child_copies(const juce::ValueTree& source, juce::ValueTree target);
    void _end_transaction(bool any_not_updated);
    void _settle_dirty_flag();

    // TheStateStorage.cpp
    [[nodiscard]] juce::ValueTree _parse_state(const void* data, std::size_t size, bool as_xml);
    [[nodiscard]] juce::ValueTree _parse_xml_state(const void* data, std::size_t size);
    [[nodiscard]] juce::ValueTree _make_preset_tree(const juce::String& patch_name);
    void _add_host_only_nodes(juce::ValueTree& tree) const;
    void _receive_hook_nodes(juce::ValueTree& tree) const;

    // TheStateNormalise.cpp
    void _enforce_eternal_object_ids(const juce::ValueTree& tree);
    void _align_params_with_registry(juce::ValueTree& tree) const;
    static void _convert_adsr_params(const juce::ValueTree& tree);

    const Host _host;
    const std::shared_ptr<LockWithCounter> _lock;
    juce::AudioProcessorValueTreeState& _param_state;
    ZelkUndoManager& _undo_manager;
    const bool _is_pluginval;

    juce::ValueTree _tree;          ///< The "PARTS" node.
    juce::ValueTree _parts_copy;    ///< Of "PARTS", never changed but replaced, under the state lock.
    juce::ValueTree _default_state; ///< A pristine copy of every part's node.
    const juce::Identifier _root_type;
    const juce::StringArray _param_ids; ///< Of the root's "PARAM" children, in their order, which never changes.
    std::vector<Listener*> _listeners;
    std::map<juce::String, Part*> _parts;

    juce::File _current_file;
    LoadTiming _load_timing;
    bool _any_property_not_updated = false;
    bool _dirty_after_load = false;
    std::atomic<bool> _applying_state { false };
    std::atomic<int> _pending_dirty_updates { 0 };
};
} // namespace zelk
