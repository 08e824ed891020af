/*
 * Replaces every global form of operator new and delete so that each allocation bumps one counter,
 * read by bench::allocations(). All six new forms go through allocate or allocate_aligned, which
 * count first and then call malloc or aligned_alloc. Every delete form passes the pointer to free,
 * which releases memory from either function. The counter is never reset, so callers take the
 * difference between two reads.
 */
#include "allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {

// The benchmark is single-threaded; the counter needs no atomics.
std::uint64_t count = 0;

void* allocate(std::size_t size) {
    ++count;
    // A zero-byte request still gets a real block, because malloc(0) may return null and that
    // would throw here.
    if (size == 0) size = 1;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void* allocate_aligned(std::size_t size, std::align_val_t alignment) {
    ++count;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc needs a size that is a multiple of the alignment: 100 bytes at 64 rounds to
    // (100+63)/64*64 = 128, and a size of 0 asks for one alignment's worth.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded)) return memory;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

std::uint64_t allocations() {
    return count;
}

}  // namespace bench

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The nothrow forms reuse the throwing path and turn its bad_alloc into a null result.
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocate_aligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocate_aligned(size, alignment);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
