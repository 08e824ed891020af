// The tachometer overlay. Its root is wholly black and transparent, so while
// the dial and needle are hidden the gauge draws nothing and the panel under
// it shows through; the click area covers the gauge all the same.
#include "tachometer_overlay.h"

#include <cstdint>

#include "declare.h"
#include "face_switch.h"
#include "ids.h"
#include "mouse_rects.h"
#include "tachometer_bitmaps.h"
#include "tachometer_parts.h"

namespace navclock {
namespace {

using namespace gauge;

// 0: tachometer hidden, 1: shown. Shared by every placement, hidden at load.
std::int8_t face_toggle = 0;

constinit Needle needle = tachometer_needle(&rpm2, bitmap::kOverlayTachometerNeedle);
constexpr Element* kDialChildren[] = {&needle.common, nullptr};
constinit Icon dial = tachometer_dial(&rpm2, bitmap::kOverlayTachometerDial, kDialChildren);
constexpr Element* kBackgroundChildren[] = {&dial.common, nullptr};
constinit StaticImage background = declare_face({.gauge = &rpm2,
                                                 .bitmap = bitmap::kOverlayBackground,
                                                 .image_flags = kImageTransparent,
                                                 .children = kBackgroundChildren});
constexpr Element* kElements[] = {&background.common, nullptr};

// Before every drawing the toggle alone decides: the hide bits are written
// again on each pass, whatever they were.
void GAUGE_CALL show_or_hide(GaugeHeader* gauge, std::int32_t service_id, std::uint32_t) {
    if (service_id != kServiceBeforeDraw) return;
    show_chain(root_of(gauge), kTachometerDialStep, kTachometerNeedleStep, face_toggle != 0);
}

constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kTachometer),
    mouse_function(0, 0, 300, 300, kCursorHand, kMouseLeftClick, flip_face<face_toggle>),
    kMouseRectEndParent,
    kMouseRectEnd,
};

}  // namespace

GaugeHeader rpm2 = declare_header({.name = "Rpm2",
                                   .elements = kElements,
                                   .mouse_rects = kMouseRects,
                                   .default_width_mm = 115,
                                   .callback = show_or_hide});

}  // namespace navclock
