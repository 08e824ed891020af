// Counts the program's allocations through operator new: the benchmark
// program replaces the global operator new and delete (allocation_counter.cpp)
// so that each benchmark can report how many its steady state makes.
#pragma once

#include <cstdint>

namespace bench {

// Allocations since the program started.
std::uint64_t allocations();

// Counts the allocations made between its construction and total().
class AllocationCount {
  public:
    AllocationCount() : start_(allocations()) {}
    std::uint64_t total() const { return allocations() - start_; }

  private:
    std::uint64_t start_;
};

}  // namespace bench
