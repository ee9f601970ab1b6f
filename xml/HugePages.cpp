/*
 * Trims the block inward to whole 2 MB pages and gives the advice only when at least one such page
 * remains.
 */
#include "xml/HugePages.h"

#include <cstdint>
#include <sys/mman.h>

void AdviseHugePages(void* data, std::size_t size) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    // For example, 4 MB starting at 3 MB gives begin 4 MB and end 6 MB.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHugePage - 1);
    if (begin < end)
        madvise(reinterpret_cast<void*>(begin), end - begin,
                MADV_HUGEPAGE); // only a hint: a refusal changes nothing
}
