#pragma once

#include <juce_core/juce_core.h>

namespace zelk
{
/// Base of objects that log under the number of their plug-in instance. Any thread but the audio thread.
class Logging
{
public:
    /// Lines carry no number.
    Logging() noexcept;
    /// Lines carry the number of the processor that the object belongs to.
    explicit Logging(int instance_id) noexcept : _instance_id(instance_id) {}
    ~Logging();

    void log(const juce::String& text) const;
    void log_error(const juce::String& text) const;

    [[nodiscard]] int get_instance_id() const noexcept { return _instance_id; }

protected:
    /// For the processor: counts a new plug-in instance in, takes its number, and counts it out when destroyed.
    void open_log_instance();

private:
    int _instance_id;
    bool _registered = false;

    JUCE_DECLARE_NON_COPYABLE(Logging)
};

/// Lines that belong to no instance. They are dropped while no log exists.
void log_static(const juce::String& text);
void log_static_error(const juce::String& text);

/// The same, but each text at most once in the life of the process.
void log_once(const juce::String& text);
void log_error_once(const juce::String& text);

/// Logs the start, the end and the duration of a scope as static lines.
class ScopedLogTimer
{
public:
    explicit ScopedLogTimer(juce::String name);
    ~ScopedLogTimer();

private:
    const juce::String _name;
    const juce::int64 _start_ms = juce::Time::currentTimeMillis();

    JUCE_DECLARE_NON_COPYABLE(ScopedLogTimer)
};
} // namespace zelk
