// The game's side of the guarded reader: the helper is spawned with the file
// as its standard input, a pipe as its standard output and nothing else, and
// watched until it ends. A stop asked for, the wall clock running out or too
// much output kills it at once; it is always waited for.
#include "pictures/guarded_launch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/eventfd.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <vector>

#include "pictures/guarded_reader.h"

namespace tessarine {

QString installedGuardedReader()
{
    const QString folder =
        QCoreApplication::instance() != nullptr
            ? QCoreApplication::applicationDirPath()
            : QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    const QDir programs(folder);
    const QString installed =
        programs.filePath(QStringLiteral(TESSARINE_GUARDED_READER_FROM_PROGRAM));
    if (QFileInfo::exists(installed))
        return installed;
    const QString built =
        programs.filePath(QStringLiteral(TESSARINE_BUILD_GUARDED_READER_FROM_PROGRAM));
    return QFileInfo::exists(built) ? built : installed;
}

namespace pictures {

namespace {

// A descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// Waits for the helper, keeping its peak resident set; with WNOHANG, true
// only once it has ended.
bool reap(pid_t pid, int& status, HelperRun& run, int options)
{
    rusage usage{};
    pid_t waited = 0;
    while ((waited = ::wait4(pid, &status, options, &usage)) < 0 && errno == EINTR) {
    }
    if (waited != pid)
        return false;
    run.peakResidentBytes = qint64(usage.ru_maxrss) * 1024;
    return true;
}

void killAndWait(pid_t pid, int& status, HelperRun& run)
{
    ::kill(pid, SIGKILL);
    reap(pid, status, run, 0);
}

// Reads what the pipe holds; false at its end.
bool drain(int pipe, QByteArray& answer, qint64 mostBytes)
{
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(pipe, chunk, sizeof chunk);
        if (got > 0) {
            answer.append(chunk, got);
            if (answer.size() > mostBytes)
                return true;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return got < 0 && errno == EAGAIN;
    }
}

} // namespace

HelperRun runHelper(const QString& program, const QStringList& arguments, int file,
                    qint64 mostBytes, int wallMilliseconds, std::stop_token stop)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(wallMilliseconds);
    HelperRun run;
    if (stop.stop_requested()) {
        run.end = HelperRun::End::Abandoned;
        return run;
    }
    int ends[2] = {-1, -1};
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        run.status = errno;
        return run;
    }
    Descriptor reading(ends[0]);
    Descriptor writing(ends[1]);
    ::fcntl(reading.get(), F_SETFL, O_NONBLOCK);
    // A stop asked for on another thread wakes the wait below.
    Descriptor wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wake.valid()) {
        run.status = errno;
        return run;
    }
    const std::stop_callback onStop(stop, [fd = wake.get()] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(fd, &one, sizeof one);
    });

    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> words{path};
    for (const QString& argument : arguments)
        words.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    char* noEnvironment[] = {nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, file, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, writing.get(), STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, path.constData(), &actions, &attributes, argv.data(), noEnvironment);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    writing.reset();
    if (spawned != 0) {
        run.status = spawned;
        return run;
    }

    // The helper's end is seen through a descriptor of its own, so that one
    // that closes its output and goes on is still timed.
    Descriptor process(int(::syscall(SYS_pidfd_open, pid, 0)));
    bool outputOpen = true;
    bool exited = false;
    int status = 0;
    for (;;) {
        if (exited && !outputOpen) {
            run.end = WIFSIGNALED(status) ? HelperRun::End::Signalled : HelperRun::End::Exited;
            run.status = WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status);
            return run;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            killAndWait(pid, status, run);
            run.end = HelperRun::End::OutOfTime;
            return run;
        }
        pollfd watched[3] = {{outputOpen ? reading.get() : -1, POLLIN, 0},
                             {process.get(), POLLIN, 0},
                             {wake.get(), POLLIN, 0}};
        // Without a process descriptor (an old kernel), its end is looked for
        // every tenth of a second.
        const int timeout =
            int(std::min<qint64>(left.count(), process.valid() ? left.count() : 100));
        const int ready = ::poll(watched, 3, timeout);
        if (ready < 0 && errno != EINTR) {
            killAndWait(pid, status, run);
            run.end = HelperRun::End::Signalled;
            run.status = SIGKILL;
            return run;
        }
        if (watched[2].revents != 0) {
            killAndWait(pid, status, run);
            run.end = HelperRun::End::Abandoned;
            return run;
        }
        if (outputOpen && watched[0].revents != 0) {
            outputOpen = drain(reading.get(), run.answer, mostBytes);
            if (run.answer.size() > mostBytes) {
                killAndWait(pid, status, run);
                run.end = HelperRun::End::TooMuchOutput;
                return run;
            }
        }
        if (!exited && (watched[1].revents != 0 || !process.valid()))
            exited = reap(pid, status, run, WNOHANG);
    }
}

