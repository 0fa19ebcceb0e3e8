// bare-host: loads a VST3 bundle as a small independent host does, with VST3 code of its own and no framework. It
// prepares nothing on the X display and installs no X error handler, so that an X error of the plug-in ends it, as it
// ends such hosts. It creates the editor's view right after loading, before it has a window or has even opened the
// display; asks the view for sizes from nothing to far too large; then, where DISPLAY answers, shows the view in a
// plain X window for the given seconds, calling the plug-in back from a run loop of its own, and closes it. It does so
// twice, with one instance after the other. Before any state hand-over, it reads the controller's values, as hosts
// that never hand the controller the component's state show them, and checks them against the component's.
//
// With `late`, it makes one instance and its view, refuses the view a window, lets the plug-in run for the given
// seconds and leaves it all to a host object that the process ends only after the library's exit handlers ran, as a
// host whose application object is static does: the view, the instance and the library go after the library's own
// statics.
//
// With `shared-loop`: two instances whose views share the host's one run loop, both shown; one is closed, and the
// other must keep its handlers and draw again where a window of the host's covered it; it then stays for the given
// seconds.
//
// With `two-threads`: two instances, one view shown, whose handlers a second thread of the host's calls too, for the
// given seconds and for a moment after the host's own thread has stopped; then both are torn down under a watchdog.
//
// With --strict-sizes, the host honours getSize as the VST3 interface describes it, and resizes its window only when
// the size that the view asks for differs from the size that it answers; it shows each view until SIGUSR1 comes (or
// the seconds run out), then makes the view anew for the same instance, as a user closes and reopens the editor.
//
//   bare-host [--strict-sizes] BUNDLE SECONDS [late | shared-loop | two-threads]
//
// Prints what it asked and what it was answered; exits with 1 on an answer that no host can use.

#include "tests/host/HostParts.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivsthostapplication.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace Steinberg;

namespace
{
using host_parts::is_new_size;
using host_parts::query;
using host_parts::Resident;

/// The host as the plug-in sees it.
struct Host final : host_parts::NamedHost
{
    Host() : NamedHost("bare-host") {}
};

// The strict host's sizes ---------------------------------------------------------------------------------------------

bool strict_sizes = false;
volatile std::sig_atomic_t next_view_asked = 0;

void ask_for_next_view(int)
{
    next_view_asked = 1;
}

/// Whether the check has asked to close the view shown, and so to go on to the next.
bool take_next_view_request()
{
    const bool asked = next_view_asked != 0;
    next_view_asked = 0;
    return asked;
}

/// A frame's answer to the view's request for a size: the host's window takes it, and then the view; a strict host
/// does nothing for the size that the view already answers.
tresult follow_view_size(Display* display, Window window, IPlugView* view, ViewRect* size, bool strict)
{
    if (view == nullptr || size == nullptr || size->getWidth() <= 0 || size->getHeight() <= 0)
        return kInvalidArgument;
    if (strict && !is_new_size(*view, *size))
        return kResultTrue;
    XResizeWindow(display, window, static_cast<unsigned>(size->getWidth()), static_cast<unsigned>(size->getHeight()));
    XFlush(display);
    return view->onSize(size);
}

/// The host's window around the view, which follows the size that the view asks for, and the host's run loop, which
/// calls the plug-in back on the host's thread when a file that it named can be read or a timer of its own is due.
class Frame final : public IPlugFrame, public Linux::IRunLoop
{
public:
    Frame(Display* display, Window window) : _display(display), _window(window) {}
    virtual ~Frame() = default;

    tresult PLUGIN_API queryInterface(const TUID iid, void** object) override
    {
        if (FUnknownPrivate::iidEqual(iid, IPlugFrame_iid) || FUnknownPrivate::iidEqual(iid, FUnknown_iid))
            *object = static_cast<IPlugFrame*>(this);
        else if (FUnknownPrivate::iidEqual(iid, Linux::IRunLoop_iid))
            *object = static_cast<Linux::IRunLoop*>(this);
        else
        {
            *object = nullptr;
            return kNoInterface;
        }
        return kResultOk;
    }
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

    tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* size) override
    {
        return follow_view_size(_display, _window, view, size, strict_sizes);
    }

    tresult PLUGIN_API registerEventHandler(Linux::IEventHandler* handler, Linux::FileDescriptor fd) override
    {
        if (handler == nullptr)
            return kInvalidArgument;
        handler->addRef();
        _handlers.push_back({ handler, fd });
        return kResultOk;
    }

