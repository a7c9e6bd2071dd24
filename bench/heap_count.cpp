// The replacements of the global operator new and delete that count. They
// live in a file of their own, so that the compiler never inlines them into
// a caller and mistakes their bookkeeping for a mismatched free.
#include "bench/heap_count.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> live{0};
std::atomic<long long> peak{0};

} // namespace

namespace tessarine::bench {

long long liveHeapBytes()
{
    return live.load();
}

long long peakHeapBytes()
{
    return peak.load();
}

void resetPeakHeapBytes()
{
    peak = live.load();
}

} // namespace tessarine::bench

void* operator new(std::size_t size)
{
    // The size goes in front, aligned as malloc aligns.
    auto* block = static_cast<std::max_align_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *reinterpret_cast<std::size_t*>(block) = size;
    const long long now = live += static_cast<long long>(size);
    long long highest = peak.load();
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
    return block + 1;
}

void operator delete(void* pointer) noexcept
{
    if (pointer == nullptr) {
        return;
    }
    auto* block = static_cast<std::max_align_t*>(pointer) - 1;
    live -= static_cast<long long>(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

void operator delete(void* pointer, std::size_t) noexcept
{
    operator delete(pointer);
}
