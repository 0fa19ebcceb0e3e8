#include "tests/state/StateTestParts.h"
#include "tests/support/Messages.h"

#include <gtest/gtest.h>

#include <thread>

namespace zelk
{
// Meant for the thread sanitizer, which sees every race of these threads, whether it does harm this time or not.
TEST(StateThreads, AutomationGoesOnWhileStatesAreLoadedStoredAndUndone)
{
    constexpr int num_host_rounds = 200;

    test::PartRig rig;
    rig.num_open_editors = 1;
    rig.set("gain", 0.6f);
    const auto first_sound = rig.store();
    rig.set("gain", 0.3f);
    const auto second_sound = rig.store();

    std::atomic<bool> done { false };
    std::thread audio { [&]
                        {
                            const auto cutoff = rig.param("cutoff");
                            const auto gain = rig.param("gain");
                            for (int i = 0; !done; ++i)
                            {
                                rig.set("cutoff", 2000.0f + static_cast<float>(i % 1900) * 10.0f);
                                juce::ignoreUnused(cutoff->get_modulated_value(), gain->get_modulated_value());
                            }
                        } };

    // The host stores and loads on a thread of its own, which hands each load to the message thread.
    std::atomic<bool> host_done { false };
    std::thread host { [&]
                       {
                           for (int i = 0; i < num_host_rounds && !done; ++i)
                           {
                               juce::MemoryBlock chunk;
                               rig.state.store_plugin_state(chunk, false);
                               EXPECT_TRUE(rig.load(i % 2 == 0 ? first_sound : chunk));
                           }
                           host_done = true;
                       } };

    int tick = 0;
    const bool finished = test::pump_until(
        [&]
        {
            switch (++tick % 4)
            {
                case 0: rig.undo_manager.undo(); break;
                case 1: EXPECT_TRUE(rig.load(second_sound)); break;
                case 2: juce::ignoreUnused(rig.store(), rig.state.set_patch_name("Round " + juce::String(tick))); break;
                default: rig.undo_manager.redo(); break;
            }
            rig.registry.timerCallback();
            rig.load_settling.timerCallback();
            return host_done.load();
        });

    done = true;
    host.join();
    audio.join();
    EXPECT_TRUE(finished);

    // Whatever the order, the state ends up whole.
    EXPECT_TRUE(rig.load(first_sound));
    EXPECT_EQ(rig.value("gain"), 0.6f);
    EXPECT_EQ(rig.state.num_parts(), 1);
}
} // namespace zelk
