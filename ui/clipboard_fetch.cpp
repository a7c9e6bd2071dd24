#include "ui/clipboard_fetch.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

extern char** environ;

namespace tessarine {

namespace {

// The child's exit statuses: what its standard output holds.
enum Fetched { PictureBytes = 0, FilePath = 3, Nothing = 4 };

// The kinds the picture reader knows, as browsers and image editors put them
// on the clipboard.
constexpr const char* kPictureTypes[] = {"image/png",  "image/jpeg",  "image/bmp",     "image/gif",
                                         "image/webp", "image/x-bmp", "image/x-MS-bmp"};

constexpr auto kLongest = std::chrono::seconds(30);

bool writeAll(const QByteArray& bytes)
{
    return std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout) ==
               std::size_t(bytes.size()) &&
           std::fflush(stdout) == 0;
}

// A file nobody else can open, gone when the game closes it.
int anonymousFile()
{
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
#ifdef O_TMPFILE
    const int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
#endif
    QByteArray name = folder + "/tessarine-paste-XXXXXX";
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.constData());
    return named;
}

struct ChildEnd {
    enum class How { Exited, TooLarge, Failed, Stopped } how = How::Failed;
    int status = 0;
};

// Spawns the child with the clipboard's answer going to `out`, and watches
// it: a stop, the wall clock or an answer larger than any picture kills it.
ChildEnd runChild(const QString& program, int out, std::stop_token stop)
{
    const QByteArray path = QFile::encodeName(program);
    char* const argv[] = {const_cast<char*>(path.constData()),
                          const_cast<char*>(kFetchClipboardOption), nullptr};
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, nothing, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, path.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (nothing >= 0)
        ::close(nothing);
    if (spawned != 0)
        return {};

    const auto deadline = std::chrono::steady_clock::now() + kLongest;
    ChildEnd end;
    bool killed = false;
    while (true) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child) {
            if (!killed && WIFEXITED(status))
                end = {ChildEnd::How::Exited, WEXITSTATUS(status)};
            return end;
        }
        if (ended < 0 && errno != EINTR)
            return end;
        struct stat written {};
        const bool tooLarge = ::fstat(out, &written) == 0 && written.st_size > kMostPastedBytes;
        if (!killed &&
            (stop.stop_requested() || tooLarge || std::chrono::steady_clock::now() > deadline)) {
            ::kill(child, SIGKILL);
            killed = true;
            end.how = stop.stop_requested() ? ChildEnd::How::Stopped
                      : tooLarge            ? ChildEnd::How::TooLarge
                                            : ChildEnd::How::Failed;
        }
        // The child answers in milliseconds or seconds; looking every few
        // milliseconds costs nothing beside that.
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
}

struct Said {
    Q_DECLARE_TR_FUNCTIONS(PictureReader)
};

FetchedClipboard refused(const QString& why)
{
    return {FetchedClipboard::Kind::Refused, {}, {}, why};
}

} // namespace

int fetchClipboardPicture(int argc, char* argv[])
{
    const QGuiApplication application(argc, argv);
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (!clipboard)
        return Nothing;
    const QList<QUrl> urls = clipboard->urls();
    if (urls.size() == 1 && urls.front().isLocalFile())
        return writeAll(QFile::encodeName(urls.front().toLocalFile())) ? FilePath : Nothing;
    for (const char* type : kPictureTypes) {
        const QString format = QLatin1String(type);
        if (clipboard->hasFormat(format))
            return writeAll(clipboard->data(format)) ? PictureBytes : Nothing;
    }
    return Nothing;
}

FetchedClipboard fetchClipboard(const QString& program, std::stop_token stop)
{
    const QString handedOver = Said::tr("it cannot be read.");
    const int out = anonymousFile();
    if (out < 0)
        return refused(handedOver);
    QFile answer;
    answer.open(out, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    const ChildEnd end = runChild(program, out, stop);
    switch (end.how) {
    case ChildEnd::How::Stopped:
        return {FetchedClipboard::Kind::Stopped, {}, {}, {}};
    case ChildEnd::How::TooLarge:
        return refused(Said::tr("it is too large to be a picture for this game."));
    case ChildEnd::How::Failed:
        return refused(handedOver);
    case ChildEnd::How::Exited:
        break;
    }
    answer.seek(0);
    switch (end.status) {
    case PictureBytes:
        // Measured again before it is read: the child may have ended after
        // the last look and before it was ended, and a larger answer is never
        // held whole.
        if (answer.size() > kMostPastedBytes)
            return refused(Said::tr("it is too large to be a picture for this game."));
        return {FetchedClipboard::Kind::Picture, answer.readAll(), {}, {}};
    case FilePath:
        return {FetchedClipboard::Kind::File, {}, answer.read(64 * 1024), {}};
    case Nothing:
        return {};
    default:
        return refused(handedOver);
    }
}

} // namespace tessarine