namespace {

// A descriptor of the device's content for the helper: the file itself when
// it is one, otherwise a copy in memory. Never 0, 1 or 2, which the helper's
// own take.
int descriptorFor(QIODevice& device, const std::stop_token& stop)
{
    if (auto* file = qobject_cast<QFileDevice*>(&device); file != nullptr && file->handle() >= 0)
        return ::fcntl(file->handle(), F_DUPFD_CLOEXEC, 3);
    const int copy = ::memfd_create("picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (copy < 0)
        return -1;
    Descriptor owned(copy);
    if (!device.seek(0))
        return -1;
    char chunk[64 * 1024];
    for (;;) {
        if (stop.stop_requested())
            return -1;
        const qint64 got = device.read(chunk, sizeof chunk);
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        for (qint64 written = 0; written < got;) {
            const ssize_t step = ::write(copy, chunk + written, std::size_t(got - written));
            if (step < 0 && errno != EINTR)
                return -1;
            written += std::max<ssize_t>(step, 0);
        }
    }
    ::fcntl(copy, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL);
    return ::fcntl(copy, F_DUPFD_CLOEXEC, 3);
}

// The natural size an answer cut off by the helper's end had given.
PictureSize sizeSaid(const QByteArray& answer)
{
    SizeRecord size;
    if (answer.size() < qsizetype(sizeof size) ||
        !answer.startsWith(QByteArrayView(size.tag, sizeof size.tag)))
        return {};
    std::memcpy(&size, answer.constData(), sizeof size);
    return {size.width, size.height};
}

} // namespace

Decoded readGuarded(QIODevice& device, GuardedKind kind, const PictureRequest& request)
{
    const GuardedReader defaults;
    const GuardedReader& reader =
        request.guardedReader != nullptr ? *request.guardedReader : defaults;
    Decoded decoded;
    const Descriptor file(descriptorFor(device, request.stop));
    if (!file.valid()) {
        decoded.fault = abandoned(request) ? Fault::Abandoned : Fault::Unreadable;
        return decoded;
    }
    GuardedRequest guarded;
    guarded.kind = kind;
    guarded.picture = request;
    guarded.addressSpaceBytes = reader.addressSpaceBytes;
    guarded.cpuSeconds = reader.cpuSeconds;
    const HelperRun run =
        runHelper(reader.program.isEmpty() ? installedGuardedReader() : reader.program,
                  argumentsFor(guarded) + reader.extraArguments, file.get(),
                  mostAnswerBytes(request), reader.wallMilliseconds, request.stop);

    decoded.naturalSize = sizeSaid(run.answer);
    switch (run.end) {
    case HelperRun::End::Exited:
        if (run.status == 0)
            return parseAnswer(run.answer, request);
        decoded.fault = run.status == kOutOfMemoryExit ? Fault::TooLargeToRead : Fault::Damaged;
        return decoded;
    case HelperRun::End::Signalled:
        // Past its processor time it is sent SIGXCPU, and past the hard limit
        // SIGKILL.
        decoded.fault =
            run.status == SIGXCPU || run.status == SIGKILL ? Fault::TooLongToRead : Fault::Damaged;
        return decoded;
    case HelperRun::End::OutOfTime:
        decoded.fault = Fault::TooLongToRead;
        return decoded;
    case HelperRun::End::TooMuchOutput:
        decoded.fault = Fault::Damaged;
        return decoded;
    case HelperRun::End::Abandoned:
        decoded.fault = Fault::Abandoned;
        return decoded;
    case HelperRun::End::NotStarted:
        break;
    }
    decoded.fault = Fault::ReaderMissing;
    return decoded;
}

} // namespace pictures

} // namespace tessarine
