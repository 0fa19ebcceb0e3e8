/*
 * Forwards lines to the process-wide log, either under the number of a plug-in instance or as
 * static lines. An object that called `open_log_instance` owns its number and gives it back at its
 * end, while others merely carry one.
 */
#include "zelk_lib/core/Logging.h"

#include "zelk_lib/core/Lasting.h"
#include "zelk_lib/core/TheLog.h"

#include <mutex>
#include <unordered_set>

namespace zelk
{
namespace
{
class SeenTexts
{
public:
    /// True the first time that a text comes along.
    bool add(const juce::String& text)
    {
        // Lookup and insertion happen under one lock, so of two threads that bring the same text
        // just one gets true.
        const std::scoped_lock lock(_mutex);
        return _texts.insert(text).second;
    }

private:
    std::mutex _mutex;
    std::unordered_set<juce::String> _texts;
};
} // namespace

Logging::Logging() noexcept : Logging(TheLog::no_instance) {}

Logging::~Logging()
{
    // An object that was handed its number must not close the instance, which belongs to the
    // processor.
    if (_registered)
        TheLog::get_instance().close_instance(_instance_id);
}

void Logging::log(const juce::String& text) const
{
    TheLog::get_instance().log(text, _instance_id);
}

void Logging::log_error(const juce::String& text) const
{
    TheLog::get_instance().log_error(text, _instance_id);
}

void Logging::open_log_instance()
{
    // A second call would overwrite the first number, which then could not be closed.
    jassert(!_registered);
    _instance_id = TheLog::get_instance().open_instance();
    _registered = true;
}

void log_static(const juce::String& text)
{
    if (auto* log = TheLog::get_instance_without_creating())
        log->log(text, TheLog::static_instance);
}

void log_static_error(const juce::String& text)
{
    TheLog::log_static_error(text);
}

void log_once(const juce::String& text)
{
    // `log_error_once` has a set of its own, so one text can appear once as a line and once as an
    // error.
    static Lasting<SeenTexts> seen;
    if (seen.get().add(text))
        log_static(text);
}

void log_error_once(const juce::String& text)
{
    static Lasting<SeenTexts> seen;
    if (seen.get().add(text))
        log_static_error(text);
}

ScopedLogTimer::ScopedLogTimer(juce::String name) : _name(std::move(name))
{
    log_static("LogTimer START: " + _name);
}

ScopedLogTimer::~ScopedLogTimer()
{
    log_static("LogTimer END: " + _name);
    log_static("LogTimer DURATION(ms): " + juce::String(juce::Time::currentTimeMillis() - _start_ms));
}
} // namespace zelk
