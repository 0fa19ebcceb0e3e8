#include "zelk_lib/processor/CrashDumpWriter.h"

#include "zelk_lib/core/PluginSpec.h"
#include "zelk_lib/core/TheLog.h"
#include "zelk_lib/platform/CrashHandler.h"

namespace zelk
{
namespace
{
/// The log is written from the crashed thread at once, since no message thread may come to write it later.
void log_crash_line(const char* line)
{
    if (TheLog::get_instance_without_creating() != nullptr)
        TheLog::log_static_error(juce::String::fromUTF8(line));
}
} // namespace

CrashDumpWriter::CrashDumpWriter()
{
    platform::install_crash_handler(PluginSpec::get_log_folder(), PluginSpec::get_product_name(), log_crash_line);
}

CrashDumpWriter::~CrashDumpWriter()
{
    platform::remove_crash_handler();
}
} // namespace zelk
