#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace zelk
{
/// A properties file, stored as XML, that writes each change at once through `FileHelper::write_safely`. Where that
/// fails (a full disk, a read-only file or folder) the old file stays whole, the change waits in memory,
/// `needsToBeSaved` stays true and `save` answers false. The framework's own writing does not notice a write that a
/// full disk cuts short, and renames the shortened file over the old one.
///
/// `save` and `saveIfNeeded` hide the framework's own, which write nothing here. Any thread but the audio thread.
class SettingsFile : public juce::PropertiesFile
{
public:
    /// The options' save delay and process lock are not used.
    SettingsFile(const juce::File& file, const Options& options);
    ~SettingsFile() override;

    bool save();
    bool saveIfNeeded();

protected:
    void propertyChanged() override;

private:
    [[nodiscard]] juce::String _to_xml();

    const bool _may_save;

    JUCE_DECLARE_NON_COPYABLE(SettingsFile)
};
} // namespace zelk
