// Vor1: the VOR 1 indicator with its glideslope. Its two flag windows ask the
// host themselves for the receiver's TO/FROM and glideslope state and for the
// navigation source: with the GPS selected both show their striped flags,
// whatever the NAV receiver reports.
#include "declare.h"
#include "ids.h"
#include "mouse_rects.h"
#include "nav_indicator_bitmaps.h"
#include "numbers.h"
#include "services.h"
#include "vor_indicators.h"

namespace navclock {
namespace {

using namespace gauge;

// Read by the flag callbacks alone, attached to no element.
constinit ModuleVar to_from_state = {.token = ids::token::kVor1ToFrom};
constinit ModuleVar glideslope_received = {.token = ids::token::kVor1GlideslopeReceived};
constinit ModuleVar gps_reading = {.token = ids::token::kGpsReading};
constinit ModuleVar navigation_source = {.token = ids::token::kNavigationSource};

enum ToFromImage { kTo = 0, kFrom = 1, kToFromFlag = 2 };
enum GlideslopeImage { kGlideslopeFlag = 0, kGlideslopePlate = 1 };

bool gps_selected() {
    return navigation_source.value != 0;  // NaN counts as selected
}

double GAUGE_CALL to_from_image(Element*) {
    lookup_var(to_from_state);
    lookup_var(gps_reading);
    lookup_var(navigation_source);
    // The GPS reading's sign makes no difference to the window: it shows the
    // flag either way while the GPS drives the indicator.
    if (gps_selected()) return kToFromFlag;
    switch (low_bits(to_from_state.value)) {
        case 1:
            return kTo;
        case 2:
            return kFrom;
        default:
            return kToFromFlag;
    }
}

double GAUGE_CALL glideslope_image(Element*) {
    lookup_var(glideslope_received);
    lookup_var(navigation_source);
    if (gps_selected()) return kGlideslopeFlag;
    return glideslope_received.value != 0 ? kGlideslopePlate : kGlideslopeFlag;
}

// Both deviations run from -1 to +1; NaN reads as centred.
double GAUGE_CALL course_deviation(Element* element) {
    return limit_reading(as<Needle>(element)->variable.value, -1.0, 1.0);
}
double GAUGE_CALL glideslope_deviation(Element* element) {
    return limit_reading(as<Needle>(element)->variable.value, -1.0, 1.0);
}

constexpr FailureEntry kFailures[] = {failure(20, kFailureZero), failure(21, kFailureZero),
                                      failure(14, kFailureZero), kFailureListEnd};
constexpr std::uint32_t kMovingFlags = kImageDialPart | kImageMoving | kImageTransparent;
constexpr std::uint32_t kMaxDegreesPerUpdate = 6;

// Full right (+1) to full left (-1) along the arc under the card.
NonlinearityEntry deviation_table[] = {{232, 190, 1, 0}, {147, 200, 0, 0}, {57, 190, -1, 0}};
// Needle up (-1) to needle down (+1) at the right of the face.
NonlinearityEntry glideslope_table[] = {{215, 93, -1, 0}, {220, 151, 0, 0}, {213, 205, 1, 0}};

// The glideslope needle lies across the face from a pivot at its left edge,
// 10 pixels before the bitmap.
constinit Needle glideslope_needle = declare_needle({.gauge = &vor1,
                                                     .bitmap = bitmap::kVor1Needle,
                                                     .x = 55,
                                                     .y = 151,
                                                     .offset_x = -10,
                                                     .offset_y = 6,
                                                     .image_flags = kMovingFlags,
                                                     .token = ids::token::kVor1GlideslopeDeviation,
                                                     .table = glideslope_table,
                                                     .max_degrees_per_update = kMaxDegreesPerUpdate,
                                                     .failures = kFailures,
                                                     .callback = glideslope_deviation});
constexpr Element* kDeviationChildren[] = {&glideslope_needle.common, nullptr};

// Hangs from above the card: its pivot lies 25 pixels before the bitmap.
constinit Needle deviation_needle = declare_needle({.gauge = &vor1,
                                                    .bitmap = bitmap::kVor1Needle,
                                                    .x = 147,
                                                    .y = 50,
                                                    .offset_x = -25,
                                                    .offset_y = 5,
                                                    .image_flags = kMovingFlags,
                                                    .token = ids::token::kVor1Deviation,
                                                    .table = deviation_table,
                                                    .max_degrees_per_update = kMaxDegreesPerUpdate,
                                                    .failures = kFailures,
                                                    .callback = course_deviation,
                                                    .children = kDeviationChildren});
constexpr Element* kGlideslopeWindowChildren[] = {&deviation_needle.common, nullptr};

constinit Icon glideslope_window = declare_icon({.gauge = &vor1,
                                                 .bitmap = bitmap::kVor1GlideslopeFlag,
                                                 .x = 190,
                                                 .y = 124,
                                                 .image_count = 2,
                                                 .image_flags = kMovingFlags,
                                                 .token = ids::token::kVor1GlideslopeWindow,
                                                 .failures = kFailures,
                                                 .callback = glideslope_image,
                                                 .children = kGlideslopeWindowChildren});
constexpr Element* kToFromChildren[] = {&glideslope_window.common, nullptr};

constinit Icon to_from_window = declare_icon({.gauge = &vor1,
                                              .bitmap = bitmap::kVor1ToFrom,
                                              .x = 136,
                                              .y = 197,
                                              .image_count = 3,
                                              .image_flags = kMovingFlags,
                                              .token = ids::token::kVor1ToFromWindow,
                                              .failures = kFailures,
                                              .callback = to_from_image,
                                              .children = kToFromChildren});
constexpr Element* kCardChildren[] = {&to_from_window.common, nullptr};

constinit Sprite card =
    declare_sprite({.gauge = &vor1,
                    .bitmap = bitmap::kVor1CardTexture,
                    .x = 16,
                    .y = 16,
                    .image_flags = kImageDialPart | kImageSmooth | kImageTransparent,
                    .rotation_token = ids::token::kVor1CardRotation,
                    .rotation_scale = 1.0,
                    .children = kCardChildren});
constexpr Element* kFaceChildren[] = {&card.common, nullptr};

constinit StaticImage face = declare_face({.gauge = &vor1,
                                           .bitmap = bitmap::kVor1Face,
                                           .image_flags = kImageDialPart | kImageTransparent,
                                           .children = kFaceChildren});
constexpr Element* kElements[] = {&face.common, nullptr};

// The face shows no knob; the area lies where Vor2 paints its OBS knob.
// clang-format off
constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kVor1Indicator),
        mouse_parent(2, 232, 64, 64, ids::help::kVor1CourseKnob),
            mouse_key_event(0, 0, 32, 64, kCursorDown, kMouseClickRepeat, ids::event::kVor1CourseDown),
            mouse_key_event(32, 0, 32, 64, kCursorUp, kMouseClickRepeat, ids::event::kVor1CourseUp),
        kMouseRectEndParent,
    kMouseRectEndParent,
    kMouseRectEnd,
};
// clang-format on

}  // namespace

constinit GaugeHeader vor1 = declare_header(
    {.name = "Vor1", .elements = kElements, .mouse_rects = kMouseRects, .default_width_mm = 110});

}  // namespace navclock