    tresult PLUGIN_API unregisterEventHandler(Linux::IEventHandler* handler) override
    {
        return forget(_handlers, handler);
    }

    tresult PLUGIN_API registerTimer(Linux::ITimerHandler* handler, Linux::TimerInterval milliseconds) override
    {
        if (handler == nullptr || milliseconds == 0)
            return kInvalidArgument;
        handler->addRef();
        const auto period = std::chrono::milliseconds(milliseconds);
        _timers.push_back({ handler, period, Clock::now() + period });
        return kResultOk;
    }

    tresult PLUGIN_API unregisterTimer(Linux::ITimerHandler* handler) override { return forget(_timers, handler); }

    /// Waits up to 10 ms for the plug-in's files, then calls back what is due. The callbacks may register and
    /// unregister, so each round works from a copy.
    void run_once()
    {
        std::vector<pollfd> files;
        for (const auto& entry : _handlers)
            files.push_back({ entry.fd, POLLIN, 0 });
        poll(files.data(), files.size(), 10);

        const auto handlers = _handlers;
        for (std::size_t i = 0; i < files.size(); ++i)
            if ((files[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && registered(handlers[i].handler))
                handlers[i].handler->onFDIsSet(handlers[i].fd);

        const auto now = Clock::now();
        const auto timers = _timers;
        for (const auto& timer : timers)
            if (timer.due <= now && registered(timer.handler))
            {
                timer.handler->onTimer();
                for (auto& entry : _timers)
                    if (entry.handler == timer.handler)
                        entry.due = now + entry.period;
            }
    }

    [[nodiscard]] bool idle() const noexcept { return _handlers.empty() && _timers.empty(); }

private:
    using Clock = std::chrono::steady_clock;
    struct FileHandler
    {
        Linux::IEventHandler* handler;
        Linux::FileDescriptor fd;
    };
    struct Timer
    {
        Linux::ITimerHandler* handler;
        Clock::duration period;
        Clock::time_point due;
    };

    /// Drops every registration of the handler, one handler may watch several files, and gives back the reference
    /// that each registration took.
    template <typename Entry, typename Handler>
    static tresult forget(std::vector<Entry>& entries, Handler* handler)
    {
        bool found = false;
        for (auto entry = entries.begin(); entry != entries.end();)
            if (entry->handler == handler)
            {
                entry = entries.erase(entry);
                handler->release();
                found = true;
            }
            else
                ++entry;
        return found ? kResultOk : kInvalidArgument;
    }

    template <typename Handler>
    [[nodiscard]] bool registered(Handler* handler) const
    {
        for (const auto& entry : _handlers)
            if (static_cast<FUnknown*>(entry.handler) == static_cast<FUnknown*>(handler))
                return true;
        for (const auto& entry : _timers)
            if (static_cast<FUnknown*>(entry.handler) == static_cast<FUnknown*>(handler))
                return true;
        return false;
    }

    Display* _display;
    Window _window;
    std::vector<FileHandler> _handlers;
    std::vector<Timer> _timers;
};

/// A stream in the host's memory, which carries the component's state to the controller.
class MemoryStream final : public Resident<IBStream>
{
public:
    MemoryStream() : Resident(IBStream_iid) {}

    tresult PLUGIN_API read(void* buffer, int32 count, int32* done) override
    {
        const auto taken = std::clamp<int64>(static_cast<int64>(_bytes.size()) - _position, 0, std::max(count, 0));
        std::memcpy(buffer, _bytes.data() + _position, static_cast<std::size_t>(taken));
        _position += taken;
        if (done != nullptr)
            *done = static_cast<int32>(taken);
        return kResultOk;
    }

    tresult PLUGIN_API write(void* buffer, int32 count, int32* done) override
    {
        if (count < 0)
            return kInvalidArgument;
        const auto end = static_cast<std::size_t>(_position) + static_cast<std::size_t>(count);
        _bytes.resize(std::max(_bytes.size(), end));
        std::memcpy(_bytes.data() + _position, buffer, static_cast<std::size_t>(count));
        _position = static_cast<int64>(end);
        if (done != nullptr)
            *done = count;
        return kResultOk;
    }

    tresult PLUGIN_API seek(int64 position, int32 mode, int64* result) override
    {
        const int64 from = mode == kIBSeekSet ? 0 : mode == kIBSeekCur ? _position : static_cast<int64>(_bytes.size());
        if (from + position < 0)
            return kInvalidArgument;
        _position = from + position;
        return tell(result);
    }

    tresult PLUGIN_API tell(int64* position) override
    {
        if (position != nullptr)
            *position = _position;
        return kResultOk;
    }

    [[nodiscard]] std::size_t size() const noexcept { return _bytes.size(); }

private:
    std::vector<char> _bytes;
    int64 _position = 0;
};

bool failed = false;

void fail(const std::string& what)
{
    std::fprintf(stderr, "bare-host: %s\n", what.c_str());
    failed = true;
}

/// Asks for sizes that no editor takes and checks that each answer is one: not empty, within the smallest and the
/// largest answers, of one aspect ratio, and answered unchanged when asked again.
void check_sizes(IPlugView& view)
{
    constexpr int32 far = 1 << 20;
    const std::pair<int32, int32> requests[] = {
        { 0, 0 }, { 1, 1 }, { far, far }, { 1000, 500 }, { 500, 1000 }, { 333, 777 }, { 2000, 10 }, { 10, 2000 },
    };
    ViewRect answers[std::size(requests)];
    for (std::size_t i = 0; i < std::size(requests); ++i)
    {
        auto& answer = answers[i];
        answer = ViewRect(0, 0, requests[i].first, requests[i].second);
        const auto result = view.checkSizeConstraint(&answer);
        std::printf("size %d x %d -> %d x %d\n", requests[i].first, requests[i].second, answer.getWidth(),
                    answer.getHeight());
        if (result != kResultTrue)
            fail("checkSizeConstraint refused a size");
    }

    const auto& smallest = answers[0];
    const auto& largest = answers[2];
    const double ratio = static_cast<double>(smallest.getWidth()) / std::max(1, smallest.getHeight());
    for (auto answer : answers)
    {
        const auto size = std::to_string(answer.getWidth()) + " x " + std::to_string(answer.getHeight());
        if (answer.getWidth() < smallest.getWidth() || answer.getHeight() < smallest.getHeight()
            || answer.getWidth() > largest.getWidth() || answer.getHeight() > largest.getHeight())
            fail("the answer " + size + " lies outside the smallest and largest answers");
        if (std::abs(answer.getWidth() - ratio * answer.getHeight()) > 1.0)
            fail("the answer " + size + " is not at the smallest answer's aspect ratio");

        auto again = answer;
        view.checkSizeConstraint(&again);
        if (again.getWidth() != answer.getWidth() || again.getHeight() != answer.getHeight())
            fail("the answer " + size + " is not answered unchanged");
    }
    if (smallest.getWidth() < 100 || smallest.getHeight() < 100)
        fail("the smallest answer is too small to draw in");
}

/// Reads the controller's values before any state hand-over, as a host that never calls `setComponentState` shows
/// them in its generic view and moves them from there, then hands the component's state over and reads them again.
/// Both run in one library, so the controller must start from the values that the component holds.
void check_controller_values(Vst::IComponent& component, Vst::IEditController& controller)
{
    struct Shown
    {
        Vst::ParamID id;
        std::string title;
        Vst::ParamValue value;
    };
    std::vector<Shown> shown;
    for (int32 i = 0; i < controller.getParameterCount(); ++i)
    {
        Vst::ParameterInfo info {};
        if (controller.getParameterInfo(i, info) != kResultOk)
            continue;
        std::string title;
        for (const auto* letter = info.title; *letter != 0; ++letter)
            title += static_cast<char>(*letter);
        const auto value = controller.getParamNormalized(info.id);
        Vst::String128 text {};
        controller.getParamStringByValue(info.id, value, text);
        std::string shown_text;
        for (const auto* letter = text; *letter != 0; ++letter)
            shown_text += static_cast<char>(*letter);
        std::printf("value %s %.4f (%s)\n", title.c_str(), value, shown_text.c_str());
        shown.push_back({ info.id, title, value });
    }

    MemoryStream state;
    if (component.getState(&state) != kResultOk || state.size() == 0)
        return fail("the component gave no state");
    state.seek(0, IBStream::kIBSeekSet, nullptr);
    // What it answers tells a host nothing it needs: the values that follow do.
    controller.setComponentState(&state);
    for (const auto& [id, title, value] : shown)
        if (const auto held = controller.getParamNormalized(id); std::abs(held - value) > 1e-6)
            fail("the controller showed " + title + " at " + std::to_string(value) + " while the component held "
                 + std::to_string(held));
}

/// Shows the view in a window of the host's own on the display, for that long.
void show(IPlugView& view, Display* display, double seconds)
{
    ViewRect size;
    view.getSize(&size);
    const auto screen = DefaultScreen(display);
    const Window window =
        XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, static_cast<unsigned>(size.getWidth()),
                            static_cast<unsigned>(size.getHeight()), 0, 0, BlackPixel(display, screen));
    XMapWindow(display, window);
    XSync(display, False);

    Frame frame(display, window);
    view.setFrame(&frame);
    if (view.attached(reinterpret_cast<void*>(window), kPlatformTypeX11EmbedWindowID) != kResultOk)
        fail("the view did not take the window");
    std::printf("shown in window 0x%lx\n", window);
    std::fflush(stdout);

    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end && !take_next_view_request())
    {
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
        }
        frame.run_once();
    }
    check_sizes(view);

    view.removed();
    view.setFrame(nullptr);
    if (!frame.idle())
        fail("the view left handlers in the host's run loop");
    XDestroyWindow(display, window);
    XSync(display, False);
}

