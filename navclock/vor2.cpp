// Vor2: the VOR 2 indicator, its parts under a face with the OBS knob painted
// at the lower left. The knob's halves make the host turn the course.
#include "declare.h"
#include "ids.h"
#include "mouse_rects.h"
#include "nav_indicator_bitmaps.h"
#include "vor2_parts.h"
#include "vor_indicators.h"

namespace navclock {
namespace {

using namespace gauge;

constexpr Vor2Owner kOwner = {.gauge = &vor2,
                              .card_texture = bitmap::kVor2CardTexture,
                              .to_from = bitmap::kVor2ToFrom,
                              .needle = bitmap::kVor2Needle,
                              .index = bitmap::kVor2Index,
                              .index_flags = kImageDialPart | kImageTransparent};
using Parts = Vor2Parts<kOwner>;

constexpr Element* kFaceChildren[] = {&Parts::card.common, nullptr};
constinit StaticImage face = declare_face({.gauge = &vor2,
                                           .bitmap = bitmap::kVor2Face,
                                           .image_flags = kImageDialPart | kImageTransparent,
                                           .children = kFaceChildren});
constexpr Element* kElements[] = {&face.common, nullptr};

// clang-format off
constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kVor2Indicator),
        mouse_parent(2, 232, 64, 64, ids::help::kVor2CourseKnob),
            mouse_key_event(0, 0, 32, 64, kCursorDown, kMouseClickRepeat, ids::event::kVor2CourseDown),
            mouse_key_event(32, 0, 32, 64, kCursorUp, kMouseClickRepeat, ids::event::kVor2CourseUp),
        kMouseRectEndParent,
    kMouseRectEndParent,
    kMouseRectEnd,
};
// clang-format on

}  // namespace

constinit GaugeHeader vor2 = declare_header(
    {.name = "Vor2", .elements = kElements, .mouse_rects = kMouseRects, .default_width_mm = 100});

}  // namespace navclock
