/*
 * Polls the file's modification time and, when it differs from the last one seen, refills the
 * shared registry and then notifies.
 */
#include "zelk_lib/ui/layout/ColourRegistryUpdater.h"

#include "zelk_lib/ui/layout/ColourRegistry.h"

namespace zelk
{
void ColourRegistryUpdater::reload()
{
    // Taken before reading, so that a write during the read shows up as a change at the next tick.
    _last_write_time = file.getLastModificationTime();

    if (const auto stream = file.existsAsFile() ? file.createInputStream() : nullptr)
    {
        ColourRegistry::instance().clear();
        ColourRegistry::instance().parse(*stream);
    }

    if (on_reloaded)
    {
        on_reloaded();
        _on_reload.emit();
    }
}

void ColourRegistryUpdater::timerCallback()
{
    if (file.getLastModificationTime() != _last_write_time)
        reload();
}
} // namespace zelk