/// What the view answers before any window or display, as a host asks to make its window.
void print_first_size(IPlugView& view)
{
    ViewRect size;
    if (view.getSize(&size) != kResultTrue)
        return fail("the view answered no size before any window");
    std::printf("getSize before any window: %d x %d\n", size.getWidth(), size.getHeight());
}

/// The same instance's editor, closed and made anew: it opens at the size that the user last gave it.
void show_reopened(Vst::IEditController& controller, Display* display, double seconds)
{
    IPlugView* view = controller.createView(Vst::ViewType::kEditor);
    if (view == nullptr)
        return fail("the controller made no second view");
    ViewRect size;
    view->getSize(&size);
    std::printf("view reopened at %d x %d\n", size.getWidth(), size.getHeight());
    show(*view, display, seconds);
    view->release();
    std::printf("reopened view destroyed\n");
}

/// One instance, from its making to its end: the view is made right after loading, before any window, as such hosts
/// do, and shown where a display answers.
void play_instance(IPluginFactory& factory, Host& host, double seconds)
{
    host_parts::Effect effect(factory, host);
    if (effect.failure() != nullptr)
        return fail(effect.failure());
    Vst::IComponent* const component = effect.component();
    Vst::IEditController* const controller = effect.controller();
    check_controller_values(*component, *controller);

    if (IPlugView* view = controller->createView(Vst::ViewType::kEditor); view == nullptr)
        fail("the controller made no view");
    else
    {
        std::printf("view created before any window\n");
        print_first_size(*view);
        check_sizes(*view);

        Display* display = XOpenDisplay(nullptr);
        if (display == nullptr)
            std::printf("no display answers: the view is not shown\n");
        else
            show(*view, display, seconds);
        view->release();
        std::printf("view destroyed\n");
        if (display != nullptr && strict_sizes)
            show_reopened(*controller, display, seconds);
        if (display != nullptr)
            XCloseDisplay(display);
    }
}

