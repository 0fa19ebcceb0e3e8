/*
 * Keeps a properties file on disk by building the XML here and passing it to the safe writer, with
 * the base class's own saving switched off. A change notifies listeners, marks the file as unsaved
 * and saves within the same call. The mark is cleared only after a successful write, so a failed
 * one is tried again at the next change or in the destructor.
 */
#include "zelk_lib/core/SettingsFile.h"

#include "zelk_lib/core/Logging.h"
#include "zelk_lib/core/SafeWrite.h"

namespace zelk
{
namespace
{
juce::PropertiesFile::Options writing_left_to_us(juce::PropertiesFile::Options options)
{
    // Stops the base class from writing by itself; the caller's own choice survives in _may_save.
    options.doNotSave = true;
    options.millisecondsBeforeSaving = -1;
    options.processLock = nullptr;
    return options;
}
} // namespace

SettingsFile::SettingsFile(const juce::File& file, const Options& options)
    : juce::PropertiesFile { file, writing_left_to_us(options) },
      _may_save { !options.doNotSave }
{
    jassert(options.storageFormat == storeAsXML);
}

SettingsFile::~SettingsFile()
{
    // Must happen here, since the base destructor writes nothing with doNotSave set.
    saveIfNeeded();
}

bool SettingsFile::save()
{
    const juce::ScopedLock lock(getLock());
    if (!_may_save)
        return false;

    if (!FileHelper::write_safely(getFile(), _to_xml()))
    {
        log_error_once("Can't save the settings to " + getFile().getFullPathName()
                       + ": the file or its folder is read-only, or the disk is full.");
        return false;
    }
    setNeedsToBeSaved(false);
    return true;
}

bool SettingsFile::saveIfNeeded()
{
    const juce::ScopedLock lock(getLock());
    // True also when there was nothing to write.
    return !needsToBeSaved() || save();
}

void SettingsFile::propertyChanged()
{
    sendChangeMessage();
    // The lock is re-entrant, so save may take it again.
    const juce::ScopedLock lock(getLock());
    setNeedsToBeSaved(true);
    save();
}

juce::String SettingsFile::_to_xml()
{
    // The framework's own layout, which its reader expects: a value that is XML itself is stored as an element.
    juce::XmlElement document { "PROPERTIES" };
    const auto& properties = getAllProperties();
    for (int i = 0; i < properties.size(); ++i)
    {
        auto* element = document.createNewChildElement("VALUE");
        element->setAttribute("name", properties.getAllKeys()[i]);
        if (auto child = juce::parseXML(properties.getAllValues()[i]))
            element->addChildElement(child.release());
        else
            element->setAttribute("val", properties.getAllValues()[i]);
    }
    return document.toString();
}
} // namespace zelk
