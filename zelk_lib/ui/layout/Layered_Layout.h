#pragma once

#include "zelk_lib/ui/layout/Container.h"

namespace zelk
{
/// Children on top of each other: each is offered the whole area.
class Layered_Layout : public Container
{
public:
    explicit Layered_Layout(EditorContext& editor) : Container(editor) {}

    void resized() override;
};
} // namespace zelk
