// The compass card turns with the gyro heading (token 84) behind a fixed
// aircraft outline; the heading marker stands at the selected heading (token
// 107) measured from the card's, so it turns with the card. The knobs send the
// host's commands; the gauge sees their effect only through the two tokens.
#include "gyro.h"

#include <cstdint>

#include "bitmaps.h"
#include "declare.h"
#include "dial_gauge.h"
#include "ids.h"
#include "module.h"
#include "mouse_rects.h"
#include "services.h"

namespace flight {
namespace {

using namespace gauge;

// The marker callback's own view of the card heading, refreshed on each call.
constinit ModuleVar card_heading = {.token = ids::token::kGyroHeading};

// Degrees clockwise from the marker image as drawn (twelve o'clock); not
// brought into any range, which the needle does not need.
double GAUGE_CALL heading_marker(Element* element) {
    lookup_var(card_heading);
    return as<Needle>(element)->variable.value - card_heading.value;
}

// The card and the marker share one list; keys 11 and 4 are the gyro's alone.
constexpr FailureEntry kGyroFailures[] = {failure(11, kFailureFreeze), failure(4, kFailureFreeze),
                                          failure(2, kFailureFreeze), kFailureListEnd};

// Drawing order: bezel, card, marker. The marker's pivot lies 130 pixels below
// the top of its image, so it rides on the card's rim.
constinit Needle marker = declare_needle({.gauge = &gyro,
                                          .bitmap = bitmap::kHeadingMarker,
                                          .x = 150,
                                          .y = 150,
                                          .offset_x = 15,
                                          .offset_y = 130,
                                          .image_flags = kNeedleFlags,
                                          .token = ids::token::kHeadingMarker,
                                          .max_degrees_per_update = 0,
                                          .failures = kGyroFailures,
                                          .callback = heading_marker});
constexpr Element* kCardChildren[] = {&marker.common, nullptr};

// Turned by token 84 times 1.0 degrees about the texture's centre; it does not
// slide.
constinit Sprite card =
    declare_sprite({.gauge = &gyro,
                    .bitmap = bitmap::kCompassCard,
                    .x = 18,
                    .y = 16,
                    .image_flags = kImageDialPart | kImageSmooth | kImageTransparent,
                    .rotation_token = ids::token::kGyroHeading,
                    .rotation_scale = 1.0,
                    .failures = kGyroFailures,
                    .children = kCardChildren});
constexpr Element* kBezelChildren[] = {&card.common, nullptr};

constinit StaticImage bezel = instrument_face(bitmap::kGyroBezel, &gyro, kBezelChildren);
constexpr Element* kElements[] = {&bezel.common, nullptr};

// clang-format off
constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kDirectionalGyro),
        mouse_parent(0, 252, 64, 64, ids::help::kGyroHeadingKnob),
            mouse_key_event(0, 0, 32, 64, kCursorDown, kMouseClickRepeat, ids::event::kGyroHeadingDown),
            mouse_key_event(32, 0, 32, 64, kCursorUp, kMouseClickRepeat, ids::event::kGyroHeadingUp),
        kMouseRectEndParent,
        mouse_parent(260, 255, 64, 64, ids::help::kHeadingMarkerKnob),
            mouse_key_event(0, 0, 32, 64, kCursorDown, kMouseClickRepeat, ids::event::kHeadingMarkerDown),
            mouse_key_event(32, 0, 32, 64, kCursorUp, kMouseClickRepeat, ids::event::kHeadingMarkerUp),
        kMouseRectEndParent,
    kMouseRectEndParent,
    kMouseRectEnd,
};
// clang-format on

}  // namespace

GaugeHeader gyro = instrument_header("Gyro", kElements, kMouseRects);

}  // namespace flight
