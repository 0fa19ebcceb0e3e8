// What the sanitizers are told to pass over in vusk-host, each a fault of the framework or the driver, not of Vusk.

#if defined(__SANITIZE_ADDRESS__)
/// The framework never frees the visual of an OpenGL window, and the software driver not always its back buffer and
/// its option names.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:XGetVisualInfo\nleak:swrast_dri.so";
}
#endif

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
