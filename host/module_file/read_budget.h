// Bounds on what one file can make the readers produce.
//
// A well-formed module names each of its parts once, so what its reader
// produces grows with the file: a bitmap decodes to at most three bytes per
// byte of its pixel data, and names are pieces of the file's string tables.
// A crafted file can name one part from many places instead (thousands of
// resource entries sharing one large bitmap, every symbol naming one long
// string) and have a 2 MB file decode to hundreds of gigabytes. The readers
// count what they produce against limits proportional to the file's size and
// refuse the file past them, before producing more.
//
// The six built modules decode their bitmaps to 2.1 to 2.7 times their file
// size (Ostrel1 the most, 2.62 in the native build), and their names and
// version texts to a few hundred bytes; no file that shares nothing can pass
// 3 times. The limits allow 16 times the file's size plus 1 MiB for each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "byte_view.h"

namespace module_file {

class ReadBudget {
  public:
    static constexpr std::uint64_t kBytesPerFileByte = 16;
    static constexpr std::uint64_t kAllowance = std::uint64_t{1} << 20;

    // `file` is the whole file; errors name it.
    explicit ReadBudget(const ByteView& file);

    std::uint64_t limit() const { return limit_; }

    // Counts `bytes` of decoded bitmap `id`, or of a name or text read as
    // `what`; throws Error naming the file once the total passes the limit.
    void spend_on_bitmap(std::uint64_t bytes, std::uint32_t id);
    void spend_on_text(std::uint64_t bytes, std::string_view what);

  private:
    bool take(std::uint64_t& spent, std::uint64_t bytes) const;
    [[noreturn]] void refuse(const std::string& total, const std::string& by) const;

    const ByteView& file_;
    std::uint64_t limit_;
    std::uint64_t bitmaps_{};
    std::uint64_t texts_{};
};

}  // namespace module_file
