// What ThreadSanitizer is told to pass over in vusk-host: faults of the framework, and what it cannot see of the
// software OpenGL driver, not of Vusk. LeakSanitizer's list lies in XDisplay.cpp, which the tests share.

#if defined(__SANITIZE_THREAD__)
/// The framework writes the message thread's id under a mutex when a host's editor takes the plug-in's message
/// thread over, and reads it without the mutex in `MessageManager::currentThreadHasLockedMessageManager`, which any
/// thread may ask. Both sides are named: when the read lies too far back, the report has the writing side only.
///
/// Each OpenGL context that starts on the framework's render thread looks up the driver's functions again into one
/// global table (`juce::gl::loadFunctions`), while an editor that closes before its context ran there shuts the
/// context down on the message thread and calls through that table. Every lookup writes the same addresses.
///
/// The software driver, built without ThreadSanitizer, holds the fence of a context's last drawing in the state of the
/// screen as well, which every context on the display shares, and counts the fence's holders with atomics that the
/// sanitizer cannot see. The message thread, destroying a closing editor's context, waits on that fence and lets it
/// go; the render thread, between the first drawing and the first read-back of the next editor's set-up, lets go of
/// the screen's hold and so frees it. So the report shows a mutex in a block of the driver's, locked on one thread and
/// destroyed on the other, though each context is used on one thread at a time: a program of two threads that hand
/// each context over under a mutex, and share nothing else, draws the same report, and none once consecutive contexts
/// lie on screens of their own. The sanitizer sees nothing of the driver but its calls into the C library, so this
/// passes over little else.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions()
{
    return "race:juce::MessageManager::currentThreadHasLockedMessageManager\n"
           "race:juce::MessageManager::setCurrentThreadAsMessageThread\n"
           "race:juce::gl::loadFunctions\n"
           "race:swrast_dri.so";
}
#endif
