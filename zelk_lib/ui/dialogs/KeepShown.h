#pragma once

#include <functional>

namespace zelk
{
/// Closes a dialog while its kit is being rebuilt; afterwards lays the dialog out again and, when it was shown,
/// calls `show_again`. `was_shown` belongs to the dialog, which also receives the connections.
template <typename Dialog>
void keep_shown_across_builds(Dialog& dialog, bool& was_shown, std::function<void()> show_again)
{
    dialog.kit._on_before_build.connect(&dialog,
                                        [&dialog, &was_shown]
                                        {
                                            was_shown = dialog.is_shown();
                                            dialog.close();
                                        });
    dialog.kit._on_after_build.connect(&dialog,
                                       [&dialog, &was_shown, show_again = std::move(show_again)]
                                       {
                                           dialog.relayout();
                                           if (was_shown)
                                               show_again();
                                       });
}
} // namespace zelk
