#include "zelk_lib/uix/OtherUix.h"

#include "zelk_lib/core/ConfigBase.h"
#include "zelk_lib/platform/Shell.h"
#include "zelk_lib/processor/Model.h"

namespace zelk
{
namespace
{
constexpr auto wet_lock = "wet_lock";
constexpr auto wet_id = "wet";
} // namespace

void OtherUix::init_respond_to_useractions()
{
    connect_mouse_down("vusk_logo", [] { platform::open_url(get_config().get_partner_url()); });
    connect_mouse_down(wet_lock,
                       [this]
                       {
                           auto& locks = model->get_param_locks();
                           locks.set_locked(wet_lock, !locks.is_locked(wet_lock));
                           sync_wet_lock();
                       });
}

void OtherUix::sync_wet_lock()
{
    set_toggle_state(wet_lock, model->get_locked_param_ids().contains(wet_id));
}
} // namespace zelk
