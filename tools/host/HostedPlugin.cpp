/*
 * Loads a VST3 plug-in, starts it in stereo, and sets its parameters and state, throwing a Failure
 * where loading or setting fails. A bundle is first scanned for a description, from which the
 * instance is created and prepared, so the other methods work on an instance ready to play. State
 * goes straight to the plug-in's component, through a stream over a memory block. Setting a
 * parameter by its id leans on that too, since the ids are read out of the stored state.
 */
#include "tools/host/HostedPlugin.h"

#include "tools/host/StateTree.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <algorithm>
#include <cstring>

namespace vusk_host
{
namespace
{
using namespace Steinberg;

/// A block of memory that the plug-in reads its state from, or writes it into.
class BlockStream final : public IBStream
{
public:
    // The block is borrowed and must outlive the stream; write() may grow it. The position stays
    // between 0 and the block's size, which the clamp in read() relies on.
    explicit BlockStream(juce::MemoryBlock& bytes) : _bytes { bytes } {}
    virtual ~BlockStream() = default;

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
        const auto available = _size() - _position;
        // A read past the end is cut short, not refused: with 10 bytes and the position at 8, a
        // request for 5 takes 2, and a negative count takes none. The caller learns of it from
        // read_count alone.
        const auto taken = static_cast<int32>(std::clamp<int64>(count, 0, available));
        if (taken > 0)
            std::memcpy(buffer, static_cast<const char*>(_bytes.getData()) + _position,
                        static_cast<std::size_t>(taken));
        _position += taken;
        if (read_count != nullptr)
            *read_count = taken;
        return kResultOk;
    }

    tresult PLUGIN_API write(void* buffer, int32 count, int32* written_count) override
    {
        if (count < 0 || (count > 0 && buffer == nullptr))
            return kInvalidArgument;
        // Bytes are overwritten in place, and the block grows only past its end: 5 bytes written
        // at position 8 of 10 make it 13 long.
        const auto end = _position + count;
        if (end > _size())
            _bytes.setSize(static_cast<std::size_t>(end));
        if (count > 0)
            std::memcpy(static_cast<char*>(_bytes.getData()) + _position, buffer, static_cast<std::size_t>(count));
        _position = end;
        if (written_count != nullptr)
            *written_count = count;
        return kResultOk;
    }

