// A neighbour on the desktop that takes the keyboard focus and closes its window, over and over: the window that had
// the focus learns that it lost it while the window that took it may already be gone.
//
//   focus-thief SECONDS [WINDOW]   gives WINDOW (decimal or 0x...) the focus again before each theft

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

int main(int argc, char* argv[])
{
    if (argc < 2)
    {
        std::fputs("usage: focus-thief SECONDS [WINDOW]\n", stderr);
        return 2;
    }
    const auto seconds = std::chrono::duration<double>(std::atof(argv[1]));
    const Window victim = argc > 2 ? std::strtoul(argv[2], nullptr, 0) : None;

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
    {
        std::fputs("focus-thief: there is no display\n", stderr);
        return 1;
    }
    // The victim may go before the thief does; that is no fault of the thief's.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });

    // Held for a while that varies, so that the end of the window meets the victim's questions at every stage.
    std::minstd_rand random { 1 };
    std::uniform_int_distribution<int> hold_us { 0, 3000 };

    long thefts = 0;
    const auto end = std::chrono::steady_clock::now() + seconds;
    while (std::chrono::steady_clock::now() < end)
    {
        if (victim != None)
            XSetInputFocus(display, victim, RevertToPointerRoot, CurrentTime);

        const Window thief = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 40, 40, 0, 0, 0);
        XMapWindow(display, thief);
        XSync(display, False);
        XSetInputFocus(display, thief, RevertToPointerRoot, CurrentTime);
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::microseconds(hold_us(random)));
        XDestroyWindow(display, thief);
        XSync(display, False);
        ++thefts;
    }
    XCloseDisplay(display);
    std::printf("%ld thefts\n", thefts);
    return 0;
}
