#pragma once

#include "zelk_lib/core/UserMessage.h"
#include "zelk_lib/ui/widgets/TextLabel.h"

namespace zelk
{
/// The line that shows messages to the user: information in green, warnings in red.
class UserMessageWidget : public TextLabel
{
public:
    explicit UserMessageWidget(EditorContext& editor) : TextLabel(editor) {}

    void connect_to(UserMessage& messages);
    void on_message(UserMessage::Msg message);

private:
    NamedColour _info_clr { "dialog_green" };
    NamedColour _warning_clr { "dialog_red" };
};
} // namespace zelk
