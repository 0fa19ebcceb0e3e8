/*
 * Turns a preset file into a record of its name, place and metadata, and provides lookups and
 * conversions around it. The path alone gives the name, pack, sub-folders and collection key, by
 * way of classify; the contents give tags, notes and author. Reading tries the first bytes of a
 * file and falls back to the whole of it only when these don't yield all three properties. A file
 * that can't be read as a preset gives a default record instead of an error. Records are held as
 * shared const data, so they stay as they were built.
 */
#include "zelk_lib/presets/PresetInfo.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/platform/LetterCase.h"
#include "zelk_lib/platform/Paths.h"
#include "zelk_lib/presets/PresetFiles.h"
#include "zelk_lib/presets/PresetRoots.h"
#include "zelk_lib/state/StateFile.h"
#include "zelk_lib/state/StateIds.h"
#include "zelk_lib/state/TreeReader.h"

#include <array>
#include <optional>

namespace zelk
{
namespace
{
const juce::Identifier tags_id { "Q_TAGS" };
const juce::Identifier notes_id { "Q_NOTES" };
const juce::Identifier author_id { "Q_AUTHOR" };

// Splits the path below its root into folders. For a packs root "/lib/Packs", the file
// "/lib/Packs/Zed/Bass/Sub.abc" leaves "Zed", "Bass", "Sub.abc": the file name is dropped, "Zed"
// becomes the pack and "Bass" stays as the sub-folder. Under another root the pack is the root's
// own key.
PresetMetaRecord classify(const juce::File& file, const PresetRoots& roots)
{
    PresetMetaRecord record;
    record.name = FileHelper::get_preset_name(file);

    // A file outside the roots keeps an empty root, which get_collection_key relies on to tell it
    // apart.
    const auto* root = find_root(roots, file);
    if (root == nullptr)
        return record;

    record.root = root->first;
    record.pack = root->first;

    // Letter case maps one for one, so the root's length is its length in the file's path.
    const auto relative = file.getFullPathName().substring(juce::File::addTrailingSeparator(root->second).length());
    // The empty last argument means that quotation marks in folder names are ordinary characters
    // and don't join tokens.
    record.subfolders.addTokens(relative, juce::File::getSeparatorString(), "");
    // With false, a folder name made of spaces alone is kept; only truly empty tokens go.
    record.subfolders.removeEmptyStrings(false);
    record.subfolders.remove(record.subfolders.size() - 1);

    // A preset lying directly in the packs root has no folder to name its pack, so the root's key
    // stays as the pack.
    if (record.root == FileHelper::get_packs_key() && !record.subfolders.isEmpty())
    {
        record.pack = record.subfolders[0];
        record.subfolders.remove(0);
    }
    return record;
}

using Metadata = std::array<juce::var, 3>;

/// The three metadata properties of a root, or none.
std::optional<Metadata> metadata_of(const juce::ValueTree& root)
{
    // All three must be present, though their values may be empty. An invalid tree has no
    // properties and so gives none as well.
    if (!root.hasProperty(tags_id) || !root.hasProperty(notes_id) || !root.hasProperty(author_id))
        return std::nullopt;
    // read_listed_preset_metadata reads these by position: 0 tags, 1 notes, 2 author.
    return Metadata { root[tags_id], root[notes_id], root[author_id] };
}

/// The metadata from the file's first bytes: one open and one read, for scanning ten thousand files.
std::optional<Metadata> read_header_metadata(const juce::File& file)
{
    constexpr int header_size = 20000;
    juce::FileInputStream stream(file);
    if (!stream.openedOk())
        return std::nullopt;

    juce::HeapBlock<char> header(header_size);
    const auto size = stream.read(header.get(), header_size);
    // A negative count would turn into a huge size in the conversion, hence the lower bound of
    // zero.
    return metadata_of(TreeReader::read_root(header.get(), static_cast<std::size_t>(std::max(size, 0))));
}

/// The whole file, when it is a state of this product at all (logs why not), with the metadata that its root
/// holds: long notes push it past the first bytes, and an older preset has none.
std::optional<Metadata> read_whole_preset(const juce::File& file)
{
    bool ok = false;
    juce::String error;
    const auto tree = read_state_file(file, PluginSpec::get_plugin_id(), ok, error);

    // Logs the reason with the path and returns none, so each failed check below can leave in one
    // statement.
    const auto reject = [&](const char* reason) -> std::optional<Metadata>
    {
        log_static(reason + file.getFullPathName());
        return std::nullopt;
    };

    if (!ok)
        return reject("File has invalid format: ");

    const auto parts = tree.getChildWithName(StateIds::PARTS);
    if (!parts.isValid())
        return reject("File has invalid data: ");
    if (!parts.getChildWithName(StateIds::KORB_SPECIFIC_STATE).isValid())
        return reject("File does not contain metadata: ");
    // None would tell the caller that this is no preset. Three void values instead let a valid
    // file without metadata through, with no tags, notes or author.
    return metadata_of(tree).value_or(Metadata {});
}
} // namespace

// Even a default object gets a record, so the methods below use `info` without a null test.
PresetInfo::PresetInfo() : info { std::make_shared<const Info>() } {}

// Pack, sub-folder and author are stored as given, without the capitals that
// read_listed_preset_metadata applies, while the key comes from the file's path alone.
PresetInfo::PresetInfo(juce::String name, const juce::File& file, juce::String pack, juce::String subfolder,
                       juce::String author, juce::String notes, juce::StringArray tags)
    : PresetInfo(Info { .name = std::move(name),
                        .author = std::move(author),
                        .pack = std::move(pack),
                        .subfolder = std::move(subfolder),
                        .notes = std::move(notes),
                        .file = file,
                        .key = get_collection_key(file),
                        .tags = std::move(tags) })
{
}

PresetInfo::PresetInfo(Info record) : info { std::make_shared<const Info>(std::move(record)) } {}

juce::String PresetInfo::get_description() const
{
    // Pack "USER" with the no-sub-folder label, name "SUB" and no author gives "USER:   SUB.abc";
    // with sub-folder "BASS" it starts "USER - BASS:".
    auto text = info->pack;
    if (info->subfolder != FileHelper::get_no_subfolder_label())
        text << " - " << info->subfolder;
    text << ":   " << info->name << FileHelper::get_extension(info->file);
    if (info->author.isNotEmpty())
        text << " (by " << info->author << ")";
    return text;
}

bool PresetInfo::operator==(const PresetInfo& other) const
{
    const auto& a = *info;
    const auto& b = *other.info;
    // Objects that share a record are equal without comparing fields. Otherwise the files are
    // compared as paths and everything else exactly.
    return &a == &b
           || (a.name == b.name && a.author == b.author && a.pack == b.pack && a.subfolder == b.subfolder
               && a.notes == b.notes && platform::same_path(a.file, b.file) && a.key == b.key && a.tags == b.tags);
}

PresetMetaRecord PresetInfo::classify_path(const juce::File& file)
{
    return classify(file, get_preset_root_folders());
}

PresetMetaRecord PresetInfo::get_path_info(const juce::File& file)
{
    return classify_path(file);
}

juce::String PresetInfo::get_collection_key(const juce::File& file)
{
    return get_collection_key(classify_path(file), file);
}

juce::String PresetInfo::get_collection_key(const PresetMetaRecord& record, const juce::File& file)
{
    // Outside the roots there is no root to be relative to, so the full path is the key.
    if (record.root.isEmpty())
        return file.getFullPathName();

    auto key = record.root + ":";
    // classify took the pack out of the sub-folders, so it is put back here:
    // "PACKS:Zed:Bass:SUB.abc", against "USER:Bass:SUB.abc" for a user preset. Folder names keep
    // their letter case, and the name part is in capitals.
    if (record.root == FileHelper::get_packs_key())
        key << record.pack << ":";
    for (const auto& subfolder : record.subfolders)
        key << subfolder << ":";
    return key + record.name + FileHelper::get_extension(file);
}

PresetInfo read_preset_metadata(const juce::File& file)
{
    if (file == juce::File() || !file.existsAsFile())
        return {};
    return read_listed_preset_metadata(file);
}

// Leaves out the existence test, which suits files fresh from a listing. One that has vanished
// since fails to open, and the whole-file read then decides.
PresetInfo read_listed_preset_metadata(const juce::File& file)
{
    auto metadata = read_header_metadata(file);
    // The checks on the file's structure in read_whole_preset run only on this path, not when the
    // first bytes already gave the metadata.
    if (!metadata)
        metadata = read_whole_preset(file);
    if (!metadata)
        return {};

    // A void value turns into an empty list here and into empty text below.
    const auto tags = var_to_string_array((*metadata)[0]);
    const auto notes = (*metadata)[1].toString();
    const auto author = (*metadata)[2].toString();

    const auto record = PresetInfo::classify_path(file);
    // Only the first level is shown: a preset in "Bass/Deep" is listed under "BASS", though its
    // key holds both folders. The reference is bound to a temporary, whose life it extends.
    const auto& subfolder = record.subfolders.isEmpty() ? FileHelper::get_no_subfolder_label() : record.subfolders[0];
    // The capitals are for the listed fields; the key is made from the record as classified, so
    // the spelling of the folders on disk is preserved in it.
    return PresetInfo(PresetInfo::Info { .name = record.name,
                                         .author = platform::to_upper_case(author),
                                         .pack = platform::to_upper_case(record.pack),
                                         .subfolder = platform::to_upper_case(subfolder),
                                         .notes = notes,
                                         .file = file,
                                         .key = PresetInfo::get_collection_key(record, file),
                                         .tags = tags });
}

int index_of_preset_file(const juce::Array<PresetInfo>& list, const juce::String& path)
{
    // Returns the first match. The path is turned into a File without checking, so text that is no
    // absolute path is accepted too.
    for (int i = 0; i < list.size(); ++i)
        if (platform::same_path(list.getReference(i).info->file, juce::File::createFileWithoutCheckingPath(path)))
            return i;
    return -1;
}

juce::StringArray var_to_string_array(const juce::var& value)
{
    juce::StringArray list;
    // A value that is no array, such as void or plain text, gives an empty list.
    if (const auto* array = value.getArray())
        for (const auto& element : *array)
            list.add(element.toString());
    return list;
}

juce::var string_array_to_var(const juce::StringArray& list)
{
    juce::Array<juce::var> array;
    for (const auto& text : list)
        array.add(text);
    return array;
}

juce::String string_array_to_text(const juce::StringArray& list)
{
    // Meant for reading, not for parsing back: commas inside a text are not marked in any way.
    return "{ " + list.joinIntoString(", ") + " }";
}
} // namespace zelk