    tresult PLUGIN_API seek(int64 position, int32 mode, int64* result) override
    {
        // A mode other than these two counts from the start. The target is held within the block,
        // so that a later write leaves no gap: with 10 bytes, 4 before the end is 6, and 50 from
        // the start becomes 10.
        const int64 base = mode == kIBSeekCur ? _position : mode == kIBSeekEnd ? _size() : 0;
        _position = std::clamp<int64>(base + position, 0, _size());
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
    [[nodiscard]] int64 _size() const noexcept { return static_cast<int64>(_bytes.getSize()); }

    juce::MemoryBlock& _bytes;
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
    // Clearing the top bit keeps the number from being negative: a hash of -1 becomes 2147483647.
    // The id cannot be got back from the number, so id_of() numbers the known ids and compares.
    return juce::String(static_cast<juce::int32>(id.hashCode() & 0x7fffffff));
}

/// The id that the plug-in gave the parameter, among the ids that its state names; empty where there is none.
juce::String id_of(const juce::AudioProcessorParameter& param, const juce::StringArray& ids)
{
    if (const auto* hosted = dynamic_cast<const juce::HostedAudioProcessorParameter*>(&param))
        for (const auto& id : ids)
            if (hosted->getParameterID() == vst3_id_of(id))
                return id;
    return {};
}

/// The parameter of that id or name, in any case. A parameter without an id (the bypass) is never found by an empty
/// one.
juce::AudioProcessorParameter* find_parameter(juce::AudioPluginInstance& instance, const juce::String& id,
                                              const juce::StringArray& ids)
{
    const auto names_it = [&](const juce::String& text) { return text.isNotEmpty() && text.equalsIgnoreCase(id); };
    // The first match in the plug-in's order wins, whether by id or by name.
    for (auto* param : instance.getParameters())
        if (param != nullptr && (names_it(id_of(*param, ids)) || names_it(param->getName(256))))
            return param;
    return nullptr;
}

float plain_value_at(const juce::AudioProcessorParameter& param, float value01)
{
    // Takes the number that the parameter's own text begins with: "440 Hz" gives 440, and a text
    // without a number gives 0.
    return param.getText(value01, 64).getFloatValue();
}
} // namespace

juce::File HostedPlugin::built_bundle()
{
    const auto program = juce::File::getSpecialLocation(juce::File::currentExecutableFile);
    // From /build/host/vusk-host this leads to /build/Vusk.vst3; whether it exists is left to
    // describe().
    return program.getParentDirectory().getSiblingFile("Vusk.vst3");
}

juce::PluginDescription HostedPlugin::describe(const juce::File& bundle)
{
    if (!bundle.exists())
        throw Failure { "there is no plug-in at " + bundle.getFullPathName() };

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> found;
    format.findAllTypesForFile(found, loadable_file(bundle).getFullPathName());
    if (found.isEmpty())
        throw Failure { bundle.getFullPathName() + " holds no VST3 plug-in that loads" };
    // Of several types the first is taken, and copied, as the array deletes its own on return.
    return *found[0];
}

HostedPlugin::HostedPlugin(const juce::File& bundle, double sample_rate, int block_size)
    : HostedPlugin { describe(bundle), sample_rate, block_size }
{
}

HostedPlugin::HostedPlugin(const juce::PluginDescription& description, double sample_rate, int block_size)
{
    _formats.addFormat(new juce::VST3PluginFormat());

    juce::String error;
    _instance = _formats.createPluginInstance(description, sample_rate, block_size, error);
    if (_instance == nullptr)
        throw Failure { "the plug-in did not start: " + error };

    _instance->setPlayConfigDetails(2, 2, sample_rate, block_size);
    _instance->prepareToPlay(sample_rate, block_size);
}

juce::StringArray HostedPlugin::_parameter_ids()
{
    // VST3 numbers the parameters; their ids are those that the plug-in's state names.
    juce::StringArray ids;
    for (const auto& node : read_state_tree(store_state()))
        if (node.hasType("PARAM") && node["id"].toString().isNotEmpty())
            ids.add(node["id"].toString());
    return ids;
}

void HostedPlugin::set(const juce::String& id, float plain_value)
{
    const auto ids = _parameter_ids();
    auto* param = find_parameter(*_instance, id, ids);
    if (param == nullptr)
    {
        juce::StringArray names;
        for (const auto* each : _instance->getParameters())
        {
            const auto each_id = id_of(*each, ids);
            const auto name = each->getName(256);
            // One name is enough where the id is missing or differs from it in case alone;
            // otherwise both are listed, as in "cutoff (Filter)".
            names.add(each_id.isEmpty() || each_id.equalsIgnoreCase(name) ? name : each_id + " (" + name + ")");
        }
        throw Failure { _instance->getName() + " has no parameter \"" + id + "\"; it has " + names.joinIntoString(", ")
                        + ", in any case" };
    }

    // The bypass is a switch, which a host sets to 0 or 1.
    if (param == _instance->getBypassParameter())
    {
        if (plain_value != 0.0f && plain_value != 1.0f)
            throw Failure { juce::String(plain_value) + " is no value of " + id + ", which is 0 or 1" };
        param->setValueNotifyingHost(plain_value);
        return;
    }

    // The range is read from the texts at both ends, which may run downwards, hence the min and
    // max below. The tolerance forgives rounding in those texts: 20 to 20000 allows about 2 either
    // way, 0 to 1 allows 0.0001.
    const float lowest = plain_value_at(*param, 0.0f);
    const float highest = plain_value_at(*param, 1.0f);
    const float tolerance = 1e-4f * std::max(1.0f, std::abs(highest - lowest));
    // The test is negated so that a NaN, for which both comparisons are false, is refused too.
    if (!(plain_value >= std::min(lowest, highest) - tolerance && plain_value <= std::max(lowest, highest) + tolerance))
        throw Failure { juce::String(plain_value) + " is out of the range of " + id + ", " + juce::String(lowest)
                        + " to " + juce::String(highest) };

    param->setValueNotifyingHost(param->getValueForText(juce::String(plain_value)));
}

// The bytes are checked before the plug-in sees them: restore_state() runs only if
// is_plugin_state() accepts them, so a file refused there leaves the plug-in as it was.
void HostedPlugin::load_preset(const juce::File& file)
{
    juce::MemoryBlock bytes;
    if (!file.existsAsFile() || !file.loadFileAsData(bytes))
        throw Failure { "cannot read the preset " + file.getFullPathName() };
    // The plug-in cannot say through VST3 that it refused a state, and would play on as it was.
    if (!is_plugin_state(bytes) || !restore_state(bytes))
        throw Failure { file.getFullPathName() + " is no " + _instance->getName() + " preset, or is cut short" };
}

// The result stays null when the instance offers no VST3 client, and both callers test for that.
// The pointer is borrowed from the instance and must not be used after it.
Vst::IComponent* HostedPlugin::_component() const
{
    struct ComponentFinder final : juce::ExtensionsVisitor
    {
        void visitVST3Client(const VST3Client& client) override
        {
            component = static_cast<Vst::IComponent*>(client.getIComponentPtr());
        }
        Vst::IComponent* component = nullptr;
    } finder;
    _instance->getExtensions(finder);
    return finder.component;
}

// Gives the component's raw state, without the wrapping that the framework's getStateInformation()
// adds. On failure the block is emptied, so that a state half written is not taken for a whole
// one.
juce::MemoryBlock HostedPlugin::store_state()
{
    juce::MemoryBlock bytes;
    BlockStream stream { bytes };
    auto* component = _component();
    if (component == nullptr || component->getState(&stream) != kResultOk)
        bytes.reset();
    return bytes;
}

bool HostedPlugin::restore_state(const juce::MemoryBlock& state)
{
    // The stream needs a block that it could write to, so it gets a copy, and the caller's state
    // stays untouched.
    auto bytes = state;
    BlockStream stream { bytes };
    auto* component = _component();
    return component != nullptr && component->setState(&stream) == kResultOk;
}
} // namespace vusk_host
