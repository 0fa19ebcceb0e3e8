#include "tools/host/Interruption.h"

#include "tools/host/HostedPlugin.h"

namespace vusk_host
{
namespace
{
volatile std::sig_atomic_t interrupted = 0;

void note_interruption(int)
{
    interrupted = 1;
}
} // namespace

Interruption::Interruption()
{
    interrupted = 0;
    for (std::size_t i = 0; i < std::size(signals); ++i)
        _previous[i] = std::signal(signals[i], note_interruption);

#if defined(SIGHUP)
    // Where the signals of a terminal come, a program can hold them back and start this one so: they are taken too,
    // and one already waiting arrives here.
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : signals)
        sigaddset(&held, signal);
    sigprocmask(SIG_UNBLOCK, &held, nullptr);
#endif
}

Interruption::~Interruption()
{
    for (std::size_t i = 0; i < std::size(signals); ++i)
        std::signal(signals[i], _previous[i]);
}

void Interruption::check(const juce::File& output)
{
    if (interrupted != 0)
        throw Failure { "interrupted; " + output.getFullPathName() + " was not written" };
}
} // namespace vusk_host
