// Feeds libFuzzer's inputs to the guarded reader's decoding, in-process, as
// the helper runs it once confined: libheif, libavif and libwebp under
// AddressSanitizer and UndefinedBehaviorSanitizer, in two framings. The kind
// is the one the game would pick from the input's first bytes.
#include <QByteArray>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pictures/helper/guarded_decoding.h"

namespace {

using tessarine::Framing;
using tessarine::PictureRequest;
using tessarine::PictureSize;
using tessarine::pictures::GuardedKind;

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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    PictureRequest part{Framing::Part, 9};
    part.part = {3, 2, 20};
    const PictureRequest requests[] = {{Framing::TopLeft, 13}, part};
    for (const PictureRequest& request : requests) {
        PictureSize said;
        const auto decoded = tessarine::pictures::decodeGuarded(
            bytes, kindOf(bytes), request, [&](PictureSize natural) { said = natural; });
        // A picture comes with pixels of the size the request makes of the
        // size it said, and a refusal without.
        if ((decoded.fault == tessarine::pictures::Fault::None) == decoded.image.isNull())
            std::abort();
        if (!decoded.image.isNull() && !(said == decoded.naturalSize))
            std::abort();
    }
    return 0;
}
