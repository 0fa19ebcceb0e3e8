#include "tools/host/HostedPlugin.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <cstring>

namespace vusk_host
{
namespace
{
using namespace Steinberg;

/// The bytes of a file, read by the plug-in as a stream.
class ReadStream final : public IBStream
{
public:
    explicit ReadStream(const juce::MemoryBlock& bytes) : _bytes { bytes } {}
    virtual ~ReadStream() = default;

    tresult PLUGIN_API queryInterface(const TUID iid, void** object) override
    {
        if (FUnknownPrivate::iidEqual(iid, IBStream::iid) || FUnknownPrivate::iidEqual(iid, FUnknown::iid))
        {
            *object = this;
            return kResultOk;
        }
        *object = nullptr;
        return kNoInterface;
    }

    // The stream lives on the stack of its only user.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

    tresult PLUGIN_API read(void* buffer, int32 count, int32* read_count) override
    {
        const auto available = static_cast<int64>(_bytes.getSize()) - _position;
        const auto taken = static_cast<int32>(std::clamp<int64>(count, 0, available));
        std::memcpy(buffer, static_cast<const char*>(_bytes.getData()) + _position, static_cast<std::size_t>(taken));
        _position += taken;
        if (read_count != nullptr)
            *read_count = taken;
        return kResultOk;
    }

    tresult PLUGIN_API write(void*, int32, int32*) override { return kNotImplemented; }

    tresult PLUGIN_API seek(int64 position, int32 mode, int64* result) override
    {
        const int64 base = mode == kIBSeekCur   ? _position
                           : mode == kIBSeekEnd ? static_cast<int64>(_bytes.getSize())
                                                : 0;
        _position = std::clamp<int64>(base + position, 0, static_cast<int64>(_bytes.getSize()));
        if (result != nullptr)
            *result = _position;
        return kResultOk;
    }

    tresult PLUGIN_API tell(int64* position) override
    {
        if (position == nullptr)
            return kInvalidArgument;
        *position = _position;
        return kResultOk;
    }

private:
    const juce::MemoryBlock& _bytes;
    int64 _position = 0;
};

/// Windows hosts load the library inside the bundle; the others take the bundle.
juce::File loadable_file(const juce::File& bundle)
{
    const auto library = bundle.getChildFile("Contents/x86_64-win").getChildFile(bundle.getFileName());
    return library.existsAsFile() ? library : bundle;
}

/// How the framework's wrapper numbers a parameter of the given id.
juce::String vst3_id_of(const juce::String& id)
{
    return juce::String(static_cast<juce::int32>(id.hashCode() & 0x7fffffff));
}

float plain_value_at(const juce::AudioProcessorParameter& param, float value01)
{
    return param.getText(value01, 64).getFloatValue();
}
} // namespace

juce::File HostedPlugin::built_bundle()
{
    const auto program = juce::File::getSpecialLocation(juce::File::currentExecutableFile);
    return program.getParentDirectory().getSiblingFile("Vusk.vst3");
}

HostedPlugin::HostedPlugin(const juce::File& bundle, double sample_rate, int block_size)
{
    if (!bundle.exists())
        throw Failure { "there is no plug-in at " + bundle.getFullPathName() };

    auto* format = new juce::VST3PluginFormat();
    _formats.addFormat(format);

    juce::OwnedArray<juce::PluginDescription> found;
    format->findAllTypesForFile(found, loadable_file(bundle).getFullPathName());
    if (found.isEmpty())
        throw Failure { bundle.getFullPathName() + " holds no VST3 plug-in that loads" };

    juce::String error;
    _instance = _formats.createPluginInstance(*found[0], sample_rate, block_size, error);
    if (_instance == nullptr)
        throw Failure { "the plug-in did not start: " + error };

    _instance->setPlayConfigDetails(2, 2, sample_rate, block_size);
    _instance->prepareToPlay(sample_rate, block_size);
}

juce::AudioProcessorParameter* HostedPlugin::_find(const juce::String& id) const
{
    for (auto* param : _instance->getParameters())
    {
        if (param == nullptr)
            continue;
        const auto* hosted = dynamic_cast<juce::HostedAudioProcessorParameter*>(param);
        if ((hosted != nullptr && hosted->getParameterID() == vst3_id_of(id))
            || param->getName(256).equalsIgnoreCase(id))
            return param;
    }
    return nullptr;
}

void HostedPlugin::set(const juce::String& id, float plain_value)
{
    auto* param = _find(id);
    if (param == nullptr)
    {
        juce::StringArray names;
        for (const auto* each : _instance->getParameters())
            names.add(each->getName(256));
        throw Failure { _instance->getName() + " has no parameter \"" + id + "\"; it has "
                        + names.joinIntoString(", ") };
    }

    const float lowest = plain_value_at(*param, 0.0f);
    const float highest = plain_value_at(*param, 1.0f);
    const float tolerance = 1e-4f * std::max(1.0f, std::abs(highest - lowest));
    if (!(plain_value >= std::min(lowest, highest) - tolerance && plain_value <= std::max(lowest, highest) + tolerance))
        throw Failure { juce::String(plain_value) + " is out of the range of " + id + ", " + juce::String(lowest)
                        + " to " + juce::String(highest) };

    param->setValueNotifyingHost(param->getValueForText(juce::String(plain_value)));
}

void HostedPlugin::load_preset(const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (!file.existsAsFile() || !file.loadFileAsData(bytes))
        throw Failure { "cannot read the preset " + file.getFullPathName() };

    struct ComponentFinder final : juce::ExtensionsVisitor
    {
        void visitVST3Client(const VST3Client& client) override
        {
            component = static_cast<Vst::IComponent*>(client.getIComponentPtr());
        }
        Vst::IComponent* component = nullptr;
    } finder;
    _instance->getExtensions(finder);
    auto* component = finder.component;
    ReadStream stream { bytes };
    if (component == nullptr || component->setState(&stream) != kResultOk)
        throw Failure { "the plug-in refused the preset " + file.getFullPathName() };
}
} // namespace vusk_host