/// The one run loop that a host hands to every view, which it may also call from more than one thread: each round
/// works from a copy taken under the lock, holding a reference to each handler while it calls it.
class SharedRunLoop final : public Resident<Linux::IRunLoop>
{
public:
    SharedRunLoop() : Resident(Linux::IRunLoop_iid) {}

    tresult PLUGIN_API registerEventHandler(Linux::IEventHandler* handler, Linux::FileDescriptor fd) override
    {
        if (handler == nullptr)
            return kInvalidArgument;
        handler->addRef();
        const std::lock_guard lock { _mutex };
        _handlers.push_back({ handler, fd });
        return kResultOk;
    }

    tresult PLUGIN_API unregisterEventHandler(Linux::IEventHandler* handler) override
    {
        std::vector<Linux::IEventHandler*> dropped;
        {
            const std::lock_guard lock { _mutex };
            for (auto entry = _handlers.begin(); entry != _handlers.end();)
                if (entry->handler == handler)
                {
                    dropped.push_back(entry->handler);
                    entry = _handlers.erase(entry);
                }
                else
                    ++entry;
        }
        for (auto* entry : dropped)
            entry->release();
        return dropped.empty() ? kInvalidArgument : kResultOk;
    }

    // The framework's client watches files only; a timer is refused, which the interface allows.
    tresult PLUGIN_API registerTimer(Linux::ITimerHandler*, Linux::TimerInterval) override { return kNotImplemented; }
    tresult PLUGIN_API unregisterTimer(Linux::ITimerHandler*) override { return kInvalidArgument; }

