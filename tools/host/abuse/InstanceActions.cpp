/*
 * Carries an instance from creation to its end on the message thread. A new one is set up fully
 * before its slot takes it, and one that goes is first taken out of the slot, so that other
 * threads can no longer reach it, then loses its editor and is deleted. The actions between run as
 * callbacks through the slot, and rate changes and resets count only if the slot let them run.
 */
#include "tools/host/abuse/InstanceActions.h"

namespace vusk_host
{
InstanceActions::InstanceActions(const juce::PluginDescription& description, Slots& slots, EditorWindows& editors,
                                 juce::Random& random, Counts& counts)
    : _description { description },
      _slots { slots },
      _editors { editors },
      _random { random },
      _counts { counts }
{
}

void InstanceActions::fill_an_empty_slot()
{
    for (int index = 0; index < abuse_instance_count; ++index)
    {
        auto& slot = _slots[index];
        if (!slot.empty())
            continue;
        const auto setup = pick_setup(_random);
        auto plugin = std::make_unique<HostedPlugin>(_description, setup.sample_rate, setup.max_block_samples);
        _counts.instances_created++;
        // Set before the slot takes the instance, since audio threads may play it from then on.
        plugin->instance().setPlayHead(&slot.transport);
        slot.index = index;
        slot.take(std::move(plugin), setup);
        // One instance a call, so several empty slots fill over several ticks.
        return;
    }
}

bool InstanceActions::destroy(Slot& slot)
{
    auto plugin = slot.try_give_up();
    // Null means either an empty slot or one in use, and the caller must be able to tell them
    // apart.
    if (plugin == nullptr)
        return slot.empty();
    // An editor refers to its processor, so it has to go first.
    _editors.close(slot);
    if (_random.nextBool())
        plugin->instance().releaseResources();
    plugin.reset();
    _counts.instances_destroyed++;
    return true;
}

bool InstanceActions::destroy_all()
{
    bool all_empty = true;
    for (auto& slot : _slots)
    {
        slot.claim();
        // `destroy` stands first so that every slot is tried, even after one was busy.
        all_empty = destroy(slot) && all_empty;
    }
    return all_empty;
}

void InstanceActions::prepare(Slot& slot)
{
    const auto setup = pick_setup(_random);
    if (slot.try_while_idle(
            [&](HostedPlugin& plugin)
            {
                // Otherwise the instance is prepared again with no release in between.
                if (_random.nextBool())
                    plugin.instance().releaseResources();
                plugin.instance().setNonRealtime(now_and_then(_random, 4)); // a render, as hosts bounce
                plugin.instance().prepareToPlay(setup.sample_rate, setup.max_block_samples);
            },
            setup))
        _counts.rate_changes++;
}

void InstanceActions::reset(Slot& slot)
{
    if (slot.try_while_idle([](HostedPlugin& plugin) { plugin.instance().reset(); }))
        _counts.resets++;
}

void InstanceActions::automate(Slot& slot)
{
    slot.while_held(
        [&](HostedPlugin& plugin)
        {
            const auto& params = plugin.instance().getParameters();
            if (params.isEmpty())
                return;
            auto* param = params[_random.nextInt(params.size())];
            param->beginChangeGesture();
            // Counts down to zero inclusive, so a gesture holds one to four values.
            for (int steps = _random.nextInt(4); steps >= 0; --steps)
                param->setValueNotifyingHost(pick_value(_random));
            param->endChangeGesture();
            _counts.automation_gestures++;
        });
}
} // namespace vusk_host
