/*
 * Writes the totals of a run as lines of text, with related counters sharing a line. Each counter
 * is read by itself, so the figures are sure to agree with one another only once the counting
 * threads have stopped.
 */
#include "tools/host/abuse/Counts.h"

#include <ostream>

namespace vusk_host
{
void Counts::write(std::ostream& out) const
{
    out << "instances created: " << instances_created << " (and destroyed: " << instances_destroyed << ")\n"
        << "blocks processed: " << blocks << " (" << samples << " samples)\n"
        << "automated values: " << automated_values << " (and gestures: " << automation_gestures << ")\n"
        << "state round trips: " << state_round_trips << " (and damaged states handed over: " << damaged_states << ")\n"
        << "editor opens: " << editor_opens << "\n"
        << "rate changes: " << rate_changes << ", resets: " << resets << "\n"
        << "reloads: " << reloads << "\n"
        << "blocks with a sample that is not finite: " << non_finite_blocks << "\n";
}
} // namespace vusk_host
