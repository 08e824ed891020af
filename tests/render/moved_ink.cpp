#include "moved_ink.h"

#include "panel_sweep.h"

namespace panel_checks {
namespace {

constexpr std::uint32_t kHalfCovered = 128;
// Each picture of an icon is quantised to its own palette: a part that stays
// put (a selector's hub) may come out a few levels apart in each. Colours
// this close are the same ink.
constexpr int kSameInk = 40;

bool same_ink(std::uint32_t a, std::uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int difference =
            static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (difference > kSameInk || difference < -kSameInk) return false;
    }
    return true;
}

}  // namespace

MovedInk::MovedInk(int width, int height)
    : width_(width),
      height_(height),
      first_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0),
      seen_(first_.size(), 0),
      differs_(first_.size(), false),
      covered_(first_.size(), false) {}

void MovedInk::add(const render::ElementLook& look) {
    visit_look_pixels(look, [&](int x, int y, std::uint32_t argb) {
        if (argb == 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
        const std::size_t at = index(x, y);
        // A pixel the earlier positions left bare, or painted otherwise, changes.
        if (seen_[at] == 0) {
            first_[at] = argb;
            if (positions_ > 0) differs_[at] = true;
        } else if (!same_ink(first_[at], argb)) {
            differs_[at] = true;
        }
        ++seen_[at];
        if ((argb >> 24) >= kHalfCovered) covered_[at] = true;
    });
    ++positions_;
}

bool MovedInk::moved(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const std::size_t at = index(x, y);
    // A pixel some later position left bare changes too.
    const bool changes = differs_[at] || (seen_[at] > 0 && seen_[at] < positions_);
    return covered_[at] && changes;
}

int MovedInk::count() const {
    int moved_pixels = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) moved_pixels += moved(x, y) ? 1 : 0;
    return moved_pixels;
}

}  // namespace panel_checks
