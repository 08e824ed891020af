/*
 * Answers write-permission questions through a ProcessMemory built for write access.
 */
#include "writable_memory.h"

namespace host {

WritableMemory::WritableMemory() : memory_(records::Access::kWrite) {}

bool WritableMemory::writable(const void* address, std::size_t size) const {
    return memory_.allows(address, size);
}

}  // namespace host
