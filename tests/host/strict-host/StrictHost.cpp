// strict-host: a small Windows host with VST3 code of its own and no framework, which honours getSize as the VST3
// interface describes it: the view answers the size that it holds until the host calls onSize, so when the view asks
// for a size, the host resizes its window, and so calls onSize, only if getSize answers another. It shows the editor
// in a window of its own, then closes it and makes the view anew for the same instance, as a user reopens the editor.
// It goes on to the next view when the file NEXT appears, which it then removes, or after SECONDS.
//
//   strict-host BUNDLE SECONDS NEXT
//
// Prints each request, what it did, and where the window's inside lies on the screen, for a check to click into;
// exits with 1 on a failure.

#include "tests/host/HostParts.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/gui/iplugview.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivsthostapplication.h>
#include <pluginterfaces/vst/ivstmessage.h>

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace Steinberg;

namespace
{
constexpr DWORD window_style = WS_OVERLAPPEDWINDOW;
constexpr UINT_PTR poll_timer = 1;
constexpr UINT poll_ms = 50;

bool failed = false;

void fail(const char* what)
{
    std::fprintf(stderr, "strict-host: %s\n", what);
    failed = true;
}

/// The window around one view. Its size follows the view's requests that getSize shows to be new, and the view
/// follows every size that the window takes.
class Frame final : public host_parts::Resident<IPlugFrame>
{
public:
    Frame() : Resident(IPlugFrame_iid) {}

    tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* size) override
    {
        if (view == nullptr || view != _view || size == nullptr || size->getWidth() <= 0 || size->getHeight() <= 0)
            return kInvalidArgument;
        const bool differs = host_parts::is_new_size(*view, *size);
        if (differs)
            set_inner_size(size->getWidth(), size->getHeight());
        return kResultTrue;
    }

    /// Makes the window for the view, at the size that it answers.
    bool open(IPlugView& view)
    {
        ViewRect size;
        if (view.getSize(&size) != kResultTrue)
        {
            fail("the view answered no size");
            return false;
        }
        _window = CreateWindowExW(0, L"strict-host", L"strict-host", window_style, CW_USEDEFAULT, CW_USEDEFAULT, 100,
                                  100, nullptr, nullptr, GetModuleHandleW(nullptr), this);
        if (_window == nullptr)
        {
            fail("no window could be made");
            return false;
        }
        set_inner_size(size.getWidth(), size.getHeight());
        ShowWindow(_window, SW_SHOW);
        UpdateWindow(_window);

        _view = &view;
        view.setFrame(this);
        if (view.attached(_window, kPlatformTypeHWND) != kResultOk)
        {
            fail("the view did not take the window");
            return false;
        }
        report("shown");
        return true;
    }

    void close(IPlugView& view)
    {
        view.removed();
        view.setFrame(nullptr);
        _view = nullptr;
        DestroyWindow(_window);
        _window = nullptr;
    }

    static LRESULT CALLBACK window_procedure(HWND window, UINT message, WPARAM w, LPARAM l)
    {
        if (message == WM_NCCREATE)
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams));
        auto* frame = reinterpret_cast<Frame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_SIZE && frame != nullptr && frame->_view != nullptr)
        {
            ViewRect size(0, 0, LOWORD(l), HIWORD(l));
            frame->_view->onSize(&size);
            frame->report("window");
        }
        return DefWindowProcW(window, message, w, l);
    }

private:
    void set_inner_size(int width, int height)
    {
        RECT outer { 0, 0, width, height };
        AdjustWindowRectEx(&outer, window_style, FALSE, 0);
        SetWindowPos(_window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    /// The window's inside, where the view lies, in screen pixels.
    void report(const char* what) const
    {
        RECT inside;
        GetClientRect(_window, &inside);
        POINT origin { 0, 0 };
        ClientToScreen(_window, &origin);
        std::printf("%s %ld x %ld at %ld %ld\n", what, inside.right, inside.bottom, origin.x, origin.y);
        std::fflush(stdout);
    }

    HWND _window = nullptr;
    IPlugView* _view = nullptr;
};

/// Runs the window's messages until the file `next` appears or the time is up.
void show_until_next(const std::string& next, double seconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    SetTimer(nullptr, poll_timer, poll_ms, nullptr);
    MSG message;
    while (std::chrono::steady_clock::now() < end && GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        if (GetFileAttributesA(next.c_str()) != INVALID_FILE_ATTRIBUTES)
        {
            DeleteFileA(next.c_str());
            break;
        }
    }
    KillTimer(nullptr, poll_timer);
}

void show_views(Vst::IEditController& controller, const std::string& next, double seconds)
{
    for (const char* name : { "view", "reopened view" })
    {
        IPlugView* view = controller.createView(Vst::ViewType::kEditor);
        if (view == nullptr)
            return fail("the controller made no view");
        Frame frame;
        if (frame.open(*view))
            show_until_next(next, seconds);
        frame.close(*view);
        view->release();
        std::printf("%s destroyed\n", name);
        std::fflush(stdout);
    }
}

template <typename Function>
Function entry_point(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

int run(const char* bundle, double seconds, const std::string& next)
{
    const std::string path = std::string(bundle) + "\\Contents\\x86_64-win\\Vusk.vst3";
    HMODULE library = LoadLibraryA(path.c_str());
    if (library == nullptr)
    {
        fail("the bundle's library could not be loaded");
        return 1;
    }
    const auto init_dll = entry_point<bool (*)()>(library, "InitDll");
    const auto exit_dll = entry_point<bool (*)()>(library, "ExitDll");
    const auto get_factory = entry_point<IPluginFactory* (*)()>(library, "GetPluginFactory");
    if (get_factory == nullptr || (init_dll != nullptr && !init_dll()))
    {
        fail("the bundle has no VST3 entry points");
        return 1;
    }

    WNDCLASSW window_class {};
    window_class.lpfnWndProc = Frame::window_procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = L"strict-host";
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    RegisterClassW(&window_class);

    host_parts::NamedHost host("strict-host");
    if (IPluginFactory* factory = get_factory(); factory == nullptr)
        fail("the bundle has no VST3 entry points");
    else
    {
        {
            host_parts::Effect effect(*factory, host);
            if (effect.failure() != nullptr)
                fail(effect.failure());
            else
                show_views(*effect.controller(), next, seconds);
        }
        factory->release();
    }
    if (exit_dll != nullptr)
        exit_dll();
    FreeLibrary(library);
    return failed ? 1 : 0;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: strict-host BUNDLE SECONDS NEXT\n");
        return 2;
    }
    const int result = run(argv[1], std::atof(argv[2]), argv[3]);
    std::printf("%s\n", result == 0 ? "passed" : "failed");
    return result;
}
