/*
 * Gives a test process a folder whose writes can be made to fail for want of room. setUp() has to
 * run first: it makes the folder, tries to mount a tmpfs on it and records the outcome in the
 * shared flag that the rest branches on. While a Full lives, either a filler file takes up the
 * mount or the file-size limit stands at zero. Its destructor undoes whichever was done.
 */
#include "tests/support/small_disk.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace tessarine::test {

namespace {

QString mountPoint;
bool mounted = false;
rlimit ownLimit = {};

bool writeTo(const char* path, const std::string& text)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A short write counts as a failure, since an id map has to be taken whole in one write.
    const bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return written;
}

bool ownMountNamespace()
{
    if (::geteuid() == 0)
        return ::unshare(CLONE_NEWNS) == 0;
    // Read before unshare: in a new user namespace without a map yet, both calls would give the
    // overflow id.
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    // The kernel refuses a gid_map from an unprivileged process until setgroups is denied, so this
    // goes first.
    writeTo("/proc/self/setgroups", "deny");
    // With user 1000 the line is "0 1000 1": one id, 0 inside standing for 1000 outside.
    return writeTo("/proc/self/uid_map", "0 " + std::to_string(user) + " 1") &&
           writeTo("/proc/self/gid_map", "0 " + std::to_string(group) + " 1");
}

QString filler()
{
    return mountPoint + QStringLiteral("/filler");
}

void takeDown()
{
    const QByteArray folder = QFile::encodeName(mountPoint);
    // Detaching works even while files on the mount are open, and rmdir would fail on a folder
    // still mounted on.
    if (mounted)
        ::umount2(folder.constData(), MNT_DETACH);
    ::rmdir(folder.constData());
}

} // namespace

void SmallDisk::setUp()
{
    // A writable array, because mkdtemp puts the real name in place of the X's.
    char folder[] = "/tmp/tessarine-small-disk-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        std::perror("small disk");
        std::exit(1);
    }
    mountPoint = QString::fromLocal8Bit(folder);
    // The order matters: the namespace comes first, then private propagation so that the new mount
    // does not spread to the system's, then the tmpfs itself.
    mounted = ownMountNamespace() &&
              ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
              ::mount("tessarine-test", folder, "tmpfs", MS_NOSUID | MS_NODEV, "size=2m") == 0;
    // By default SIGXFSZ ends the process; ignored, it lets the write return EFBIG.
    if (!mounted)
        std::signal(SIGXFSZ, SIG_IGN);
    std::atexit(takeDown);
    ::setenv("TMPDIR", folder, 1);
}

QString SmallDisk::folder()
{
    return mountPoint;
}

bool SmallDisk::isReal()
{
    return mounted;
}

int SmallDisk::fullError()
{
    return mounted ? ENOSPC : EFBIG;
}

SmallDisk::Full::Full()
{
    if (!mounted) {
        ::getrlimit(RLIMIT_FSIZE, &ownLimit);
        // Only the soft limit drops to zero. The hard one stays, so the destructor can raise the
        // soft one again without privilege.
        const rlimit none = {0, ownLimit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
        return;
    }
    const int fd = ::open(QFile::encodeName(filler()).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    static const std::string block(4096, 'x');
    // A refused write halves the size, from 4096 down to 1 and then 0, so the loop ends when not
    // even one byte fits.
    for (std::size_t size = block.size(); fd >= 0 && size > 0;) {
        if (::write(fd, block.data(), size) < 0)
            size /= 2;
    }
    ::close(fd);
}

SmallDisk::Full::~Full()
{
    if (!mounted) {
        ::setrlimit(RLIMIT_FSIZE, &ownLimit);
        return;
    }
    QFile::remove(filler());
}

} // namespace tessarine::test
