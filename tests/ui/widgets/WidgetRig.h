#pragma once

#include "tests/support/Mouse.h"
#include "tests/support/ParamRig.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestEditor.h"
#include "zelk_lib/core/Receiver.h"
#include "zelk_lib/ui/widgets/Syncable.h"
#include "zelk_lib/ui/widgets/WidgetTypes.h"

#include <gtest/gtest.h>

namespace zelk::test
{
/// An editor whose layout lines can hold every widget type, beside a few parameters to bind them to:
/// "glitt" (0..1, with help), "steps" (0..10 in whole steps, default 0.5), "pan" (bipolar) and "lock" (a switch).
struct WidgetRig
{
    /// Builds the lines and binds every widget that names a parameter.
    void build(const juce::String& lines)
    {
        editor.build(lines, get_widget_types());
        sync_all_syncables(editor.kit, {}, params.registry);
    }

    template <typename Widget>
    Widget& get(const juce::String& id)
    {
        return editor.get<Widget>(id);
    }

    [[nodiscard]] FloatValue& value(const juce::String& id) const { return *params.param(id)->float_value; }

    TestEditor editor;
    ParamRig params { ParamBuilder("glitt", "GLITT", "Glitter").help("How much glitter"),
                      ParamBuilder("steps", "STEPS", "Steps").range(0.0f, 10.0f, 1.0f).decimals(0).default01(0.5f),
                      ParamBuilder("pan", "PAN", "Panorama").range(-1.0f, 1.0f).bipolar().default01(0.5f),
                      ParamBuilder("lock", "LOCK", "Lock") };
};

/// What reaches a value and its undo history: "[name]" for a new transaction, "(" and ")" for a gesture, "=" for each
/// write that the value announces.
struct Journal : Receiver
{
    Journal(FloatValue& value, ZelkUndoManager& undo_manager)
    {
        undo_manager._on_new_transaction.connect(this,
                                                 [this](const juce::String& name) { events.add("[" + name + "]"); });
        value._on_gesture_changed.connect(this, [this](bool starting) { events.add(starting ? "(" : ")"); });
        value._on_value01_changed.connect(this, [this](float) { events.add("="); });
    }

    juce::String take() { return std::exchange(events, {}).joinIntoString(" "); }

    juce::StringArray events;
};
} // namespace zelk::test
