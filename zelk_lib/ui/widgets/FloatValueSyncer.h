#pragma once

#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/core/Signal.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

namespace zelk
{
class FloatValue;
class ZelkUndoManager;

/// The road between a widget and a value. Changes of the value, made on any thread, come out on the message thread;
/// the user's edits go in, inside a gesture and an undo transaction. Widgets speak in the value's own units.
class FloatValueSyncer : public Receiver, private juce::AsyncUpdater
{
public:
    /// Without an undo manager, edits open no transaction.
    FloatValueSyncer(std::shared_ptr<FloatValue> value, ZelkUndoManager* undo_manager);

    /// Ends a gesture that is still open, so that the host does not stay in touch mode.
    ~FloatValueSyncer() override;

    [[nodiscard]] const std::shared_ptr<FloatValue>& get_float_value() const noexcept { return _value; }

    /// Gestures may nest; the value sees the outermost only.
    void begin_gesture();
    void end_gesture();

    /// Writes only what changes the value, so an echo makes neither an undo step nor a host notification.
    void set_value(float value);
    void set_value_with_gesture(float value);

    /// Any thread. Changes that pile up before the message thread runs are delivered as one.
    void on_value01_changed(float value01);

    Signal<float> _on_float_value_changed { "FloatValueSyncer::_on_float_value_changed" };

private:
    void handleAsyncUpdate() override;

    std::shared_ptr<FloatValue> _value;
    ZelkUndoManager* _undo_manager;
    std::atomic<float> _pending_value01 = 0.0f;
    int _open_gestures = 0;
};
} // namespace zelk
