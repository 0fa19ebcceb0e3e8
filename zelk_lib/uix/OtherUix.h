#pragma once

#include "zelk_lib/uix/UixBase.h"

namespace zelk
{
/// The product logo, which opens the partner's page, and the wet lock, which keeps the dry/wet dial through preset
/// loads. The lock lives in the settings; the button only shows it.
class OtherUix : public UixBase
{
public:
    using UixBase::UixBase;

    void on_ui_timer() override { sync_wet_lock(); }
    void init_respond_to_useractions() override;
    void init_display() override { sync_wet_lock(); }

    void sync_wet_lock();
};
} // namespace zelk
