// Feeds libFuzzer's inputs to the picture reader from memory, in both
// framings, and stops at any input whose reading holds more heap at once than
// the reader's bound, beside the crashes, leaks and undefined behaviour the
// sanitizers catch.
#include <QBuffer>
#include <QCoreApplication>

#include <sanitizer/allocator_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "pictures/picture_reader.h"

namespace {

using tessarine::Framing;
using tessarine::PictureRequest;

// Heap in use, as the sanitizer counts it, and its peak during one input.
std::size_t gBase = 0;
std::size_t gPeak = 0;
std::size_t gMostRise = 0; // over the whole run

void onMalloc(const volatile void*, std::size_t)
{
    const std::size_t now = __sanitizer_get_current_allocated_bytes();
    if (now > gPeak)
        gPeak = now;
}

void onFree(const volatile void*) {}

void reportMostRise()
{
    std::fprintf(stderr, "picture_fuzzer: the most heap one input took: %.2f MiB\n",
                 double(gMostRise) / (1024 * 1024));
}

// The window's framing, and small sides so that small inputs are cut and
// shrunk too.
const PictureRequest kRequests[] = {
    {Framing::TopLeft, 267}, {Framing::TopLeft, 13}, {Framing::CentredSquare, 9}};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt's image plugins are found through the application.
    static QCoreApplication app(*argc, *argv);
    __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree);
    std::atexit(reportMostRise);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const PictureRequest& request : kRequests) {
        gBase = gPeak = __sanitizer_get_current_allocated_bytes();
        {
            QBuffer device;
            device.setData(bytes);
            device.open(QIODevice::ReadOnly);
            const tessarine::Picture picture = tessarine::readPicture(device, request, "input");
            if (picture.ok() != !picture.image.isNull())
                std::abort(); // a picture comes with pixels, a refusal without
        }
        const std::size_t rise = gPeak - gBase;
        if (rise > gMostRise)
            gMostRise = rise;
        if (rise > std::size_t(tessarine::kMostLoadingBytes)) {
            std::fprintf(stderr, "picture_fuzzer: one read took %zu bytes of heap at once\n", rise);
            std::abort();
        }
    }
    return 0;
}
