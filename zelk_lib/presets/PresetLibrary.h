#pragma once

#include "zelk_lib/presets/PresetBrowser.h"
#include "zelk_lib/presets/PresetCollectionGroup.h"
#include "zelk_lib/presets/TagGroups.h"

#include <atomic>
#include <memory>

namespace zelk
{
/// The preset library of one plug-in instance, as its model holds it.
struct PresetLibrary
{
    std::shared_ptr<TagGroups> tag_groups;
    std::shared_ptr<PresetCollectionGroup> collections;
    std::shared_ptr<PresetBrowser> browser;
};

/// The product's library: tag groups "TYPE" and "CHARACTER"; the collections with the favourites; a browser with the
/// slots "PACK", "TYPE", "CHARACTER" and "AUTHOR" that shows the user and factory presets until a pack is chosen.
/// The stop flag ends the watching of folders, and must outlive the library.
[[nodiscard]] PresetLibrary make_preset_library(const std::atomic<bool>* stop_flag,
                                                FolderObserver::Rest rest = FolderObserver::default_rest);
} // namespace zelk
