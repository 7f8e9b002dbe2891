#include "engine/platform/memory.h"

#include "engine/core/log.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace fl {

void returnLargeBlocksToTheSystem() {
#if defined(__GLIBC__)
    // A fixed threshold also stops the library from moving it.
    constexpr int kLargeBlock = 256 * 1024;
    if (mallopt(M_MMAP_THRESHOLD, kLargeBlock) != 1) log::info("memory: large blocks are left to the C library");
#endif
}

void returnFreedMemoryToTheSystem() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace fl
