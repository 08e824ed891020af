// Whether this process may read a range of its own memory. The walks over a
// module's records check every pointer they follow against it first, so a
// stray pointer in a record is an error naming the record, not a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "process_memory.h"

namespace records {

class ReadableMemory {
  public:
    // Takes a snapshot of the process's mappings (on Windows each question asks
    // the system afresh).
    ReadableMemory();

    // True when every byte from `address` to `address + size` may be read.
    bool readable(const void* address, std::size_t size) const;

  private:
    ProcessMemory memory_;
};

// Who reads a record: the walk itself, or only the host later. Under the
// address sanitizer the walk's own reads must also avoid memory the sanitizer
// keeps for itself or has poisoned (a wild pointer may land there).
enum class Reader { kWalk, kHost };

// Why a record of `size` bytes at `address` (aligned to `alignment`) cannot be
// read: "is null", "is not aligned", "lies outside readable memory"; empty when
// it can.
const char* unreadable_record(const ReadableMemory& memory, const void* address, std::size_t size,
                              std::size_t alignment, Reader reader = Reader::kWalk);

// "0x..." for error messages.
std::string pointer_text(const void* address);

}  // namespace records
