#pragma once

#include "zelk_lib/ui/layout/LayoutText.h"

#include <vector>

namespace zelk
{
class Layoutable;
class LayoutReader;
class UiKit;

/// One build of one kit: turns the kit's section of the layout text into components. A faulty line is reported and
/// skipped, and the build goes on.
class LayoutBuilder
{
public:
    LayoutBuilder(const LayoutReader& reader, UiKit& kit) : _reader(reader), _kit(kit) {}

    void build(const LayoutRecords& records);

private:
    void _build_line(const LayoutRecord& record);
    bool _apply_directive(const LayoutRecord& record);
    void _open_layout(Layoutable* layout, const LayoutRecord& record, int first_param);
    void _add_widget(Layoutable* widget, const LayoutRecord& record, int first_param);
    [[nodiscard]] bool _can_place(const Layoutable& child, const LayoutRecord& record) const;

    const LayoutReader& _reader;
    UiKit& _kit;

    /// The open layouts, outermost first. Null stands for one whose line was skipped.
    std::vector<Layoutable*> _parents;
    int _layout_counter = 1;
};

/// Sets the target's geometry back to its defaults, then writes the `key=value` triples that begin at token
/// `first_param`. Quotes alone decide between a text and a number.
void apply_layout_params(Layoutable& target, const LayoutRecord& record, int first_param, int log_instance_id);
} // namespace zelk
