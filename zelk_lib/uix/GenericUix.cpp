/*
 * The handlers here mostly set small fields that the UI timer acts on. Pressing the dice sets
 * dice_held, and on_ui_timer then calls randomize at a fixed pace until the hold ends. The tooltip
 * toggle stores its setting, and the timer keeps reading that setting back into the button, so a
 * change made elsewhere shows up too. panic goes straight to the model.
 */
#include "zelk_lib/uix/GenericUix.h"

#include "zelk_lib/core/ConfigBase.h"
#include "zelk_lib/core/ZelkUndoManager.h"
#include "zelk_lib/params/ParamRegistry.h"
#include "zelk_lib/params/PluginParam.h"
#include "zelk_lib/platform/Shell.h"
#include "zelk_lib/processor/Model.h"
#include "zelk_lib/state/SettingsKeys.h"
#include "zelk_lib/ui/widgets/MPEWidget.h"

namespace zelk
{
namespace
{
constexpr auto version_text = "1.0";
constexpr float dice_chance = 0.5f;
} // namespace

void GenericUix::init_respond_to_useractions()
{
    connect_toggle("tooltips_on",
                   [this](bool on)
                   {
                       log_static("toggle tooltips tooltips_on=" + juce::String(on ? "true" : "false"));
                       set_show_tooltips(on);
                       tooltip_resync = -1;
                   });
    connect_mouse_down("zelk_logo",
                       []
                       {
                           log_static("zelk-logo clicked");
                           platform::open_url(get_config().get_maker_url());
                       });
    if (find_widget("panic") != nullptr)
        connect_mouse_down("panic", [this] { panic(); });
    if (find_widget("dice") != nullptr)
    {
        connect_mouse_down("dice",
                           [this]
                           {
                               dice_held = true;
                               dice_repeat = 0;
                           });
        connect_mouse_up("dice", [this] { dice_held = false; });
    }
}

void GenericUix::init_display()
{
    set_label_text("version", version_text);
    connect_user_message("user_message");
}

// Both counters count ticks. From 10, tooltip_resync falls below zero on the 11th tick. A press
// sets dice_repeat to 0, so the next tick throws; from 5 it reaches 0 five ticks later, which is
// the pace of the throws.
void GenericUix::on_ui_timer()
{
    if (--tooltip_resync < 0)
    {
        set_toggle_state("tooltips_on", model->get_setting_bool(SettingsKeys::SHOW_TOOLTIPS, true));
        tooltip_resync = tooltip_resync_ticks;
    }

    // set_blocked reports an assert for a missing widget, so a product without a dice leaves here.
    if (find_widget("dice") == nullptr)
        return;
    set_blocked("dice", false);
    if (dice_held)
    {
        if (--dice_repeat < 1)
        {
            set_blocked("dice", true);
            randomize();
            dice_repeat = dice_repeat_ticks;
        }
        // Ends the hold once no button is down, even if no mouse-up reached the dice.
        if (!juce::ModifierKeys::currentModifiers.isAnyMouseButtonDown())
            dice_held = false;
    }
}

void GenericUix::panic()
{
    log_static("PANIC btn clicked");
    model->request_reset();
    if (auto* mpe = dynamic_cast<MPEWidget*>(find_widget("mpe_display")))
        mpe->reset_notes();

    // The timers may outlive the editor and the model.
    const std::weak_ptr<Model> weak_model = ui->get_model();
    for (const int delay_ms : panic_repeat_ms)
        juce::Timer::callAfterDelay(delay_ms,
                                    [weak_model]
                                    {
                                        if (const auto target = weak_model.lock())
                                            target->request_reset();
                                    });
}

// A modifier wins over the right button: Shift with a right click gives 0.1, not 0.7. It is read
// at each throw, so a key pressed during a hold changes the next one.
float GenericUix::get_random_amount()
{
    if (is_modifier_down())
        return 0.1f;
    return is_right_button_down() ? 0.7f : 0.3f;
}

void GenericUix::randomize()
{
    begin_undo_transaction("Randomize preset parameters");
    const float amount = get_random_amount();
    auto& random = juce::Random::getSystemRandom();
    const auto& registry = *model->get_param_registry();
    // About half of the parameters outside skip_ids change in one throw.
    for (const auto& id : registry.get_param_ids())
        if (const auto param = registry.get_param(id);
            param != nullptr && !skip_ids.contains(id) && random.nextFloat() < dice_chance)
            param->randomize_param_values(amount, random);
    ui->get_undo_manager().end_transaction();
}
} // namespace zelk
