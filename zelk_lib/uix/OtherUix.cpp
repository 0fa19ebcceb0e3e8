/*
 * A click flips the lock in the model, and the button is then set from the model's locked
 * parameter ids, not from the click.
 */
#include "zelk_lib/uix/OtherUix.h"

#include "zelk_lib/core/ConfigBase.h"
#include "zelk_lib/platform/Shell.h"
#include "zelk_lib/processor/Model.h"

namespace zelk
{
void OtherUix::init_respond_to_useractions()
{
    connect_mouse_down(_names.logo_id, [] { platform::open_url(get_config().get_partner_url()); });
    connect_mouse_down(_names.lock_name,
                       [this]
                       {
                           auto& locks = model->get_param_locks();
                           locks.set_locked(_names.lock_name, !locks.is_locked(_names.lock_name));
                           sync_wet_lock();
                       });
}

// Also runs on each UI tick, so a lock changed elsewhere shows up.
void OtherUix::sync_wet_lock()
{
    set_toggle_state(_names.lock_name, model->get_locked_param_ids().contains(_names.locked_param_id));
}
} // namespace zelk
