// What ThreadSanitizer is told to pass over in vusk-host: a fault of the framework, not of Vusk. LeakSanitizer's list
// lies in XDisplay.cpp, which the tests share.

#if defined(__SANITIZE_THREAD__)
/// The framework writes the message thread's id under a mutex when a host's editor takes the plug-in's message
/// thread over, and reads it without the mutex in `MessageManager::currentThreadHasLockedMessageManager`, which any
/// thread may ask. Both sides are named: when the read lies too far back, the report has the writing side only.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions()
{
    return "race:juce::MessageManager::currentThreadHasLockedMessageManager\n"
           "race:juce::MessageManager::setCurrentThreadAsMessageThread";
}
#endif
