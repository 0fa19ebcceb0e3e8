/*
 * Checks the job, reads the bundle's description, then runs a Conductor on the message loop until
 * that loop is stopped. The counts are written before any failure is thrown, so a failed run still
 * reports what it did.
 */
#include "tools/host/Abuse.h"

#include "tools/host/HostedPlugin.h"
#include "tools/host/XDisplay.h"
#include "tools/host/abuse/Conductor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>

namespace vusk_host
{
void abuse(const AbuseJob& job)
{
    // Written as a negated range so that NaN, for which every comparison is false, is refused too.
    if (!(job.seconds > 0.0 && job.seconds <= 24.0 * 3600.0))
        throw Failure { "the seconds must be more than 0, and a day at most" };
    if (job.editors_at_once < 0 || job.editors_at_once > abuse_instance_count)
        throw Failure { "the editors must be between 0 and " + juce::String(abuse_instance_count) };

    if (job.editors_at_once > 0)
    {
        if (!prepare_x_display() || juce::Desktop::getInstance().getDisplays().displays.isEmpty())
            throw Failure { "there is no display to open the editors on; try --editors 0" };
    }

    keep_editor_run_loop();
    const auto description = HostedPlugin::describe(job.bundle);
    unload_plugin_libraries(); // the run begins with the library loaded afresh, as after a reload
    {
        Conductor conductor { job, description };
        juce::MessageManager::getInstance()->runDispatchLoop();
        conductor.counts().write(std::cout);
        // The conductor's own failure goes first; samples that are not finite are reported only
        // when there is none.
        if (conductor.failure().has_value())
            throw *conductor.failure();
        if (const auto non_finite = conductor.counts().non_finite_blocks.load(); non_finite > 0)
            throw Failure { juce::String(non_finite) + " blocks held a sample that is not finite" };
    }
}
} // namespace vusk_host
