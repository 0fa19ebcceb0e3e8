#pragma once

// What the test hosts with VST3 code of their own share: the host's own objects, and the strict reading of getSize.

#include <pluginterfaces/base/funknown.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivsthostapplication.h>

#include <cstddef>
#include <cstdio>

namespace host_parts
{
using namespace Steinberg;

/// The plug-in's object behind `object` that answers `iid`, or nothing.
template <typename Interface>
Interface* query(FUnknown* object, const TUID iid)
{
    void* found = nullptr;
    return object != nullptr && object->queryInterface(iid, &found) == kResultOk ? static_cast<Interface*>(found)
                                                                                 : nullptr;
}

/// An object that lives on the host's stack for as long as the plug-in may call it.
template <typename Interface>
class Resident : public Interface
{
public:
    explicit Resident(const TUID iid) : _iid(iid) {}
    virtual ~Resident() = default;

    tresult PLUGIN_API queryInterface(const TUID iid, void** object) override
    {
        if (FUnknownPrivate::iidEqual(iid, _iid) || FUnknownPrivate::iidEqual(iid, FUnknown_iid))
        {
            *object = this;
            return kResultOk;
        }
        *object = nullptr;
        return kNoInterface;
    }
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

private:
    const char* _iid;
};

/// The host as the plug-in sees it: a name, and no objects to make.
class NamedHost : public Resident<Vst::IHostApplication>
{
public:
    /// `name` is ASCII, and lives as long as the host.
    explicit NamedHost(const char* name) : Resident(Vst::IHostApplication_iid), _name(name) {}

    tresult PLUGIN_API getName(Vst::String128 name) override
    {
        std::size_t i = 0;
        for (; _name[i] != '\0' && i + 1 < 128; ++i)
            name[i] = static_cast<char16>(_name[i]);
        name[i] = 0;
        return kResultOk;
    }
    tresult PLUGIN_API createInstance(TUID, TUID, void** object) override
    {
        *object = nullptr;
        return kResultFalse;
    }

private:
    const char* _name;
};

/// Whether a host that honours getSize has anything to do for the view's request: the view answers the size that it
/// holds until the host calls onSize, so a request for that size needs nothing done. Prints what it compared.
inline bool is_new_size(IPlugView& view, const ViewRect& asked)
{
    ViewRect held;
    const bool answered = view.getSize(&held) == kResultTrue;
    const bool differs = !answered || held.getWidth() != asked.getWidth() || held.getHeight() != asked.getHeight();
    std::printf("resizeView %d x %d, getSize %d x %d: %s\n", asked.getWidth(), asked.getHeight(), held.getWidth(),
                held.getHeight(), differs ? "the window follows" : "nothing to do");
    std::fflush(stdout);
    return differs;
}
} // namespace host_parts
