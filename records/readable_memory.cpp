#include "readable_memory.h"

#include <algorithm>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define RECORDS_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RECORDS_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(RECORDS_ADDRESS_SANITIZER)
#include <sanitizer/asan_interface.h>
#endif

#if defined(_WIN32)
#include <windows.h>
#else
#include <fstream>
#include <sstream>
#include <string>
#endif

namespace records {

#if defined(_WIN32)

ReadableMemory::ReadableMemory() = default;

bool ReadableMemory::readable(const void* address, std::size_t size) const {
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY |
                                PAGE_EXECUTE_READ | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    auto at = reinterpret_cast<std::uintptr_t>(address);
    const std::uintptr_t end = at + size;
    if (end < at) return false;
    do {
        MEMORY_BASIC_INFORMATION region{};
        if (VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof region) == 0)
            return false;
        if (region.State != MEM_COMMIT || (region.Protect & kReadable) == 0 ||
            (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) != 0)
            return false;
        const auto region_end =
            reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
        if (region_end <= at) return false;
        at = region_end;
    } while (at < end);
    return true;
}

#else

// Each line of /proc/self/maps: "begin-end perms offset device inode path".
ReadableMemory::ReadableMemory() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string span, permissions;
        fields >> span >> permissions;
        const auto dash = span.find('-');
        if (dash == std::string::npos || permissions.empty() || permissions[0] != 'r') continue;
        try {
            const std::uintptr_t begin = std::stoull(span.substr(0, dash), nullptr, 16);
            const std::uintptr_t end = std::stoull(span.substr(dash + 1), nullptr, 16);
            if (!ranges_.empty() && ranges_.back().second == begin)
                ranges_.back().second = end;  // neighbouring mappings make one range
            else
                ranges_.emplace_back(begin, end);
        } catch (const std::exception&) {
            continue;
        }
    }
    std::sort(ranges_.begin(), ranges_.end());
}

bool ReadableMemory::readable(const void* address, std::size_t size) const {
    const auto begin = reinterpret_cast<std::uintptr_t>(address);
    const std::uintptr_t end = begin + size;
    if (end < begin) return false;
    // The last range that starts at or before the address must reach the end.
    auto after = std::upper_bound(
        ranges_.begin(), ranges_.end(), begin,
        [](std::uintptr_t value, const auto& range) { return value < range.first; });
    if (after == ranges_.begin()) return false;
    const auto& range = *std::prev(after);
    return begin >= range.first && end <= range.second;
}

#endif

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
    return "";
}

std::string pointer_text(const void* address) {
    char text[2 + 2 * sizeof(void*) + 1];
    std::snprintf(text, sizeof text, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
    return text;
}

}  // namespace records
