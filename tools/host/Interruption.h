#pragma once

#include <juce_core/juce_core.h>

#include <csignal>
#include <iterator>

namespace vusk_host
{
/// While it lives, an interruption (Ctrl+C, a request to end, the terminal closing) only sets a flag, which a render
/// reads between its steps, so that it ends as a failure does and removes what it had begun. Made before the framework
/// starts, so that an interruption in the first moments of a render is not lost, and it takes the signals even where
/// the program that started this one had them ignored or held back. One lives at a time.
class Interruption
{
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    /// Throws a Failure that says the output was not written, once an interruption has come.
    static void check(const juce::File& output);

private:
    using Handler = void (*)(int);
#if defined(SIGHUP)
    static constexpr int signals[] = { SIGINT, SIGTERM, SIGHUP };
#else
    static constexpr int signals[] = { SIGINT, SIGTERM }; // Windows has no terminal to close
#endif
    Handler _previous[std::size(signals)] {};
};
} // namespace vusk_host
