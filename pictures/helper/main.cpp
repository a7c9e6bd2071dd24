// tessarine-picture-reader: the game's guarded reader. It reads one picture
// from its standard input, a file the game opened, and writes the part asked
// for to its standard output, a pipe to the game. Before it reads a byte it
// takes hard limits, closes every other descriptor and confines itself to the
// system calls decoding needs. Whatever a file makes it do, the game sees it
// end, and says why.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

#include "pictures/guarded_protocol.h"
#include "pictures/helper/guarded_decoding.h"
#include "pictures/helper/sandbox.h"
#ifdef TESSARINE_MISCHIEF
#include "pictures/helper/mischief.h"
#endif

namespace {

using namespace tessarine;
using namespace tessarine::pictures;

// Files larger than this are refused by the game before it starts a helper.
constexpr qint64 kMostFileBytes = 256LL * 1024 * 1024;

// Exit statuses the game tells apart from a good end (0) and from the
// out-of-memory status.
constexpr int kBadRequestExit = 2;
constexpr int kUnconfinedExit = 4;

bool writeAll(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

// The file whole, read from the descriptor without moving its offset.
bool readFile(QByteArray& file)
{
    struct stat status {};
    if (::fstat(STDIN_FILENO, &status) != 0 || status.st_size <= 0 ||
        status.st_size > kMostFileBytes)
        return false;
    file.resize(qsizetype(status.st_size));
    for (qsizetype read = 0; read < file.size();) {
        const ssize_t got =
            ::pread(STDIN_FILENO, file.data() + read, std::size_t(file.size() - read), read);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        read += got;
    }
    return true;
}

[[noreturn]] void outOfMemory()
{
    ::_exit(kOutOfMemoryExit);
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    const QStringList requestArguments = arguments.mid(0, 10);
    const std::optional<GuardedRequest> request = parseArguments(requestArguments);
    if (!request)
        return kBadRequestExit;
#ifdef TESSARINE_MISCHIEF
    const QStringList extra = arguments.mid(10);
#else
    if (arguments.size() != 10)
        return kBadRequestExit;
#endif

    // One arena for every thread: each of glibc's others would reserve 64 MiB
    // of the address space.
    ::mallopt(M_ARENA_MAX, 1);
    std::set_new_handler(outOfMemory);
    if (!limitProcess(request->addressSpaceBytes, request->cpuSeconds) || !closeEverythingElse())
        return kUnconfinedExit;
    loadDecoders();
    if (!confine())
        return kUnconfinedExit;

#ifdef TESSARINE_MISCHIEF
    misbehave(extra);
#endif

    QByteArray file;
    ResultRecord result;
    if (!readFile(file)) {
        result.fault = std::uint32_t(Fault::Damaged);
        return writeAll(&result, sizeof result) ? 0 : 1;
    }
    bool sizeSaid = false;
    const auto sayTheSize = [&](PictureSize natural) {
        if (sizeSaid || natural.width <= 0 || natural.height <= 0 ||
            natural.width > 0xFFFFFFFF || natural.height > 0xFFFFFFFF)
            return;
        SizeRecord size;
        size.width = std::uint32_t(natural.width);
        size.height = std::uint32_t(natural.height);
        sizeSaid = writeAll(&size, sizeof size);
    };
    const Decoded decoded = decodeGuarded(file, *request, sayTheSize);
    sayTheSize(decoded.naturalSize);
    result.fault = std::uint32_t(decoded.fault);
    if (decoded.fault != Fault::None) {
        ::_exit(writeAll(&result, sizeof result) ? 0 : 1);
    }
    const QImage& image = decoded.image;
    result.width = std::uint32_t(image.width());
    result.height = std::uint32_t(image.height());
    result.alpha = image.format() == QImage::Format_RGB32 ? 0 : 1;
    const QImage shown = image.convertToFormat(
        result.alpha != 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    bool written = writeAll(&result, sizeof result);
    for (int y = 0; written && y < shown.height(); ++y)
        written = writeAll(shown.constScanLine(y), std::size_t(shown.width()) * 4);
    // At once: nothing after the answer is needed, and nothing should run.
    ::_exit(written ? 0 : 1);
}
