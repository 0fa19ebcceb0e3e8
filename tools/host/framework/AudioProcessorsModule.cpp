// The framework's audio-processors module, compiled for vusk-host with two functions more, which reach what is
// visible only here.

#include <juce_audio_processors/juce_audio_processors.cpp> // NOLINT(bugprone-suspicious-include)

namespace vusk_host
{
// The framework keeps every plug-in library that it has opened until it shuts down. vusk-host closes them, to show
// that the plug-in survives being unloaded and loaded again, as hosts do.
void unload_plugin_libraries()
{
    juce::DLLHandleCache::deleteInstance();
}

// The run loop that the framework lends to plug-in editors goes with the last instance. When that instance goes
// while the event loop is in a pass that has already picked one of the run loop's handlers to call, the handler
// runs on freed memory. So vusk-host, which lets every instance go before it unloads the library, holds one for as
// long as it runs.
void keep_editor_run_loop()
{
#if JUCE_LINUX || JUCE_BSD
    static const juce::SharedResourcePointer<juce::RunLoop> run_loop;
#endif
}
} // namespace vusk_host
