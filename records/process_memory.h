// What this process may do with a range of its own memory, read or write: the
// record walks check each pointer before following it, and the host each field
// it writes before the first write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace records {

enum class Access { kRead, kWrite };

class ProcessMemory {
  public:
    // Takes a snapshot of the process's mappings that allow the access (on
    // Windows each question asks the system afresh).
    explicit ProcessMemory(Access access);

    // True when every byte from `address` to `address + size` allows it.
    bool allows(const void* address, std::size_t size) const;

  private:
    Access access_;
    std::vector<std::pair<std::uintptr_t, std::uintptr_t>> ranges_;  // [begin, end), sorted
};

}  // namespace records
