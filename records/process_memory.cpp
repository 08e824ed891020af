/*
 * Answers whether a byte range of this process allows reading or writing. On Windows each allows()
 * call asks the system about every region the range spans. Elsewhere the constructor reads
 * /proc/self/maps once, keeps the mappings whose permission letter matches, merges neighbours and
 * sorts them. allows() then finds by binary search the single range that must hold the whole span.
 */
#include "process_memory.h"

#include <algorithm>

#if defined(_WIN32)
#include <windows.h>
#else
#include <fstream>
#include <sstream>
#include <string>
#endif

namespace records {

#if defined(_WIN32)

ProcessMemory::ProcessMemory(Access access) : access_(access) {}

bool ProcessMemory::allows(const void* address, std::size_t size) const {
    // The readable set adds the read-only protections to these, so a writable page also counts as
    // readable.
    constexpr DWORD kWritable =
        PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    constexpr DWORD kReadable = kWritable | PAGE_READONLY | PAGE_EXECUTE_READ;
    const DWORD wanted = access_ == Access::kWrite ? kWritable : kReadable;
    auto at = reinterpret_cast<std::uintptr_t>(address);
    const std::uintptr_t end = at + size;
    // A range whose end wraps past the top of the address space is refused, not checked.
    if (end < at) return false;
    do {
        MEMORY_BASIC_INFORMATION region{};
        if (VirtualQuery(reinterpret_cast<const void*>(at), &region, sizeof region) == 0)
            return false;
        if (region.State != MEM_COMMIT || (region.Protect & wanted) == 0 ||
            (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) != 0)
            return false;
        const auto region_end =
            reinterpret_cast<std::uintptr_t>(region.BaseAddress) + region.RegionSize;
        // A region ending at or before the current address would never advance the loop, so it is
        // refused.
        if (region_end <= at) return false;
        // Every region the range touches must pass; the loop moves on region by region until the
        // end is covered.
        at = region_end;
    } while (at < end);
    return true;
}

#else

// Each line of /proc/self/maps: "begin-end perms offset device inode path",
// perms as "rwxp".
ProcessMemory::ProcessMemory(Access access) : access_(access) {
    // Index of the letter to test in "rwxp": 0 for r, 1 for w.
    const std::size_t flag = access == Access::kWrite ? 1 : 0;
    const char letter = access == Access::kWrite ? 'w' : 'r';
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::string span, permissions;
        fields >> span >> permissions;
        const auto dash = span.find('-');
        if (dash == std::string::npos || permissions.size() <= flag || permissions[flag] != letter)
            continue;
        try {
            const std::uintptr_t begin = std::stoull(span.substr(0, dash), nullptr, 16);
            const std::uintptr_t end = std::stoull(span.substr(dash + 1), nullptr, 16);
            // Only a mapping that begins where the previously kept one ends is joined to it.
            if (!ranges_.empty() && ranges_.back().second == begin)
                ranges_.back().second = end;  // neighbouring mappings make one range
            else
                ranges_.emplace_back(begin, end);
        } catch (const std::exception&) {
            // A line whose span does not parse as hex is skipped.
            continue;
        }
    }
    std::sort(ranges_.begin(), ranges_.end());
}

bool ProcessMemory::allows(const void* address, std::size_t size) const {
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

}  // namespace records
