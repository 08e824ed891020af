// Fuzz target: the walks over a gauge's records (element tree, child lists,
// failure lists, mouse rectangle list) given garbage: cycles, lists without
// their end, and pointers that are null, inside the records at any offset and
// alignment, or far outside. Every walk must refuse what it cannot follow with
// an error, never read outside readable memory.
//
// The input is copied to the end of a buffer that guard pages (no access)
// surround, so a record that runs past the input runs into memory the process
// may not read. Every 8-byte slot of the input is a possible pointer:
//   top byte 0xB0   the input's own bytes, at offset (low 32 bits % size)
//   top byte 0xF0   far outside: one of a few addresses never readable
//   anything else   left as it is (null, or a wild value)
// Slot 0 points at the root element, slot 1 at the mouse rectangle list.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "element_tree.h"
#include "mouse_nesting.h"

namespace {

constexpr std::size_t kBufferPages = 16;

struct GuardedBuffer {
    std::uint8_t* begin = nullptr;
    std::size_t size = 0;

    GuardedBuffer() {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        size = kBufferPages * page;
        void* mapped =
            mmap(nullptr, size + 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::runtime_error("cannot map the record buffer");
        begin = static_cast<std::uint8_t*>(mapped) + page;
        mprotect(begin, size, PROT_READ | PROT_WRITE);
    }
};

std::uintptr_t far_outside(std::uint64_t choice, const GuardedBuffer& buffer) {
    const std::uintptr_t addresses[] = {
        0x10,                                                          // the null page
        0x1000,                                                        // below any mapping
        reinterpret_cast<std::uintptr_t>(buffer.begin) - 8,            // the guard page before
        reinterpret_cast<std::uintptr_t>(buffer.begin + buffer.size),  // the guard page after
        std::uintptr_t{1} << 62,                                       // not a user address
        ~std::uintptr_t{0} - 0xFFF,                                    // the top page
    };
    return addresses[choice % std::size(addresses)];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GuardedBuffer buffer;
    constexpr std::size_t kSlot = sizeof(std::uint64_t);
    size -= size % kSlot;
    if (size < 2 * kSlot || size > buffer.size) return 0;
    std::uint8_t* records = buffer.begin + buffer.size - size;
    std::memset(buffer.begin, 0, buffer.size);
    std::memcpy(records, data, size);
    for (std::size_t offset = 0; offset < size; offset += kSlot) {
        std::uint64_t slot = 0;
        std::memcpy(&slot, records + offset, kSlot);
        std::uintptr_t pointer = 0;
        switch (slot >> 56) {
            case 0xB0:
                pointer = reinterpret_cast<std::uintptr_t>(records + (slot & 0xFFFFFFFF) % size);
                break;
            case 0xF0:
                pointer = far_outside(slot, buffer);
                break;
            default:
                continue;
        }
        std::memcpy(records + offset, &pointer, kSlot);
    }
    gauge::Element* root = nullptr;
    const gauge::MouseRect* mouse = nullptr;
    std::memcpy(&root, records, sizeof root);
    std::memcpy(&mouse, records + kSlot, sizeof mouse);
    try {
        (void)records::walk_element_tree(root);
    } catch (const std::runtime_error&) {
    }
    try {
        (void)records::nest_mouse_rects(mouse);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
