#pragma once

#include "zelk_lib/uix/UixBase.h"

namespace zelk
{
/// What most products of the library share: the tooltip switch, the maker logo, the panic button, a dice that
/// throws random values while it is held, the version label and the message line.
class GenericUix : public UixBase
{
public:
    static constexpr int tooltip_resync_ticks = 10;
    static constexpr int dice_repeat_ticks = 5;
    static constexpr int panic_repeat_ms[] = { 100, 200 };

    using UixBase::UixBase;

    void on_ui_timer() override;
    void init_respond_to_useractions() override;
    void init_display() override;

    /// Resets the effect now and twice more, so that blocks under way at the click are reset too.
    void panic();

    /// One throw of the dice: one undo step.
    void randomize();
    [[nodiscard]] static float get_random_amount();

    juce::StringArray skip_ids { "MOD" };
    int tooltip_resync = -1;
    bool dice_held = false;
    int dice_repeat = -1;
};
} // namespace zelk
