// Feeds libFuzzer's inputs to the guarded reader's decoding, in-process, as
// the helper runs it once confined: libheif, libavif and libwebp, under
// UndefinedBehaviorSanitizer, in two framings. The kind is the one the game
// would pick from the input's first bytes.
//
// The helper's bound is its address space: a library that allocates what a
// header claims fails there, and the helper ends as out of memory, which the
// game reports as too large to read. The fuzzer holds itself to an address
// space too (the helper's and its own needs), and a std::bad_alloc stands
// for that end. AddressSanitizer, which reserves terabytes of address space,
// cannot run so; the framing the helper shares with the game is fuzzed under
// it by picture_fuzzer.
#include <QByteArray>
#include <QCoreApplication>

#include <sys/resource.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "pictures/helper/guarded_decoding.h"

namespace {

using tessarine::Framing;
using tessarine::PictureRequest;
using tessarine::PictureSize;
using tessarine::pictures::GuardedKind;

// The helper's own, by default: what it refuses for want of room before
// decoding, the fuzzer does too.
constexpr qint64 kHelperAddressSpace = 1024LL * 1024 * 1024;
// The fuzzer's own: the helper's, and libFuzzer's and Qt's besides.
constexpr rlim_t kFuzzerAddressSpace = rlim_t(kHelperAddressSpace) + 1024 * 1024 * 1024;

GuardedKind kindOf(const QByteArray& bytes)
{
    if (bytes.startsWith("RIFF"))
        return GuardedKind::Webp;
    return bytes.left(32).contains("avif") ? GuardedKind::Avif : GuardedKind::Heif;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    const rlimit room{kFuzzerAddressSpace, kFuzzerAddressSpace};
    if (setrlimit(RLIMIT_AS, &room) != 0)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    PictureRequest part{Framing::Part, 9};
    part.part = {3, 2, 20};
    for (const PictureRequest& picture : {PictureRequest{Framing::TopLeft, 13}, part}) {
        tessarine::pictures::GuardedRequest request;
        request.kind = kindOf(bytes);
        request.picture = picture;
        request.addressSpaceBytes = kHelperAddressSpace;
        PictureSize said;
        tessarine::pictures::Decoded decoded;
        try {
            decoded = tessarine::pictures::decodeGuarded(
                bytes, request, [&](PictureSize natural) { said = natural; });
        } catch (const std::bad_alloc&) {
            continue; // the helper would have ended for want of memory
        }
        // A picture comes with pixels of the size the request makes of the
        // size it said, and a refusal without.
        if ((decoded.fault == tessarine::pictures::Fault::None) == decoded.image.isNull())
            std::abort();
        if (!decoded.image.isNull() && !(said == decoded.naturalSize))
            std::abort();
    }
    return 0;
}
