#pragma once

#include "zelk_lib/ui/layout/Layoutable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
class TagListWidget;

/// One row of a tag list. It hands its mouse presses to the list's row, so that the list box reports the click.
class TagListItem : public juce::Component, public Layoutable
{
public:
    using Owner = TagListWidget;

    TagListItem(EditorContext& editor, int row, TagListWidget& owner);

    void set_row(int new_row) { row = new_row; }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent& event) override;

    int row;

private:
    TagListWidget& _owner;
};
} // namespace zelk
