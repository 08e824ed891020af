// A string element's text buffer: maximum characters plus one, placed so that
// its last byte is the last one before an inaccessible page. A text callback
// that writes past the end, by one byte or by thousands, faults at the first
// byte beyond it, inside its guarded call (guarded_call.h), before it can
// reach any of the host's memory. Guard bytes before the start catch a write
// in front of the buffer once the callback has returned.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

class TextBuffer {
  public:
    // Throws std::runtime_error when the system gives no memory for it.
    explicit TextBuffer(std::uint32_t max_chars);
    ~TextBuffer();
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    char* text() { return text_; }
    const char* text() const { return text_; }
    // Maximum characters plus one.
    std::size_t size() const { return size_; }
    // Empties the text and renews the guard bytes before it.
    void reset();
    // True when a guard byte before the start changed since reset().
    bool written_before_start() const;
    // True when the address lies in the inaccessible page after the buffer:
    // the fault there was a write (or read) past the end.
    bool beyond_end(const void* address) const;

    static constexpr std::size_t kGuard = 32;
    static constexpr char kGuardByte = static_cast<char>(0xA5);

  private:
    std::size_t size_;
    std::size_t page_;
    std::size_t mapped_;  // the accessible pages and the inaccessible one
    char* base_;
    char* text_;
};

}  // namespace host
