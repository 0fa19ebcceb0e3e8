#include "zelk_lib/ui/widgets/UserMessageWidget.h"

namespace zelk
{
void UserMessageWidget::connect_to(UserMessage& messages)
{
    messages._on_message.connect(this, &UserMessageWidget::on_message);
}

// A signal hands its arguments to a member function by value.
void UserMessageWidget::on_message(UserMessage::Msg message) // NOLINT(performance-unnecessary-value-param)
{
    set_text_colour(message.is_error ? _warning_clr : _info_clr);
    set_text(message.text);
}
} // namespace zelk
