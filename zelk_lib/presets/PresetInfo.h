#pragma once

#include <juce_core/juce_core.h>

#include <memory>

namespace zelk
{
/// Where a preset file lies among the preset roots.
struct PresetMetaRecord
{
    /// The key of the root that holds the file at any depth; empty outside every root.
    juce::String root;
    /// The pack folder for a preset below "PACKS", else the root key itself; empty outside every root.
    juce::String pack;
    /// The folders between the root (or pack folder) and the file, outermost first.
    juce::StringArray subfolders;
    /// The legal file name without extension, in upper case.
    juce::String name;
};

/// A shared, immutable description of one preset file. Copies share the record; any thread may read it.
struct PresetInfo
{
    struct Info
    {
        /// Never empty for a preset; an empty name marks the absence of one.
        juce::String name;
        juce::String author;
        /// "USER", "FACTORY", the pack folder's name, or "PACKS" for a file directly in the packs folder.
        juce::String pack;
        /// The outermost folder below the root or pack folder, else "<NO SUBDIRS>".
        juce::String subfolder;
        juce::String notes;
        juce::File file;
        /// The preset key, under which collections store the preset.
        juce::String key;
        juce::StringArray tags;
    };

    /// The empty record.
    PresetInfo();

    /// Takes the texts as they are; the caller upper-cases them. The key is derived from the file.
    PresetInfo(juce::String name, const juce::File& file, juce::String pack, juce::String subfolder,
               juce::String author, juce::String notes, juce::StringArray tags);

    /// Takes a complete record, key included.
    explicit PresetInfo(Info record);

    [[nodiscard]] bool is_preset() const noexcept { return info->name.isNotEmpty(); }

    /// "USER - PADS:   WARM PAD.vusk (by ANN)"
    [[nodiscard]] juce::String get_description() const;

    /// Texts and key exactly, the paths as `platform::same_path` compares them, the tags in order.
    [[nodiscard]] bool operator==(const PresetInfo& other) const;

    [[nodiscard]] static PresetMetaRecord classify_path(const juce::File& file);
    [[nodiscard]] static PresetMetaRecord get_path_info(const juce::File& file);

    /// Root key, pack (below "PACKS" only), sub-folders, each followed by ":", then the upper-case name with the
    /// extension as on disk: "USER:Bass:Deep:MY SOUND.vusk". The full path for a file outside every root.
    /// A stored format: it must not change between versions or platforms.
    [[nodiscard]] static juce::String get_collection_key(const juce::File& file);
    [[nodiscard]] static juce::String get_collection_key(const PresetMetaRecord& record, const juce::File& file);

    std::shared_ptr<const Info> info;
};

/// The record of a preset file, or the empty record for anything that is not a valid preset of this product (logged).
/// Metadata comes from the start of the file when all of it is there; otherwise the whole file is checked.
[[nodiscard]] PresetInfo read_preset_metadata(const juce::File& file);

/// The same for a file that a listing has just found, which saves asking the disk whether it exists.
[[nodiscard]] PresetInfo read_listed_preset_metadata(const juce::File& file);

/// The first record whose file has the path (`platform::same_path`); -1 when there is none.
[[nodiscard]] int index_of_preset_file(const juce::Array<PresetInfo>& list, const juce::String& path);

[[nodiscard]] juce::StringArray var_to_string_array(const juce::var& value);
[[nodiscard]] juce::var string_array_to_var(const juce::StringArray& list);
/// "{ a, b }"
[[nodiscard]] juce::String string_array_to_text(const juce::StringArray& list);
} // namespace zelk
