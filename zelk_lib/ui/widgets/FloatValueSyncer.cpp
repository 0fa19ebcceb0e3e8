/*
 * Carries edits into a shared value and its changes back out. Edits run inside a counted gesture,
 * with the undo transaction opened before the value's gesture and closed after it. Changes are
 * stored first and then emitted by `handleAsyncUpdate`, at once on the message thread and through
 * a posted update from any other.
 */
#include "zelk_lib/ui/widgets/FloatValueSyncer.h"

#include "zelk_lib/core/MessageThread.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/params/FloatValue.h"

namespace zelk
{
FloatValueSyncer::FloatValueSyncer(std::shared_ptr<FloatValue> value, ZelkUndoManager* undo_manager)
    : _value(std::move(value)),
      _undo_manager(undo_manager)
{
    // A plain connection: the syncer makes the one hop to the message thread itself.
    _value->_on_value01_changed.connect(this, &FloatValueSyncer::on_value01_changed);
}

FloatValueSyncer::~FloatValueSyncer()
{
    // Unlinked before cancelling, so that no further change can post a new update.
    unlink_all();
    cancelPendingUpdate();

    while (_open_gestures > 0)
        end_gesture();
}

void FloatValueSyncer::begin_gesture()
{
    if (++_open_gestures > 1)
        return;

    if (_undo_manager != nullptr)
        _undo_manager->begin_transaction(_value->undo_name);

    _value->begin_gesture();
}

void FloatValueSyncer::end_gesture()
{
    // A widget that was bound in the middle of a drag reports an end without a beginning.
    if (_open_gestures == 0 || --_open_gestures > 0)
        return;

    _value->end_gesture();

    if (_undo_manager != nullptr)
        _undo_manager->end_transaction();
}

void FloatValueSyncer::set_value(float value)
{
    const auto value01 = _value->to_value01(value);

    // Compared after conversion, so two inputs that map to the same normalized value count as no
    // change.
    if (value01 != _value->get_value01())
        _value->set_value(value01);
}

void FloatValueSyncer::set_value_with_gesture(float value)
{
    begin_gesture();
    set_value(value);
    end_gesture();
}

void FloatValueSyncer::on_value01_changed(float value01)
{
    _pending_value01 = value01;

    if (on_message_thread())
    {
        // The newest value goes out right now; an update still queued would only deliver it again.
        cancelPendingUpdate();
        handleAsyncUpdate();
    }
    else
    {
        triggerAsyncUpdate();
    }
}

void FloatValueSyncer::handleAsyncUpdate()
{
    _on_float_value_changed.emit(_value->from_value01(_pending_value01));
}
} // namespace zelk
