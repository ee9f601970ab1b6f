#pragma once

#include <cstddef>

// Asks the kernel to back the whole 2 MB pages inside [data, data + size) with huge pages, before
// the block is written. Filling a block of tens of megabytes costs one page fault per 4 KB page
// otherwise, and on a virtual machine those faults cost more than the parsing that fills the block.
// Smaller blocks, and systems that do not offer huge pages, are left as they are.
void AdviseHugePages(void* data, std::size_t size);
