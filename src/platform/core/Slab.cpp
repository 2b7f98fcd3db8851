#include "platform/core/Slab.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace hf::slab {

#if defined(__SANITIZE_ADDRESS__)
#define HF_SLAB_PASSTHROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HF_SLAB_PASSTHROUGH 1
#endif
#endif

#if defined(HF_SLAB_PASSTHROUGH)

void* Allocate(std::size_t bytes) {
    return ::operator new(bytes);
}

void Free(void* p, std::size_t) noexcept {
    ::operator delete(p);
}

#else

namespace {

constexpr std::size_t kGranule = alignof(std::max_align_t);
constexpr std::size_t kClasses = kLargest / kGranule;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeSlot {
    FreeSlot* next;
};
struct SizeClass {
    FreeSlot* free = nullptr;
    char* next = nullptr;  // unused part of the newest slab
    char* end = nullptr;
};
// Constant-initialised, so objects made by static constructors find it ready.
constinit SizeClass g_classes[kClasses];

// Slabs are cut from regions of one huge page: thousands of objects walked every frame then cost
// a few address-translation entries instead of one per 4 KB page.
constexpr std::size_t kRegionBytes = 2 * 1024 * 1024;
char* g_region = nullptr;
char* g_regionEnd = nullptr;

char* NewSlab() {
    if (std::size_t(g_regionEnd - g_region) < kSlabBytes) {
        void* r = std::aligned_alloc(kRegionBytes, kRegionBytes);
        if (!r) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(r, kRegionBytes, MADV_HUGEPAGE);
#endif
        g_region = static_cast<char*>(r);
        g_regionEnd = g_region + kRegionBytes;
    }
    char* slab = g_region;
    g_region += kSlabBytes;
    return slab;
}

std::size_t ClassOf(std::size_t bytes) {
    return bytes == 0 ? 0 : (bytes - 1) / kGranule;
}

}  // namespace

void* Allocate(std::size_t bytes) {
    if (bytes > kLargest) return ::operator new(bytes);
    SizeClass& k = g_classes[ClassOf(bytes)];
    if (FreeSlot* slot = k.free) {
        k.free = slot->next;
        return slot;
    }
    const std::size_t size = (ClassOf(bytes) + 1) * kGranule;
    if (std::size_t(k.end - k.next) < size) {
        k.next = NewSlab();
        k.end = k.next + kSlabBytes;
    }
    void* p = k.next;
    k.next += size;
    return p;
}

void Free(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes > kLargest) {
        ::operator delete(p);
        return;
    }
    SizeClass& k = g_classes[ClassOf(bytes)];
    auto* slot = static_cast<FreeSlot*>(p);
    slot->next = k.free;
    k.free = slot;
}

#endif

}  // namespace hf::slab
