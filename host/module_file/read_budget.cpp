/*
 * Keeps two running totals, decoded bitmap bytes and name or text bytes. Each is held to the same
 * limit, and the file fails as soon as one total would pass it.
 */
#include "read_budget.h"

namespace module_file {

ReadBudget::ReadBudget(const ByteView& file)
    : file_(file), limit_(file.size() * kBytesPerFileByte + kAllowance) {}

bool ReadBudget::take(std::uint64_t& spent, std::uint64_t bytes) const {
    // Compared as bytes > limit_ - spent so that no sum can wrap; spent never passes limit_, so
    // the subtraction cannot underflow. For example, with limit 1000 and 900 spent, 101 bytes are
    // refused and 100 are accepted.
    if (bytes > limit_ - spent) return false;
    spent += bytes;
    return true;
}

void ReadBudget::refuse(const std::string& total, const std::string& by) const {
    file_.fail(total + " more than " + std::to_string(limit_) + " bytes, passed at " + by +
               " (budget: " + std::to_string(kBytesPerFileByte) + " bytes for each of the file's " +
               std::to_string(file_.size()) + " bytes + " + std::to_string(kAllowance >> 20) +
               " MiB); do many entries share one part of the file?");
}

void ReadBudget::spend_on_bitmap(std::uint64_t bytes, std::uint32_t id) {
    if (!take(bitmaps_, bytes)) refuse("bitmaps decode to", "bitmap " + hex(id));
}

void ReadBudget::spend_on_text(std::uint64_t bytes, std::string_view what) {
    if (!take(texts_, bytes)) refuse("names and version texts come to", std::string(what));
}

}  // namespace module_file
