#include "pictures/helper/sandbox.h"

#include <fcntl.h>
#include <linux/prctl.h>
#include <sched.h>
#include <seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

namespace tessarine::pictures {

namespace {

// The three it is given, and the event counters of Qt's threads.
constexpr rlim_t kMostDescriptors = 64;

} // namespace

bool limitProcess(std::int64_t addressSpaceBytes, int cpuSeconds)
{
    const auto limit = [](int resource, rlim_t soft, rlim_t hard) {
        const rlimit value{soft, hard};
        return ::setrlimit(resource, &value) == 0;
    };
    const auto room = rlim_t(addressSpaceBytes);
    const auto seconds = rlim_t(cpuSeconds);
    return limit(RLIMIT_AS, room, room) && limit(RLIMIT_DATA, room, room) &&
           limit(RLIMIT_CPU, seconds, seconds + 1) && limit(RLIMIT_FSIZE, 0, 0) &&
           limit(RLIMIT_CORE, 0, 0) && limit(RLIMIT_NOFILE, kMostDescriptors, kMostDescriptors) &&
           limit(RLIMIT_MEMLOCK, 0, 0);
}

bool closeEverythingElse()
{
    if (::syscall(SYS_close_range, 3U, ~0U, 0U) != 0) {
        // Before Linux 5.9: one at a time, as far as the limit goes.
        for (long fd = 3, end = ::sysconf(_SC_OPEN_MAX); fd < end; ++fd)
            ::close(int(fd));
    }
    return ::prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0;
}

namespace {

struct FilterRelease {
    void operator()(void* filter) const { seccomp_release(filter); }
};

} // namespace

bool confine()
{
    const std::unique_ptr<void, FilterRelease> filter(seccomp_init(SCMP_ACT_KILL_PROCESS));
    if (!filter)
        return false;
    scmp_filter_ctx context = filter.get();
    bool ok = true;
    const auto allow = [&](int call) {
        ok = ok && seccomp_rule_add(context, SCMP_ACT_ALLOW, call, 0) == 0;
    };
    // Reading the file and writing the answer; nothing opens another.
    for (const int call : {SCMP_SYS(read), SCMP_SYS(pread64), SCMP_SYS(write), SCMP_SYS(lseek),
                           SCMP_SYS(fstat), SCMP_SYS(close)})
        allow(call);
    // Memory.
    for (const int call : {SCMP_SYS(brk), SCMP_SYS(mmap), SCMP_SYS(munmap), SCMP_SYS(mremap),
                           SCMP_SYS(mprotect), SCMP_SYS(madvise)})
        allow(call);
    // Threads and their waits, time, and the process's end.
    for (const int call :
         {SCMP_SYS(futex), SCMP_SYS(set_robust_list), SCMP_SYS(rseq), SCMP_SYS(sched_yield),
          SCMP_SYS(sched_getaffinity), SCMP_SYS(gettid), SCMP_SYS(getpid),
          SCMP_SYS(clock_gettime), SCMP_SYS(clock_nanosleep), SCMP_SYS(nanosleep),
          SCMP_SYS(rt_sigprocmask), SCMP_SYS(rt_sigaction), SCMP_SYS(rt_sigreturn),
          SCMP_SYS(sigaltstack),
          SCMP_SYS(getrandom), SCMP_SYS(exit), SCMP_SYS(exit_group)})
        allow(call);
    // fstat as glibc makes it: on a descriptor, no path.
    ok = ok && seccomp_rule_add(context, SCMP_ACT_ALLOW, SCMP_SYS(newfstatat), 1,
                                SCMP_A3(SCMP_CMP_MASKED_EQ, AT_EMPTY_PATH, AT_EMPTY_PATH)) == 0;
    // A thread, never a process: clone only with CLONE_THREAD; clone3, whose
    // flags lie in memory the filter cannot read, says it does not exist, and
    // the C library falls back to clone.
    ok = ok && seccomp_rule_add(context, SCMP_ACT_ALLOW, SCMP_SYS(clone), 1,
                                SCMP_A0(SCMP_CMP_MASKED_EQ, CLONE_THREAD, CLONE_THREAD)) == 0;
    ok = ok && seccomp_rule_add(context, SCMP_ACT_ERRNO(ENOSYS), SCMP_SYS(clone3), 0) == 0;
    // Qt scales and converts large pictures on threads of its own pool, each
    // with an event counter: a descriptor of no file, for this process alone.
    allow(SCMP_SYS(eventfd2));
#ifdef TESSARINE_UNDEFINED_SANITIZER
    // UndefinedBehaviorSanitizer's runtime checks that memory can be read by
    // writing it into a pipe of its own.
    allow(SCMP_SYS(pipe2));
#endif
    // A thread's name, and a signal to itself (abort).
    ok = ok && seccomp_rule_add(context, SCMP_ACT_ALLOW, SCMP_SYS(prctl), 1,
                                SCMP_A0(SCMP_CMP_EQ, PR_SET_NAME)) == 0;
    ok = ok && seccomp_rule_add(context, SCMP_ACT_ALLOW, SCMP_SYS(tgkill), 1,
                                SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(::getpid()))) == 0;
    return ok && seccomp_load(context) == 0;
}

} // namespace tessarine::pictures
