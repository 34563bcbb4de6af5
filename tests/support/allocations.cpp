#include "support/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> allocations = 0;

}  // namespace

size_t AllocationCount() {
    return allocations;
}

#ifdef __SANITIZE_ADDRESS__

// The sanitizer keeps its own operator new, with all its checks, and reports each allocation here.
extern "C" void __sanitizer_malloc_hook(const volatile void*, size_t) {
    ++allocations;
}

#else

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

#endif
