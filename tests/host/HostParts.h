#pragma once

// What the test hosts with VST3 code of their own share: the host's own objects, the effect that they make, and the
// strict reading of getSize.

#include <pluginterfaces/base/funknown.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivsthostapplication.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>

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

/// The factory's first audio effect and its controller, initialised and connected as a host makes them, and torn down
/// in the reverse order as it goes, or at `end`.
class Effect
{
public:
    Effect(IPluginFactory& factory, FUnknown& host)
    {
        for (int32 i = 0; _component == nullptr && i < factory.countClasses(); ++i)
        {
            PClassInfo info;
            if (factory.getClassInfo(i, &info) == kResultOk && std::strcmp(info.category, kVstAudioEffectClass) == 0)
                factory.createInstance(info.cid, Vst::IComponent_iid, reinterpret_cast<void**>(&_component));
        }
        TUID controller_id;
        if (_component == nullptr || _component->initialize(&host) != kResultOk
            || _component->getControllerClassId(controller_id) != kResultOk)
        {
            _failure = "no audio effect could be made";
            return;
        }
        factory.createInstance(controller_id, Vst::IEditController_iid, reinterpret_cast<void**>(&_controller));
        if (_controller == nullptr || _controller->initialize(&host) != kResultOk)
        {
            _failure = "the effect's controller could not be made";
            return;
        }
        _component_point = query<Vst::IConnectionPoint>(_component, Vst::IConnectionPoint_iid);
        _controller_point = query<Vst::IConnectionPoint>(_controller, Vst::IConnectionPoint_iid);
        if (_component_point != nullptr && _controller_point != nullptr)
        {
            _component_point->connect(_controller_point);
            _controller_point->connect(_component_point);
        }
    }

    ~Effect() { end(); }

    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    /// What could not be made, or nothing: then both parts are there.
    [[nodiscard]] const char* failure() const { return _failure; }

    [[nodiscard]] Vst::IComponent* component() const { return _component; }
    [[nodiscard]] Vst::IEditController* controller() const { return _controller; }

    /// Disconnects, terminates and releases what was made; once.
    void end()
    {
        if (_component_point != nullptr && _controller_point != nullptr)
        {
            _component_point->disconnect(_controller_point);
            _controller_point->disconnect(_component_point);
        }
        for (auto** point : { &_component_point, &_controller_point })
            if (*point != nullptr)
                std::exchange(*point, nullptr)->release();
        if (_controller != nullptr)
        {
            _controller->terminate();
            std::exchange(_controller, nullptr)->release();
        }
        if (_component != nullptr)
        {
            _component->terminate();
            std::exchange(_component, nullptr)->release();
        }
    }

private:
    Vst::IComponent* _component = nullptr;
    Vst::IEditController* _controller = nullptr;
    Vst::IConnectionPoint* _component_point = nullptr;
    Vst::IConnectionPoint* _controller_point = nullptr;
    const char* _failure = nullptr;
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
