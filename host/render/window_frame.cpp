#include "window_frame.h"

#include <cmath>
#include <stdexcept>

namespace render {
namespace {

// Beyond this many rectangles one frame paints their union: fewer, larger
// rectangles cost less than many small ones on the screen's side.
constexpr std::size_t kMaxDamageBoxes = 24;
constexpr double kMaxScale = 16;
// An element that has looked the same for this many drawings (about two
// seconds of a viewer) joins the settled layer; the layer takes in newly
// settled elements at most this often, and at once when one of its own moves.
constexpr std::uint16_t kSettledAfter = 36;
constexpr int kSettleEvery = 72;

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

void WindowFrame::update_settled_layer() {
    bool must = settled_stale_;
    for (GaugeSlot& slot : slots_) {
        if (slot.still.size() != slot.next.size()) {
            slot.still.assign(slot.next.size(), 0);
            slot.settled.assign(slot.next.size(), false);
            must = true;
            continue;
        }
        for (std::size_t at = 0; at < slot.next.size(); ++at) {
            const bool same = at < slot.shown.size() && slot.next[at].same(slot.shown[at]);
            if (!same) {
                slot.still[at] = 0;
                must = must || (settled_ && slot.settled[at]);
            } else if (slot.still[at] < kSettledAfter) {
                // Just settled: the layer takes it in at its next rebuild.
                if (++slot.still[at] == kSettledAfter) settle_pending_ = true;
            }
        }
    }
    ++drawings_since_settled_;
    if (!must && !(settle_pending_ && drawings_since_settled_ >= kSettleEvery)) return;
    drawings_since_settled_ = 0;
    settled_stale_ = false;
    settle_pending_ = false;

    // In drawing order: an element may be painted early, into the layer, only
    // when nothing drawn before it and left out of the layer lies under it.
    // The moving boxes are few; the layer is rebuilt seldom.
    std::vector<Box>& moving = moving_boxes_;
    moving.clear();
    bool any = false;
    for (GaugeSlot& slot : slots_)
        for (std::size_t at = 0; at < slot.next.size(); ++at) {
            const ElementLook& look = slot.next[at];
            bool settled = slot.still[at] >= kSettledAfter;
            for (const Box& box : moving)
                if (settled && look.drawn() && box.intersects(look.box)) settled = false;
            slot.settled[at] = settled;
            if (!settled && look.drawn()) moving.push_back(look.box);
            any = any || settled;
        }
    if (!any) {
        settled_.reset();
        settled_context_.reset();
        return;
    }
    if (!settled_ || settled_->width() != image_->width() ||
        settled_->height() != image_->height()) {
        settled_.emplace(image_->width(), image_->height());
        settled_context_ = settled_->context();
    }
    cairo_t* cr = settled_context_.get();
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, backdrop_->surface(), 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const GaugeSlot& slot : slots_)
        for (std::size_t at = 0; at < slot.next.size(); ++at)
            if (slot.settled[at] && slot.next[at].drawn()) paint_look(cr, slot.next[at]);
    check(cr, "drawing a panel window's settled layer");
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
