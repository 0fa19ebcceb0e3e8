// The plug-in's entry points: the framework's VST3 wrapper, as the build mends it, with a factory that offers one class
// more.
//
// The wrapper's own factory function is renamed, so that the one below is the library's export. It registers the
// compatibility class, through which a host learns which older plug-ins this one replaces: none.

#include <pluginterfaces/base/fplatform.h>

#pragma push_macro("SMTG_EXPORT_SYMBOL")
#undef SMTG_EXPORT_SYMBOL
#define SMTG_EXPORT_SYMBOL
#define GetPluginFactory vusk_framework_plugin_factory
#include VUSK_VST3_CLIENT // NOLINT(bugprone-suspicious-include)
#undef GetPluginFactory
#pragma pop_macro("SMTG_EXPORT_SYMBOL")

#include "plugin/TheProcessor.h"
#include "zelk_lib/core/Lasting.h"
#include "zelk_lib/platform/System.h"
#include "zelk_lib/platform/WindowSystem.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new zelk::TheProcessor();
}

namespace
{
using namespace Steinberg;

/// Answers a host that asks which plug-ins this one can stand in for.
class IPluginCompatibility : public FUnknown
{
public:
    /// Writes a JSON array of replaced plug-ins into the stream.
    virtual tresult PLUGIN_API getCompatibilityJSON(IBStream* stream) = 0;

    static const FUID iid;
};

DECLARE_CLASS_IID(IPluginCompatibility, 0x4AFD4B6A, 0x35D7C240, 0xA5C31414, 0xFB7D15E6)
DEF_CLASS_IID(IPluginCompatibility)

class Compatibility final : public IPluginCompatibility
{
public:
    tresult PLUGIN_API queryInterface(const TUID queried, void** object) override
    {
        if (FUnknownPrivate::iidEqual(queried, IPluginCompatibility::iid)
            || FUnknownPrivate::iidEqual(queried, FUnknown::iid))
        {
            addRef();
            *object = this;
            return kResultOk;
        }
        *object = nullptr;
        return kNoInterface;
    }

    uint32 PLUGIN_API addRef() override { return ++_references; }

    uint32 PLUGIN_API release() override
    {
        const auto left = --_references;
        if (left == 0)
            delete this;
        return left;
    }

    tresult PLUGIN_API getCompatibilityJSON(IBStream* stream) override
    {
        if (stream == nullptr)
            return kInvalidArgument;

        static constexpr char none[] = "[]";
        int32 written = 0;
        const auto result = stream->write(const_cast<char*>(none), static_cast<int32>(sizeof none - 1), &written);
        return result == kResultOk && written == static_cast<int32>(sizeof none - 1) ? kResultOk : kResultFalse;
    }

private:
    std::atomic<uint32> _references { 1 };
};

FUnknown* create_compatibility(Vst::IHostApplication*)
{
    return new Compatibility();
}

constexpr auto compatibility_category = "Plugin Compatibility Class";

/// Ends with the library's statics. A host whose application object is static ends its instances only after that,
/// when the framework's own statics are gone too, and the framework's shutdown with the last instance would read them.
/// So an instance still alive at this point keeps the framework from ever shutting down, and the library loaded for
/// the framework's threads, which go on running: the process that is ending takes back what they hold. A host that
/// only forgot the factory unloads the library as before.
struct FrameworkKeeper
{
    FrameworkKeeper() = default;
    FrameworkKeeper(const FrameworkKeeper&) = delete;
    FrameworkKeeper& operator=(const FrameworkKeeper&) = delete;

    ~FrameworkKeeper()
    {
        if (zelk::LastingHold::any() && juce::MessageManager::getInstanceWithoutCreating() != nullptr)
        {
            // Made in place and never destroyed.
            alignas(juce::ScopedJuceInitialiser_GUI) static std::byte kept[sizeof(juce::ScopedJuceInitialiser_GUI)];
            new (kept) juce::ScopedJuceInitialiser_GUI();
            zelk::platform::keep_library_loaded();
        }
    }
};

const FrameworkKeeper framework_keeper;
} // namespace

extern "C" SMTG_EXPORT_SYMBOL IPluginFactory* PLUGIN_API GetPluginFactory()
{
    const bool creates_factory = juce::globalFactory == nullptr;
    // Before the first instance, whose creation opens the framework's display.
    if (creates_factory)
        zelk::platform::prepare_window_system();
    auto* factory = vusk_framework_plugin_factory();

    if (creates_factory)
    {
        static const TUID compatibility_id =
            INLINE_UID(0xABCDEF01, 0xC0DEF00D, JucePlugin_ManufacturerCode, JucePlugin_PluginCode);
        static const PClassInfo2 compatibility_class {
            compatibility_id,        PClassInfo::kManyInstances, compatibility_category, JucePlugin_Name, 0, "",
            JucePlugin_Manufacturer, JucePlugin_VersionString,   kVstVersionString
        };
        juce::globalFactory->registerClass(compatibility_class, create_compatibility);
    }
    return factory;
}
