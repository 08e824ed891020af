/*
 * Maps a text buffer whose last byte sits just before a page made inaccessible, with kGuard bytes
 * of kGuardByte just in front of the text. The constructor maps whole pages for guard plus text,
 * adds one more page and protects it. reset refills the guard and zeroes the text,
 * written_before_start checks the guard, and beyond_end tells whether a faulting address fell in
 * the protected page.
 */
#include "text_buffer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace host {
namespace {

std::size_t page_size() {
#if defined(_WIN32)
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
#else
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}

std::string no_memory(std::size_t size) {
    return "no memory for a text buffer of " + std::to_string(size) + " bytes";
}

}  // namespace

TextBuffer::TextBuffer(std::uint32_t max_chars)
    : size_(std::size_t{max_chars} + 1), page_(page_size()) {
    // Guard plus text is rounded up to whole pages: with 4096-byte pages and max_chars 99 (size
    // 100), 132 bytes take one page of 4096.
    const std::size_t accessible = (kGuard + size_ + page_ - 1) / page_ * page_;
    mapped_ = accessible + page_;
#if defined(_WIN32)
    base_ = static_cast<char*>(
        VirtualAlloc(nullptr, mapped_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (base_ == nullptr) throw std::runtime_error(no_memory(size_));
    DWORD before = 0;
    if (!VirtualProtect(base_ + accessible, page_, PAGE_NOACCESS, &before)) {
        VirtualFree(base_, 0, MEM_RELEASE);
        throw std::runtime_error(no_memory(size_));
    }
#else
    void* mapped =
        mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::runtime_error(no_memory(size_));
    base_ = static_cast<char*>(mapped);
    if (mprotect(base_ + accessible, page_, PROT_NONE) != 0) {
        munmap(base_, mapped_);
        throw std::runtime_error(no_memory(size_));
    }
#endif
    // The text ends where the protected page begins, so the guard bytes and any slack lie before
    // it.
    text_ = base_ + accessible - size_;
    reset();
}

TextBuffer::~TextBuffer() {
#if defined(_WIN32)
    VirtualFree(base_, 0, MEM_RELEASE);
#else
    munmap(base_, mapped_);
#endif
}

void TextBuffer::reset() {
    std::memset(text_ - kGuard, kGuardByte, kGuard);
    std::memset(text_, 0, size_);
}

bool TextBuffer::written_before_start() const {
    return std::any_of(text_ - kGuard, text_, [](char byte) { return byte != kGuardByte; });
}

bool TextBuffer::beyond_end(const void* address) const {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    const auto end = reinterpret_cast<std::uintptr_t>(text_ + size_);
    return at >= end && at - end < page_;
}

}  // namespace host
