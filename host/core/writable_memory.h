// Whether this process may write to a range of its own memory: the host checks
// every field it writes into a module's records before the first write, so a
// record that a module put in read-only memory is a load error, not a crash.
#pragma once

#include <cstddef>

#include "process_memory.h"

namespace host {

class WritableMemory {
  public:
    // Takes a snapshot of the process's mappings (on Windows each question asks
    // the system afresh).
    WritableMemory();

    // True when every byte from `address` to `address + size` may be written.
    bool writable(const void* address, std::size_t size) const;

  private:
    records::ProcessMemory memory_;
};

}  // namespace host