    /// Waits up to 10 ms for the plug-in's files, then calls back each handler of a readable one that is still
    /// registered.
    void run_once()
    {
        std::vector<FileHandler> handlers;
        {
            const std::lock_guard lock { _mutex };
            handlers = _handlers;
            for (const auto& entry : handlers)
                entry.handler->addRef();
        }
        std::vector<pollfd> files;
        for (const auto& entry : handlers)
            files.push_back({ entry.fd, POLLIN, 0 });
        poll(files.data(), files.size(), 10);
        for (std::size_t i = 0; i < files.size(); ++i)
        {
            if ((files[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0 && registered(handlers[i]))
                handlers[i].handler->onFDIsSet(handlers[i].fd);
            handlers[i].handler->release();
        }
    }

    [[nodiscard]] std::size_t registrations() const
    {
        const std::lock_guard lock { _mutex };
        return _handlers.size();
    }

private:
    struct FileHandler
    {
        Linux::IEventHandler* handler;
        Linux::FileDescriptor fd;
    };

    [[nodiscard]] bool registered(const FileHandler& handler) const
    {
        const std::lock_guard lock { _mutex };
        for (const auto& entry : _handlers)
            if (entry.handler == handler.handler && entry.fd == handler.fd)
                return true;
        return false;
    }

    mutable std::mutex _mutex;
    std::vector<FileHandler> _handlers;
};

/// A host's window around one view, offering the host's one run loop.
class SharedLoopFrame final : public IPlugFrame
{
public:
    SharedLoopFrame(Display* display, Window window, SharedRunLoop& loop)
        : _display(display),
          _window(window),
          _loop(loop)
    {
    }
    virtual ~SharedLoopFrame() = default;

    tresult PLUGIN_API queryInterface(const TUID iid, void** object) override
    {
        if (FUnknownPrivate::iidEqual(iid, Linux::IRunLoop_iid))
            return _loop.queryInterface(iid, object);
        if (FUnknownPrivate::iidEqual(iid, IPlugFrame_iid) || FUnknownPrivate::iidEqual(iid, FUnknown_iid))
        {
            *object = static_cast<IPlugFrame*>(this);
            return kResultOk;
        }
        *object = nullptr;
        return kNoInterface;
    }
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

    tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* size) override
    {
        return follow_view_size(_display, _window, view, size, false);
    }

private:
    Display* _display;
    Window _window;
    SharedRunLoop& _loop;
};

/// An instance with its controller and, once shown, its view in a host window at the given place.
class LoopInstance
{
public:
    LoopInstance(IPluginFactory& factory, Host& host) : _effect(factory, host)
    {
        if (_effect.failure() != nullptr)
            fail(_effect.failure());
    }

    ~LoopInstance() { close(); }

    LoopInstance(const LoopInstance&) = delete;
    LoopInstance& operator=(const LoopInstance&) = delete;

    /// Shows the view in a new window of the host's at x, y; the window, if shown.
    Window show(Display* display, SharedRunLoop& loop, int x, int y)
    {
        if (_effect.controller() == nullptr
            || (_view = _effect.controller()->createView(Vst::ViewType::kEditor)) == nullptr)
        {
            fail("the controller made no view");
            return 0;
        }
        ViewRect size;
        _view->getSize(&size);
        const auto screen = DefaultScreen(display);
        _display = display;
        _window =
            XCreateSimpleWindow(display, RootWindow(display, screen), x, y, static_cast<unsigned>(size.getWidth()),
                                static_cast<unsigned>(size.getHeight()), 0, 0, BlackPixel(display, screen));
        // Where the host puts it, with no window manager to choose.
        XSizeHints hints {};
        hints.flags = USPosition;
        hints.x = x;
        hints.y = y;
        XSetWMNormalHints(display, _window, &hints);
        XMapWindow(display, _window);
        XSync(display, False);
        _frame = std::make_unique<SharedLoopFrame>(display, _window, loop);
        _view->setFrame(_frame.get());
        if (_view->attached(reinterpret_cast<void*>(_window), kPlatformTypeX11EmbedWindowID) != kResultOk)
            fail("the view did not take the window");
        return _window;
    }

