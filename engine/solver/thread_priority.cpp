#include "engine/solver/thread_priority.h"

#if defined(__linux__)
#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>
#elif defined(_WIN32)
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#endif

namespace tessarine::solving {

void lowerThisThreadsPriority() noexcept
{
#if defined(__linux__)
    // On Linux a nice value is the thread's own, and new threads inherit it.
    constexpr int kLessNice = 10;
    constexpr int kNicest = 19;
    const auto thread = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, thread);
    if (errno == 0) {
        static_cast<void>(setpriority(PRIO_PROCESS, thread, std::min(nice + kLessNice, kNicest)));
    }
#elif defined(_WIN32)
    static_cast<void>(SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_LOWEST));
#endif
}

} // namespace tessarine::solving
