#pragma once

#include "zelk_lib/ui/layout/Container.h"

namespace zelk
{
/// Puts its children in a column or a row. Each has a fixed length, or a share of the length by its weight; the
/// layout's background shows through the separator gaps between them.
class LinearLayout : public Container
{
public:
    void resized() override;

protected:
    enum class Axis
    {
        vertical,
        horizontal,
    };

    LinearLayout(EditorContext& editor, Axis axis);

private:
    Axis _axis;
    float _separator_line_size = -1.0f; ///< the gap, in percent of the editor's height; none unless above 0
};

/// Children from top to bottom, weighted by their H.
class V_Layout : public LinearLayout
{
public:
    explicit V_Layout(EditorContext& editor) : LinearLayout(editor, Axis::vertical) {}
};

/// Children from left to right, weighted by their W.
class H_Layout : public LinearLayout
{
public:
    explicit H_Layout(EditorContext& editor) : LinearLayout(editor, Axis::horizontal) {}
};
} // namespace zelk