    /// Removes and destroys the view, and the host's window around it.
    void close()
    {
        if (_view == nullptr)
            return;
        _view->removed();
        _view->setFrame(nullptr);
        _view->release();
        _view = nullptr;
        XDestroyWindow(_display, _window);
        XSync(_display, False);
    }

private:
    host_parts::Effect _effect;
    IPlugView* _view = nullptr;
    std::unique_ptr<SharedLoopFrame> _frame;
    Display* _display = nullptr;
    Window _window = 0;
};

/// Runs the host's side of the loop on the calling thread for that long: the display's own events, then a round of
/// the run loop.
void run_shared_loop(Display* display, SharedRunLoop& loop, std::chrono::steady_clock::duration duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < end)
    {
        while (XPending(display) > 0)
        {
            XEvent event;
            XNextEvent(display, &event);
        }
        loop.run_once();
    }
}

/// The colours of a rectangle of the screen, by count, and whether any pixel is of the given one.
std::pair<std::size_t, bool> screen_colours(Display* display, int x, int y, unsigned width, unsigned height,
                                            unsigned long sought)
{
    XImage* image =
        XGetImage(display, RootWindow(display, DefaultScreen(display)), x, y, width, height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return { 0, false };
    std::vector<unsigned long> seen;
    bool found = false;
    for (unsigned row = 0; row < height; row += 4)
        for (unsigned column = 0; column < width; column += 4)
        {
            const auto pixel = XGetPixel(image, static_cast<int>(column), static_cast<int>(row));
            found = found || pixel == sought;
            if (seen.size() <= 64 && std::find(seen.begin(), seen.end(), pixel) == seen.end())
                seen.push_back(pixel);
        }
    XDestroyImage(image);
    return { seen.size(), found };
}

/// Two views on the host's one run loop: closing one must leave the other its handlers, and the other must draw again
/// where a window of the host's lay over it for a moment. Then it shows for that long, for a click from outside.
void share_one_loop(IPluginFactory& factory, Host& host, Display* display, double seconds)
{
    constexpr int shown_x = 0, closed_x = 900;
    SharedRunLoop loop;
    LoopInstance shown { factory, host };
    auto closed = std::make_unique<LoopInstance>(factory, host);
    const Window window = shown.show(display, loop, shown_x, 0);
    closed->show(display, loop, closed_x, 0);
    run_shared_loop(display, loop, std::chrono::seconds(2));
    std::printf("two views open: %zu handlers registered\n", loop.registrations());

    closed.reset();
    std::printf("one view closed: %zu handlers registered\n", loop.registrations());
    if (loop.registrations() == 0)
        fail("closing one view took the handlers of the other");

    // A window of one colour over the view, then gone: the view draws what it uncovers, or the colour stays.
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    const auto width = static_cast<unsigned>(attributes.width), height = static_cast<unsigned>(attributes.height);
    XColor magenta { 0, 0xffff, 0, 0xffff, DoRed | DoGreen | DoBlue, 0 };
    XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &magenta);
    const auto screen = DefaultScreen(display);
    const Window cover =
        XCreateSimpleWindow(display, RootWindow(display, screen), shown_x, 0, width, height, 0, 0, magenta.pixel);
    XSetWindowAttributes override {};
    override.override_redirect = True;
    XChangeWindowAttributes(display, cover, CWOverrideRedirect, &override);
    XMapRaised(display, cover);
    XSync(display, False);
    run_shared_loop(display, loop, std::chrono::milliseconds(200));
    XDestroyWindow(display, cover);
    XSync(display, False);

    const auto uncovered = std::chrono::steady_clock::now();
    std::pair<std::size_t, bool> colours { 0, true };
    while (colours.second || colours.first <= 16)
    {
        if (std::chrono::steady_clock::now() - uncovered > std::chrono::seconds(60))
            return fail("the view did not draw again what a window of the host's had covered");
        run_shared_loop(display, loop, std::chrono::milliseconds(100));
        colours = screen_colours(display, shown_x, 0, width, height, magenta.pixel);
    }
    std::printf("drawn again, %zu colours, %lld ms after it was uncovered\n", colours.first,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - uncovered)
                        .count()));
    std::printf("shown in window 0x%lx\n", window);
    std::fflush(stdout);
    run_shared_loop(
        display, loop,
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
}

