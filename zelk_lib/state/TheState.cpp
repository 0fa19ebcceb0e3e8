/*
 * Hangs a "PARTS" node below the root of the parameter state, listens to that root and turns tree
 * callbacks into listener calls, signals and the dirty flag. A setter changes the tree, which
 * calls back here at once: a change inside the parts renews `_parts_copy`, then listeners are told
 * and `_mark_changed` sets the flag. The lock guards the setters' writes, `_parts_copy` and
 * `_current_file`. While `_applying_state` is set, neither the copy nor the flag follows single
 * changes.
 */
#include "zelk_lib/state/TheState.h"

#include "zelk_lib/core/DebugText.h"
#include "zelk_lib/core/FileNames.h"
#include "zelk_lib/core/MessageThread.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/platform/System.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"

#include <algorithm>
#include <mutex>

namespace zelk
{
namespace
{
juce::StringArray param_ids_of(const juce::ValueTree& root)
{
    juce::StringArray ids;
    for (const auto& child : root)
        if (child.hasType(StateIds::PARAM))
            ids.add(child[StateIds::id].toString());

    return ids;
}
} // namespace

TheState::TheState(const Host& host, std::shared_ptr<LockWithCounter> lock,
                   juce::AudioProcessorValueTreeState& param_state, ZelkUndoManager& undo_manager)
    : Logging { host.instance_id },
      _host { host },
      _lock { std::move(lock) },
      _param_state { param_state },
      _undo_manager { undo_manager },
      _is_pluginval { platform::host_is_pluginval() },
      _tree { create_tree_with_object_id(StateIds::PARTS) },
      _default_state { StateIds::DEFAULT_STATE },
      _root_type { param_state.state.getType() },
      _param_ids { param_ids_of(param_state.state) }
{
    // The node is filled and attached before this object starts to listen, so that its own
    // construction does not mark the state as changed.
    _tree.setProperty(StateIds::dirty, false, nullptr);
    _parts_copy = _tree.createCopy();
    _param_state.state.appendChild(_tree, nullptr);
    _param_state.state.addListener(this);
    _host.load_settling._on_settled.connect(this, [this] { _settle_dirty_flag(); });
}

TheState::~TheState()
{
    unlink_all();
    _param_state.state.removeListener(this);
}

void TheState::add_listener(Listener* listener)
{
    // The signal comes from the listener's base destructor, when its derived part is already gone.
    // The pointer may therefore be compared here, but not called.
    listener->_on_dtor.connect(this,
                               [this, listener]
                               {
                                   std::erase(_listeners, listener);
                                   std::erase_if(_parts, [&](const auto& entry) { return entry.second == listener; });
                               });
    _listeners.push_back(listener);
}

void TheState::add_part(Part* part)
{
    const auto node = part->get_state_tree();

    // Appending calls `valueTreeChildAdded`, which takes the lock again to renew the copy; this
    // relies on the lock being re-entrant. The default state gets a deep copy of the node as it is
    // now, so values added to the part later are missing from it.
    const std::scoped_lock lock(*_lock);
    _tree.appendChild(node, nullptr);
    _default_state.appendChild(node.createCopy(), nullptr);
    _parts[node.getType().toString()] = part;
    add_listener(part);
}

bool TheState::is_dirty() const
{
    return _tree[StateIds::dirty];
}

void TheState::set_dirty(bool dirty)
{
    const std::scoped_lock lock(*_lock);
    // The flag is recorded for undo, which is how an undo can bring the former one back.
    if (dirty != is_dirty())
        _tree.setProperty(StateIds::dirty, dirty, &_undo_manager);
}

juce::String TheState::get_patch_name() const
{
    return _tree.getProperty(StateIds::PATCH_NAME, FileHelper::preset_fallback_name).toString();
}

juce::String TheState::set_patch_name(const juce::String& name, bool as_transaction)
{
    auto legal_name = FileHelper::make_legal_file_name(name, FileHelper::preset_fallback_name);
    // While no name is stored, `get_patch_name` returns the fallback, so setting the fallback name
    // writes nothing and opens no transaction.
    if (legal_name == get_patch_name())
        return legal_name;

    if (as_transaction)
        _undo_manager.begin_transaction("Change patchname");
    {
        const std::scoped_lock lock(*_lock);
        // The tree calls back within this write, so `_on_patch_name_change` is emitted while the
        // lock is held. The lock is given back before the transaction ends.
        _tree.setProperty(StateIds::PATCH_NAME, legal_name, &_undo_manager);
    }
    if (as_transaction)
        _undo_manager.end_transaction();

    return legal_name;
}

juce::String TheState::get_patch_filename() const
{
    return _tree[StateIds::PATCH_FILENAME].toString();
}

void TheState::set_patch_filename(const juce::String& path, bool remember)
{
    const std::scoped_lock lock(*_lock);
    // This file is kept outside the tree: an undo restores the property below, but not
    // `_current_file`.
    if (remember)
        _current_file = juce::File::createFileWithoutCheckingPath(path);

    _tree.setProperty(StateIds::PATCH_FILENAME, path, &_undo_manager);
}

void TheState::follow_move(const juce::File& from, const juce::File& to)
{
    if (!platform::same_path(juce::File::createFileWithoutCheckingPath(get_patch_filename()), from))
        return;

    // Both setters below can mark the state as changed. If "Lead" is renamed to "Bass" while
    // nothing is unsaved, the name change sets the flag and the last line clears it again.
    const bool dirty = is_dirty();
    set_patch_name(to.getFileNameWithoutExtension(), false);
    set_patch_filename(to.getFullPathName(), platform::same_path(get_current_file(), from));
    set_dirty(dirty);
}

juce::File TheState::get_current_file() const
{
    const std::scoped_lock lock(*_lock);
    return _current_file;
}

void TheState::set_current_file(const juce::File& file)
{
    const std::scoped_lock lock(*_lock);
    _current_file = file;
}

juce::ValueTree TheState::copy_state()
{
    // A flush writes to the tree and the undo history and emits signals, none of which a host's thread may do.
    // So the values in the copy are taken from the parameters themselves.
    const bool on_tree_thread = on_message_thread();
    if (on_tree_thread)
        _flush_params();

    juce::ValueTree copy(_root_type);
    // The raw values are atomics that follow the parameters directly, so they can be read on any
    // thread and include changes not yet flushed to the tree. An id without a parameter is left
    // out.
    for (const auto& id : _param_ids)
        if (const auto* value = _param_state.getRawParameterValue(id))
            copy.appendChild(make_param_tree(id, *value), nullptr);

    const std::scoped_lock lock(*_lock);
    // Off the message thread the live tree may be changing, so the last finished copy is used. It
    // is copied once more, because a node can have only one parent and the caller gets a tree of
    // its own.
    copy.appendChild(on_tree_thread ? _tree.createCopy() : _parts_copy.createCopy(), nullptr);
    return copy;
}

bool TheState::_is_in_parts(const juce::ValueTree& tree) const
{
    // `isAChildOf` is true at any depth. The "PARAM" nodes beside "PARTS" are outside, so moving a
    // parameter does not renew the copy.
    return tree == _tree || tree.isAChildOf(_tree);
}

void TheState::_parts_changed()
{
    // A load changes the parts node by node; it renews the copy once, before it lets go of the state lock.
    if (!_applying_state)
        _renew_parts_copy();
}

void TheState::_renew_parts_copy()
{
    // Copying happens before the lock is taken here, so a host thread waits just for the change of
    // a handle, unless the caller holds the lock already.
    auto copy = _tree.createCopy();
    const std::scoped_lock lock(*_lock);
    _parts_copy = copy;
}

void TheState::_flush_params()
{
    // The framework offers no other way to flush at once.
    juce::ignoreUnused(_param_state.copyState());
}

TheState::Part* TheState::_find_part(const juce::ValueTree& node) const
{
    const auto found = _parts.find(node.getType().toString());
    return found != _parts.end() ? found->second : nullptr;
}

void TheState::valueTreePropertyChanged(juce::ValueTree& tree, const juce::Identifier& property)
{
    // Renewed first, so that a listener or slot called below finds the copy up to date.
    if (_is_in_parts(tree))
        _parts_changed();

    if (tree.getParent() == _tree)
        _notify_listeners_of(tree, [&](Listener& listener) { listener.on_property_changed(tree, property); });

    // Returns before `_mark_changed`: otherwise clearing the flag would set it again at once.
    if (tree == _tree && property == StateIds::dirty)
    {
        log("unsaved state property changed to " + to_string(is_dirty()));
        _on_unsaved_state_change.emit(is_dirty());
        return;
    }

    _mark_changed();

    if (tree == _tree && property == StateIds::PATCH_NAME)
        _on_patch_name_change.emit();
    else if (tree == _tree && property == StateIds::PATCH_FILENAME)
        _on_patch_filename_change.emit();
}

void TheState::valueTreeChildAdded(juce::ValueTree& parent, juce::ValueTree& child)
{
    if (_is_in_parts(parent))
        _parts_changed();

    // A new part node is no edit of the sound: `add_part` neither sets the flag nor calls the
    // listeners.
    if (parent == _tree)
        return;

    _on_tree_child_added.emit(child);
    _notify_listeners_of(parent, [&](Listener& listener) { listener.on_child_added(parent, child); });
    _mark_changed();
    _notify_changed_callback();
}

void TheState::valueTreeChildRemoved(juce::ValueTree& parent, juce::ValueTree& child, int index)
{
    if (_is_in_parts(parent))
        _parts_changed();

    _on_tree_child_removed.emit(child);
    // The child has already left the tree, so listeners are chosen by its former parent.
    _notify_listeners_of(parent, [&](Listener& listener) { listener.on_child_removed(parent, child, index); });
    _mark_changed();
    _notify_changed_callback();
}

void TheState::valueTreeChildOrderChanged(juce::ValueTree& parent, int old_index, int new_index)
{
    if (_is_in_parts(parent))
        _parts_changed();

    _mark_changed();
    _notify_listeners_of(parent,
                         [&](Listener& listener) { listener.on_child_order_changed(parent, old_index, new_index); });
}

void TheState::valueTreeParentChanged(juce::ValueTree&)
{
    _mark_changed();
}

void TheState::valueTreeRedirected(juce::ValueTree&)
{
    _mark_changed();
}

// Goes through a copy of the list and checks that each listener is still registered. If the first
// of three destroys the second, the second is skipped and the third still called; one added
// meanwhile hears the next call.
void TheState::_notify_listeners(const std::function<void(Listener&)>& call)
{
    // A listener may add or destroy others.
    for (auto* listener : std::vector(_listeners))
        if (std::ranges::find(_listeners, listener) != _listeners.end())
            call(*listener);
}

void TheState::_notify_listeners_of(const juce::ValueTree& tree, const std::function<void(Listener&)>& call)
{
    _notify_listeners(
        [&](Listener& listener)
        {
            if (_listener_wants_tree(listener, tree))
                call(listener);
        });
}

bool TheState::_listener_wants_tree(const Listener& listener, const juce::ValueTree& tree)
{
    if (listener.get_part_name().isNull())
        return true;

    // Walks up to the root, so a change deep inside a part reaches the listeners named after that
    // part.
    for (auto node = tree; node.isValid(); node = node.getParent())
        if (node.hasType(listener.get_part_name()))
            return true;

    return false;
}

void TheState::_notify_changed_callback(bool whole_state) const
{
    // Calling an empty `std::function` would throw, and the hook is optional.
    if (hooks.state_changed_callback)
        hooks.state_changed_callback(whole_state);
}

// `set_dirty` comes back as a change of the "dirty" property, which `valueTreePropertyChanged`
// finishes before it would call this again, so the two do not recurse.
void TheState::_mark_changed()
{
    // An undo or redo restores the flag by itself, and must not record anything.
    if (!_applying_state && _pending_dirty_updates == 0 && !_undo_manager.isPerformingUndoRedo())
        set_dirty(true);
}
} // namespace zelk
