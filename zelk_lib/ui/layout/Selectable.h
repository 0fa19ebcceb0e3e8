#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace zelk
{
class SelectionGroup;

/// The mix-in of a component that can be the selected one of a SelectionGroup. Name it after the component base.
class Selectable
{
public:
    explicit Selectable(juce::Component& self) : _self(self) {}
    virtual ~Selectable();

    Selectable(const Selectable&) = delete;
    Selectable& operator=(const Selectable&) = delete;

    [[nodiscard]] bool is_selected() const noexcept;

    virtual void on_selection_changed(bool /*selected*/) {}

private:
    friend class SelectionGroup;

    juce::Component& _self;
    SelectionGroup* _group = nullptr;
};
} // namespace zelk