/// Ends the process if the teardown it watches takes longer than a host would wait: a hung host is a failure.
class TeardownWatchdog
{
public:
    explicit TeardownWatchdog(std::chrono::seconds limit)
        : _thread(
            [this, limit]
            {
                std::unique_lock lock { _mutex };
                if (!_done.wait_for(lock, limit, [this] { return _finished; }))
                {
                    std::fprintf(stderr, "bare-host: the instances were not torn down within %lld s: hung\n",
                                 static_cast<long long>(limit.count()));
                    std::fflush(stdout);
                    _exit(3);
                }
            })
    {
    }
    ~TeardownWatchdog()
    {
        {
            const std::lock_guard lock { _mutex };
            _finished = true;
        }
        _done.notify_one();
        _thread.join();
    }

    TeardownWatchdog(const TeardownWatchdog&) = delete;
    TeardownWatchdog& operator=(const TeardownWatchdog&) = delete;

private:
    std::mutex _mutex;
    std::condition_variable _done;
    bool _finished = false;
    std::thread _thread;
};

/// Two instances, one view shown, whose handlers a second thread of the host's calls as well as its own thread; the
/// second goes on calling for a moment after the host's thread has stopped, and then both instances are torn down.
void call_from_two_threads(IPluginFactory& factory, Host& host, Display* display, double seconds)
{
    // A host's teardown of two instances takes a second or so, and ten under the sanitizers on a busy machine.
    constexpr std::chrono::seconds teardown_limit { 60 };
    SharedRunLoop loop;
    auto shown = std::make_unique<LoopInstance>(factory, host);
    auto hidden = std::make_unique<LoopInstance>(factory, host);
    shown->show(display, loop, 0, 0);

    std::atomic<bool> runner_calls = true;
    std::atomic<long> runner_rounds = 0;
    std::thread runner(
        [&]
        {
            while (runner_calls)
            {
                loop.run_once();
                ++runner_rounds;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    run_shared_loop(
        display, loop,
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
    // The host's thread has stopped calling; the runner's calls are the last before the teardown.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    runner_calls = false;
    runner.join();
    std::printf("a second thread called the run loop too, %ld rounds\n", runner_rounds.load());

    const TeardownWatchdog watchdog { teardown_limit };
    const auto start = std::chrono::steady_clock::now();
    shown.reset();
    hidden.reset();
    std::printf(
        "both instances torn down in %lld ms\n",
        static_cast<long long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()));
}

/// The modes that test a host's run loop: shared by two views, or called from two threads. On the X display only.
int run_loop_mode(const char* bundle, double seconds, const std::string& mode)
{
    const std::string path = std::string(bundle) + "/Contents/x86_64-linux/Vusk.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto module_entry =
        library != nullptr ? reinterpret_cast<bool (*)(void*)>(dlsym(library, "ModuleEntry")) : nullptr;
    const auto module_exit = library != nullptr ? reinterpret_cast<bool (*)()>(dlsym(library, "ModuleExit")) : nullptr;
    const auto get_factory =
        library != nullptr ? reinterpret_cast<IPluginFactory* (*)()>(dlsym(library, "GetPluginFactory")) : nullptr;
    if (module_entry == nullptr || module_exit == nullptr || get_factory == nullptr || !module_entry(library))
    {
        fail("the bundle has no VST3 entry points");
        return 1;
    }
    Display* display = XOpenDisplay(nullptr);
    IPluginFactory* factory = get_factory();
    if (display == nullptr || factory == nullptr)
        fail(display == nullptr ? "no display answers" : "the bundle gives no factory");
    else
    {
        Host host;
        if (mode == "shared-loop")
            share_one_loop(*factory, host, display, seconds);
        else
            call_from_two_threads(*factory, host, display, seconds);
    }
    if (factory != nullptr)
        factory->release();
    if (display != nullptr)
        XCloseDisplay(display);
    module_exit();
    dlclose(library);
    return failed ? 1 : 0;
}

/// Loads the library once and plays two instances, one after the other: in between, no instance and no window of
/// the host's is left, so the plug-in's framework closes its display and opens it anew for the second.
int run(const char* bundle, double seconds)
{
    const std::string path = std::string(bundle) + "/Contents/x86_64-linux/Vusk.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
    {
        fail(dlerror());
        return 1;
    }
    const auto module_entry = reinterpret_cast<bool (*)(void*)>(dlsym(library, "ModuleEntry"));
    const auto module_exit = reinterpret_cast<bool (*)()>(dlsym(library, "ModuleExit"));
    const auto get_factory = reinterpret_cast<IPluginFactory* (*)()>(dlsym(library, "GetPluginFactory"));
    if (module_entry == nullptr || module_exit == nullptr || get_factory == nullptr || !module_entry(library))
    {
        fail("the bundle has no VST3 entry points");
        return 1;
    }

    Host host;
    for (int round = 0; round < 2; ++round)
    {
        IPluginFactory* factory = get_factory();
        if (factory == nullptr)
        {
            fail("the bundle gives no factory");
            break;
        }
        play_instance(*factory, host, seconds);
        factory->release();
    }
    module_exit();
    dlclose(library);
    return failed ? 1 : 0;
}
/// What a host whose application object is static still holds when the process ends: the library, one instance and
/// its view, for which it refused a window. Its end is registered with `atexit` before the library is loaded, so that
/// it runs after the library's own exit handlers, as such a host's destructor does.
struct LateHost
{
    Host host;
    void* library = nullptr;
    bool (*module_exit)() = nullptr;
    std::optional<host_parts::Effect> effect;
    IPlugView* view = nullptr;
};

LateHost* late_host = nullptr;

/// The host object's end, in the order in which such a host lets go: the view, then the instance, then the library.
void end_late_host()
{
    auto& late = *late_host;
    std::printf("ending after the library's exit handlers\n");
    std::fflush(stdout);
    if (late.view != nullptr)
    {
        late.view->release();
        std::printf("view destroyed\n");
        std::fflush(stdout);
    }
    late.effect.reset();
    std::printf("instance destroyed\n");
    if (late.module_exit != nullptr)
        late.module_exit();
    if (late.library != nullptr)
        dlclose(late.library);
    std::printf("%s\n", failed ? "failed" : "passed");
    std::fflush(stdout);
    if (failed)
        _exit(1);
}

/// Loads the library, makes one instance and its view, asks the view for its size as it would before making a window,
/// and returns that much later with all of it still held.
int run_late(const char* bundle, double seconds)
{
    late_host = new LateHost();
    std::atexit(end_late_host);
    auto& late = *late_host;

    const std::string path = std::string(bundle) + "/Contents/x86_64-linux/Vusk.so";
    late.library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (late.library == nullptr)
    {
        fail(dlerror());
        return 1;
    }
    const auto module_entry = reinterpret_cast<bool (*)(void*)>(dlsym(late.library, "ModuleEntry"));
    late.module_exit = reinterpret_cast<bool (*)()>(dlsym(late.library, "ModuleExit"));
    const auto get_factory = reinterpret_cast<IPluginFactory* (*)()>(dlsym(late.library, "GetPluginFactory"));
    IPluginFactory* factory =
        get_factory != nullptr && module_entry != nullptr && late.module_exit != nullptr && module_entry(late.library)
            ? get_factory()
            : nullptr;
    if (factory == nullptr)
    {
        fail("the bundle has no VST3 entry points");
        return 1;
    }

    late.effect.emplace(*factory, late.host);
    factory->release();
    if (late.effect->failure() != nullptr)
    {
        fail(late.effect->failure());
        return 1;
    }

    late.view = late.effect->controller()->createView(Vst::ViewType::kEditor);
    if (late.view == nullptr)
    {
        fail("the controller made no view");
        return 1;
    }
    ViewRect size;
    late.view->getSize(&size);
    std::printf("view of %d x %d created, its window refused\n", size.getWidth(), size.getHeight());
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--strict-sizes") == 0)
    {
        strict_sizes = true;
        std::signal(SIGUSR1, ask_for_next_view);
        ++argv;
        --argc;
    }
    const std::string mode = argc == 4 ? argv[3] : "";
    if ((argc != 3 && argc != 4) || (argc == 4 && mode != "late" && mode != "shared-loop" && mode != "two-threads"))
    {
        std::fprintf(stderr, "usage: bare-host [--strict-sizes] BUNDLE SECONDS [late | shared-loop | two-threads]\n");
        return 2;
    }
    if (mode == "late")
        // Passed or failed is told at the very end, by the host object.
        return run_late(argv[1], std::atof(argv[2]));
    const int result =
        mode.empty() ? run(argv[1], std::atof(argv[2])) : run_loop_mode(argv[1], std::atof(argv[2]), mode);
    std::printf("%s\n", result == 0 ? "passed" : "failed");
    return result;
}
