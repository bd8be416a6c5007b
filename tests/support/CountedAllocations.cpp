// The counting replacement of the global allocation functions.
#include "support/CountedAllocations.h"

#include <cstdlib>
#include <new>

namespace {

// Replaces the program's global new and delete so that allocations are tallied while counting is
// on. The new forms below all end in CountedAlloc, which uses malloc, so the delete forms must
// release with free.
bool gCounting = false;
long gAllocations = 0;

void* CountedAlloc(std::size_t size) {
    if (gCounting) {
        // Counted before malloc runs, so a failed attempt counts too.
        ++gAllocations;
    }
    // malloc(0) may return null, which would look like exhausted memory; asking for one byte
    // avoids that.
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* CountedAllocNoThrow(std::size_t size) noexcept {
    // The nothrow forms are noexcept, so an escaping bad_alloc would end the program.
    try {
        return CountedAlloc(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

namespace vantrel::test {

void CountAllocations(bool on) {
    // Switching keeps the count; only ResetAllocationCount clears it.
    gCounting = on;
}
long AllocationCount() {
    return gAllocations;
}
void ResetAllocationCount() {
    gAllocations = 0;
}

}  // namespace vantrel::test

void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
// The standard library's temporary buffers take these.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocNoThrow(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return CountedAllocNoThrow(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
