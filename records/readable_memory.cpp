/*
 * Wraps a read-access ProcessMemory and builds on it the check that the record walks make before
 * following a pointer, plus hex text of pointers for their error messages. The checks run in the
 * order null, alignment, mapping, and then poisoning under the address sanitizer; the first that
 * fails gives the reason.
 */
#include "readable_memory.h"

#include <algorithm>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
// Set under either way a compiler reports the address sanitizer, so the code below tests one
// macro.
#define RECORDS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RECORDS_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(RECORDS_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#endif

namespace records {

ReadableMemory::ReadableMemory() : memory_(Access::kRead) {}

bool ReadableMemory::readable(const void* address, std::size_t size) const {
    return memory_.allows(address, size);
}

const char* unreadable_record(const ReadableMemory& memory, const void* address, std::size_t size,
                              std::size_t alignment, Reader reader) {
    if (address == nullptr) return "is null";
    if (reinterpret_cast<std::uintptr_t>(address) % alignment != 0) return "is not aligned";
    if (!memory.readable(address, size)) return "lies outside readable memory";
#if defined(RECORDS_ADDRESS_SANITIZER)
    // The sanitizer's shadow is mapped readable, yet an instrumented read of it
    // faults; poisoned bytes (red zones, freed memory) are no records either.
    if (reader == Reader::kWalk && __asan_region_is_poisoned(const_cast<void*>(address), size))
        return "lies outside readable memory";
#else
    (void)reader;
#endif
    // Empty means readable; callers test the result with empty().
    return "";
}

std::string pointer_text(const void* address) {
    // Room for "0x", two hex digits per pointer byte and the terminator.
    char text[2 + 2 * sizeof(void*) + 1];
    std::snprintf(text, sizeof text, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
    return text;
}

}  // namespace records
