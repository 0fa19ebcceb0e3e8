#include "zelk_lib/state/TheState.h"

#include "zelk_lib/core/DebugText.h"
#include "zelk_lib/core/MessageThread.h"
#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/StateTree.h"

#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>

namespace zelk
{
namespace
{
constexpr int max_wait_for_message_thread_ms = 1000;
constexpr int pluginval_wait_ms = 1000;

/// A linear parameter this close to the loaded value is not set, which spares the host a notification.
constexpr float equal_enough01 = 0.001f;
} // namespace

void TheState::set_plugin_state(juce::ValueTree tree, const juce::String& transaction_name,
                                const juce::StringArray& ids_to_skip, bool mark_dirty)
{
    const ScopedLogTimer timer("TheState::set_plugin_state");

    // The validation host expects the state at once, and without an editor nobody is watching the tree.
    const bool may_apply_here = on_message_thread() || (_is_pluginval && _host.num_open_editors == 0);

    if (may_apply_here || !_apply_on_message_thread(tree, transaction_name, ids_to_skip, mark_dirty))
        _apply(std::move(tree), transaction_name, ids_to_skip, mark_dirty);
}

bool TheState::_apply_on_message_thread(const juce::ValueTree& tree, const juce::String& transaction_name,
                                        const juce::StringArray& ids_to_skip, bool mark_dirty)
{
    // Whoever takes the load first applies it: the message thread, or this thread once it has waited long enough.
    struct Load
    {
        std::atomic<bool> taken { false };
        juce::WaitableEvent applied;
    };
    const auto load = std::make_shared<Load>();
    const auto take_and_apply = [this, tree, transaction_name, ids_to_skip, mark_dirty, load]
    {
        if (load->taken.exchange(true))
            return;
        set_plugin_state(tree, transaction_name, ids_to_skip, mark_dirty);
        load->applied.signal();
    };

    if (!juce::MessageManager::callAsync(weakly(this, take_and_apply)))
        return false;
    if (load->applied.wait(max_wait_for_message_thread_ms))
        return true;

    // A busy message thread: without an editor nobody watches the tree, so the host's thread takes the load back and
    // applies it itself, before the host goes on as if it had been applied. With an editor the load waits for the
    // message thread, since a host that blocks it while it waits for this call would never see either finish.
    if (_host.num_open_editors == 0 && !load->taken.exchange(true))
        return false;

    // Once the message thread has begun, it finishes soon, and the host goes on only then. The wait stays bounded all
    // the same: a host that holds a lock of its own here, which the load's notifications need, must not hang forever.
    if (load->taken)
        load->applied.wait(max_wait_for_message_thread_ms);
    return true;
}

void TheState::_apply(juce::ValueTree tree, const juce::String& transaction_name, const juce::StringArray& ids_to_skip,
                      bool mark_dirty)
{
    if (_is_pluginval)
        juce::Time::waitForMillisecondCounter(juce::Time::getMillisecondCounter() + pluginval_wait_ms);

    _host.load_settling.begin();
    _load_timing.start_ms = juce::Time::currentTimeMillis();

    // A dial that moved a moment ago belongs to the sound that an undo brings back.
    _flush_params();

    _notify_listeners([](Listener& listener) { listener.on_before_state_applied(); });
    _on_before_set_state.emit();

    _undo_manager.begin_transaction(transaction_name);
    if (_take_over(_prepare_loaded_tree(std::move(tree)), ids_to_skip, mark_dirty))
    {
        _flush_params();
        _notify_changed_callback(true);

        if (!mark_dirty)
            _end_transaction(_any_property_not_updated);
    }
    _on_set_state_transaction_end.emit();
    _undo_manager.end_transaction();

    _notify_listeners([](Listener& listener) { listener.on_state_applied(); });
    _load_timing.end_ms = juce::Time::currentTimeMillis();
    _load_timing.duration_ms = _load_timing.end_ms - _load_timing.start_ms;
    _host.load_settling.end();
    _on_after_set_state.emit();
    _applying_state = false;
    _renew_parts_copy();
}

juce::ValueTree TheState::_prepare_loaded_tree(juce::ValueTree tree)
{
    if (hooks.pre_state_modifier)
    {
        log("Call pre-state-modifier");
        tree = hooks.pre_state_modifier(tree);
    }

    tree = normalise_state(tree);

    if (hooks.post_state_modifier)
    {
        log("Call post-state-modifier");
        tree = hooks.post_state_modifier(tree);
    }

    if (has_invalid_trees(tree))
        log_static(to_string(tree));

    return tree;
}

bool TheState::_take_over(const juce::ValueTree& tree, const juce::StringArray& ids_to_skip, bool mark_dirty)
{
    const std::scoped_lock lock(*_lock);
    const juce::ScopeGuard renew_parts_copy { [this] { _renew_parts_copy(); } };

    log("before copying new state");
    set_dirty(mark_dirty);
    _applying_state = true;

    for (int i = num_parts(); --i >= 0;)
        _remove_all_children(_tree.getChild(i));

    const auto loaded_parts = tree.getChildWithName(StateIds::PARTS);
    if (!loaded_parts.isValid())
    {
        log_error("can't set new plugin state - format error");
        _host.user_message.show_warning("Can't load - invalid format!");
        return false;
    }

    set_patch_name(loaded_parts[StateIds::PATCH_NAME].toString(), false);
    set_patch_filename(loaded_parts[StateIds::PATCH_FILENAME].toString(), false);
    _apply_parts(loaded_parts);
    _apply_params(tree, ids_to_skip);
    return true;
}

void TheState::_apply_parts(const juce::ValueTree& loaded_parts)
{
    _any_property_not_updated = false;

    for (int i = 0; i < num_parts(); ++i)
    {
        const auto running = _tree.getChild(i);
        const auto loaded = loaded_parts.getChildWithName(running.getType());
        auto* part = _find_part(running);
        if (!loaded.isValid() || part == nullptr)
            continue;

        _copy_part_properties(loaded, running, _default_state.getChild(i));
        if (part->repair_state(loaded))
            _append_child_copies(loaded, running);
    }
}

void TheState::_copy_part_properties(const juce::ValueTree& loaded, juce::ValueTree running,
                                     const juce::ValueTree& pristine)
{
    auto& part = *_find_part(running);
    part.on_before_part_copied(loaded, running);

    for (int i = 0; i < pristine.getNumProperties(); ++i)
    {
        const auto name = pristine.getPropertyName(i);
        if (part.may_update_property(running, name))
        {
            running.setProperty(name, loaded.getProperty(name, pristine[name]), &_undo_manager);
        }
        else
        {
            log("property not updated: " + name.toString());
            _any_property_not_updated = true;
        }
    }
}

void TheState::_apply_params(const juce::ValueTree& tree, const juce::StringArray& ids_to_skip)
{
    int num_equal = 0;

    for (const auto& child : tree)
    {
        const auto [id, value] = read_param_id_value(child);
        if (!child.hasType(StateIds::PARAM) || ids_to_skip.contains(id))
            continue;

        if (_param_state.getParameter(id) == nullptr)
            log_static_error("ignored param_id=" + id);
        else if (!set_host_param_value(id, static_cast<float>(value)))
            ++num_equal;
    }

    log_static("Ignored " + juce::String(num_equal) + " many parameters because of equal value.");
}

bool TheState::set_host_param_value(const juce::String& id, float value)
{
    auto* param = _param_state.getParameter(id);
    if (param == nullptr)
        return false;

    const float value01 = std::isfinite(value) ? param->convertTo0to1(value) : param->getDefaultValue();
    const bool is_linear = param->getNormalisableRange().skew == 1.0f;
    if (is_linear && std::abs(param->getValue() - value01) < equal_enough01)
        return false;

    param->setValueNotifyingHost(value01);
    return true;
}

void TheState::_remove_all_children(juce::ValueTree tree)
{
    for (int i = tree.getNumChildren(); --i >= 0;)
        tree.removeChild(i, &_undo_manager);
}

void TheState::_append_child_copies(const juce::ValueTree& source, juce::ValueTree target)
{
    for (const auto& child : source)
        target.appendChild(child.createCopy(), &_undo_manager);
}

void TheState::_end_transaction(bool any_not_updated)
{
    log("_any_property_not_updated 1: " + to_string(any_not_updated));

    const auto set_flag = [this, any_not_updated]
    {
        set_dirty(any_not_updated);
        log("_any_property_not_updated 2: " + to_string(any_not_updated));
    };
    juce::MessageManager::callAsync(weakly(this, set_flag));

    // Widgets and the host echo the loaded values until the load has settled. Those echoes are no changes that need
    // saving.
    const std::scoped_lock lock(*_lock);
    _dirty_after_load = any_not_updated;
    ++_pending_dirty_updates;
}

void TheState::_settle_dirty_flag()
{
    if (_pending_dirty_updates == 0)
        return;

    // An echo that has reached a parameter but not yet the tree is still one of the load's. Not under the state lock.
    _flush_params();

    // The last load to end settles all that are pending.
    const std::scoped_lock lock(*_lock);
    while (_pending_dirty_updates > 0)
    {
        const int count = --_pending_dirty_updates;
        set_dirty(_dirty_after_load);
        log_static("dirty flag counter after delay reached " + juce::String(count));
    }
}
} // namespace zelk
