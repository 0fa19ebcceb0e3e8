#include "zelk_lib/core/TheLog.h"

#include "zelk_lib/core/MessageThread.h"
#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/SimdCheck.h"
#include "zelk_lib/platform/System.h"

namespace zelk
{
namespace
{
constexpr juce::int64 max_initial_file_bytes = 150000;
constexpr int error_tail_length = 52;

std::atomic<TheLog*> current_log = nullptr;

juce::String with_error_tail(const juce::String& text)
{
    return text + " " + juce::String::repeatedString("#", error_tail_length);
}

juce::String time_stamp()
{
    const auto now = juce::Time::getCurrentTime();
    return now.toString(true, true, true, true) + "." + juce::String(now.getMilliseconds()).paddedLeft('0', 3);
}

juce::String welcome_text()
{
    return "Logfile for the audio plugin " + PluginSpec::get_product_name() + " by " + PluginSpec::get_maker_url();
}
} // namespace

TheLog& TheLog::get_instance()
{
    static Lasting<TheLog> instance;
    return instance.get();
}

TheLog* TheLog::get_instance_without_creating() noexcept
{
    return current_log.load();
}

TheLog::TheLog()
    : _file_logger(PluginSpec::get_log_file(), welcome_text(), max_initial_file_bytes),
      _host_description { platform::host_description() }
{
    _log_header();
}

TheLog::~TheLog()
{
    current_log.store(nullptr);
    cancelPendingUpdate();
}

void TheLog::log_static_error(const juce::String& text)
{
    if (auto* log = get_instance_without_creating())
        log->_write({ "ERROR: " + with_error_tail(text), static_instance });
}

void TheLog::log(const juce::String& text, int instance_id)
{
    {
        const juce::ScopedLock lock(_queue_lock);
        _queue.push_back({ text, instance_id });
    }

    if (on_message_thread())
    {
        // Also frees the queue of an update that was lost when the framework last shut down.
        cancelPendingUpdate();
        _write_queue();
    }
    else
    {
        triggerAsyncUpdate();
    }
}

void TheLog::log_error(const juce::String& text, int instance_id)
{
    log("ERROR - " + with_error_tail(text), instance_id);
}

int TheLog::open_instance()
{
    const int id = ++_instance_counter;
    log("Load instance (" + juce::String(id) + ")" + _open_count_text(++_open_count), no_instance);
    return id;
}

void TheLog::close_instance(int instance_id)
{
    log("Close instance" + _open_count_text(--_open_count), instance_id);
}

void TheLog::handleAsyncUpdate()
{
    _write_queue();
}

void TheLog::_write_queue()
{
    std::vector<Entry> entries;
    {
        const juce::ScopedLock lock(_queue_lock);
        entries.swap(_queue);
    }

    for (const auto& entry : entries)
        _write(entry);
}

void TheLog::_log_header()
{
    using Stats = juce::SystemStats;
    const auto host_tag = juce::String::toHexString(_host_description.hashCode()).toUpperCase();

    // The header introduces the tag, so it goes without one. Off the message thread it is written later, with it.
    const bool written_at_once = on_message_thread();
    if (!written_at_once)
        _host_tag = host_tag;

    // From here on static lines are kept, also those that other threads log while the header is made: asking for the
    // processor's clock takes a while. Until the tag is set, no other thread writes a line that shows it.
    current_log.store(this);

    const juce::String lines[] = {
        "Juce   : " + Stats::getJUCEVersion(),
        "Version: " + PluginSpec::get_product_name() + " 1.0",
        juce::String("Build  : ") + ZELK_BUILD_TYPE,
        // Linux names no device on most machines.
        "System : " + (Stats::getOperatingSystemName() + " " + Stats::getDeviceDescription()).trimEnd() + " with "
            + juce::String(Stats::getNumCpus()) + " cores running at " + juce::String(Stats::getCpuSpeedInMegahertz())
            + " Mhz",
        "CPU    : " + Stats::getCpuModel() + " " + Stats::getCpuVendor(),
        "Memory : " + juce::String(Stats::getMemorySizeInMegabytes()) + " Megabyte",
        "SIMD   : " + get_simd_expectation(),
        "SIMD   : " + get_simd_support(),
        "SIMD   : " + get_simd_compatibility(),
        "Host   : " + _host_description + " referred to as " + host_tag,
    };

    for (const auto& line : lines)
        log(line, no_instance);

    if (written_at_once)
        _host_tag = host_tag;
}

void TheLog::_write(const Entry& entry)
{
    auto line = time_stamp();
    if (entry.instance_id == static_instance)
        line << " [ STATIC ] (-) ";
    else if (entry.instance_id == no_instance)
        line << " [" << _host_tag << "] ";
    else
        line << " [" << _host_tag << "] (" << entry.instance_id << ") ";

    _file_logger.logMessage(line + entry.text);
}

juce::String TheLog::_open_count_text(int count) const
{
    return " ... now " + juce::String(count) + " plugin(s) open in " + _host_description;
}
} // namespace zelk
