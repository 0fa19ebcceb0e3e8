// What ThreadSanitizer is told to pass over in vusk-host: a fault of the framework, not of Vusk. LeakSanitizer's list
// lies in XDisplay.cpp, which the tests share.

#if defined(__SANITIZE_THREAD__)
/// The framework writes the message thread's id under a mutex when a host's editor takes the plug-in's message
/// thread over, and reads it without the mutex in `MessageManager::currentThreadHasLockedMessageManager`, which any
/// thread may ask. Both sides are named: when the read lies too far back, the report has the writing side only.
///
/// Each OpenGL context that starts on the framework's render thread looks up the driver's functions again into one
/// global table (`juce::gl::loadFunctions`), while an editor that closes before its context ran there shuts the
/// context down on the message thread and calls through that table. Every lookup writes the same addresses.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions()
{
    return "race:juce::MessageManager::currentThreadHasLockedMessageManager\n"
           "race:juce::MessageManager::setCurrentThreadAsMessageThread\n"
           "race:juce::gl::loadFunctions";
}
#endif
