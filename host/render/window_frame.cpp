#include "window_frame.h"

#include <cmath>
#include <stdexcept>

namespace render {
namespace {

// Beyond this many rectangles one frame paints their union: fewer, larger
// rectangles cost less than many small ones on the screen's side.
constexpr std::size_t kMaxDamageBoxes = 24;
constexpr double kMaxScale = 16;

}  // namespace

WindowFrame::WindowFrame(const panel::Window& window, double scale)
    : window_(&window), scale_(scale) {
    if (!(scale > 0 && scale <= kMaxScale))
        throw std::invalid_argument("a window frame's scale must be above 0 and at most 16");
    damage_.reserve(4 * kMaxDamageBoxes);
}

const Image& WindowFrame::image() const {
    if (!image_) throw std::logic_error("the window frame has not been drawn yet");
    return *image_;
}

Image WindowFrame::take_image() && {
    context_.reset();
    if (!image_) throw std::logic_error("the window frame has not been drawn yet");
    Image taken = std::move(*image_);
    image_.reset();
    slots_.clear();
    return taken;
}

void WindowFrame::add_damage(const Box& box) {
    const Box within = box.clipped({0, 0, image_->width(), image_->height()});
    if (!within.empty()) damage_.push_back(within);
}

void WindowFrame::merge_damage() {
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t at = 0; at < damage_.size() && !joined; ++at)
            for (std::size_t other = at + 1; other < damage_.size(); ++other) {
                if (!damage_[at].touches(damage_[other])) continue;
                damage_[at] = damage_[at].united(damage_[other]);
                damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(other));
                joined = true;
                break;
            }
    }
    if (damage_.size() > kMaxDamageBoxes) {
        Box all;
        for (const Box& box : damage_) all = all.united(box);
        damage_.assign(1, all);
    }
}

}  // namespace render
