// Adf: a compass card the pilot turns with the knob, the bearing needle over
// it pointing at the station relative to the nose, and the lubber mark on top.
#include "adf_indicator.h"

#include <cmath>

#include "declare.h"
#include "ids.h"
#include "mouse_rects.h"
#include "nav_indicator_bitmaps.h"

namespace navclock {
namespace {

using namespace gauge;

// The needle bitmap points right, so a bearing of 0 (ahead) is -90 degrees.
// Any finite bearing turns it without limit (330 and -30 point alike); NaN and
// infinities are no bearing and point it ahead.
double GAUGE_CALL bearing_needle_angle(Element* element) {
    const double bearing = as<Needle>(element)->variable.value;
    return (std::isfinite(bearing) ? bearing : 0.0) - 90.0;
}

constexpr FailureEntry kNeedleFailures[] = {failure(20, kFailureZero), failure(21, kFailureZero),
                                            failure(5, kFailureZero), kFailureListEnd};

// Drawn last, over the needle.
constinit StaticImage lubber_mark =
    declare_image({.gauge = &adf,
                   .bitmap = bitmap::kAdfLubberMark,
                   .image_flags = kImageDialPart | kImageTransparent});
constexpr Element* kNeedleChildren[] = {&lubber_mark.common, nullptr};

constinit Needle needle = declare_needle({.gauge = &adf,
                                          .bitmap = bitmap::kAdfNeedle,
                                          .x = 150,
                                          .y = 150,
                                          .offset_x = 89,
                                          .offset_y = 7,
                                          .image_flags = kImageDialPart | kImageMoving,
                                          .token = ids::token::kAdfBearing,
                                          .max_degrees_per_update = 0,
                                          .failures = kNeedleFailures,
                                          .callback = bearing_needle_angle,
                                          .children = kNeedleChildren});
constexpr Element* kCardChildren[] = {&needle.common, nullptr};

constinit Sprite card =
    declare_sprite({.gauge = &adf,
                    .bitmap = bitmap::kAdfCardTexture,
                    .x = 15,
                    .y = 14,
                    .image_flags = kImageDialPart | kImageSmooth | kImageTransparent,
                    .rotation_token = ids::token::kAdfCardRotation,
                    .rotation_scale = 1.0,
                    .children = kCardChildren});
constexpr Element* kFaceChildren[] = {&card.common, nullptr};

constinit StaticImage face = declare_face({.gauge = &adf,
                                           .bitmap = bitmap::kAdfFace,
                                           .image_flags = kImageDialPart | kImageTransparent,
                                           .children = kFaceChildren});
constexpr Element* kElements[] = {&face.common, nullptr};

// The down-arrow half sends the higher event number.
// clang-format off
constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kAdfIndicator),
        mouse_parent(3, 232, 64, 64, ids::help::kAdfCardKnob),
            mouse_key_event(0, 0, 32, 64, kCursorDown, kMouseClickRepeat, ids::event::kAdfCardDown),
            mouse_key_event(32, 0, 32, 64, kCursorUp, kMouseClickRepeat, ids::event::kAdfCardUp),
        kMouseRectEndParent,
    kMouseRectEndParent,
    kMouseRectEnd,
};
// clang-format on

}  // namespace

constinit GaugeHeader adf = declare_header(
    {.name = "Adf", .elements = kElements, .mouse_rects = kMouseRects, .default_width_mm = 110});

}  // namespace navclock
