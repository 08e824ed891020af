// The aircraft symbol banks with the turn rate, limited to the table's ends;
// the inclinometer ball slides from one variable along both axes; the flag
// shows its variable as an image index.
#include "turn_coordinator.h"

#include "bitmaps.h"
#include "declare.h"
#include "dial_gauge.h"
#include "ids.h"
#include "module.h"
#include "mouse_rects.h"
#include "numbers.h"

namespace flight {
namespace {

using namespace gauge;

double GAUGE_CALL turn_needle(Element* element) {
    return limit_reading(as<Needle>(element)->variable.value, -900, 900);
}

// The host draws nothing for an index with no image: the second state (1) has
// none in this module.
double GAUGE_CALL flag_icon(Element* element) {
    return as<Icon>(element)->variable.value;
}

// Where the symbol's right wing tip lies. There is no entry for 0: between the
// two-minute marks the symbol passes through level. Negative values raise the
// right wing (a left turn).
NonlinearityEntry turn_table[] = {
    {205, 76, -900, 0},
    {237, 108, -546, 0},
    {240, 180, 546, 0},
    {213, 220, 900, 0},
};

// Key 18 is the turn coordinator's own.
constexpr FailureEntry kDialFailures[] = {failure(18, kFailureNone), kFailureListEnd};
constexpr FailureEntry kSymbolFailures[] = {failure(18, kFailureFreeze), failure(20, kFailureZero),
                                            kFailureListEnd};

// Drawing order: dial, flag, ball, aircraft symbol.
constexpr std::uint32_t kTurnedFlags =
    kImageDialPart | kImageSmooth | kImageMoving | kImageTransparent;

constinit Needle symbol = declare_needle({.gauge = &turn_coordinator,
                                          .bitmap = bitmap::kAircraftSymbol,
                                          .x = 155,
                                          .y = 146,
                                          .offset_x = 90,
                                          .offset_y = 28,
                                          .image_flags = kTurnedFlags,
                                          .token = ids::token::kTurnRate,
                                          .table = turn_table,
                                          .max_degrees_per_update = kNeedleMaxDegreesPerUpdate,
                                          .failures = kSymbolFailures,
                                          .callback = turn_needle});
constexpr Element* kBallChildren[] = {&symbol.common, nullptr};

// 0.5625 pixel right and 0.0625 pixel down per unit: a line falling slightly to
// the right.
constinit Slider ball = declare_slider({.gauge = &turn_coordinator,
                                        .bitmap = bitmap::kInclinometerBall,
                                        .x = 140,
                                        .y = 178,
                                        .image_flags = kTurnedFlags,
                                        .x_token = ids::token::kInclinometerBall,
                                        .x_scale = 0.5625,
                                        .y_token = ids::token::kInclinometerBall,
                                        .y_scale = 0.0625,
                                        .children = kBallChildren});
constexpr Element* kFlagChildren[] = {&ball.common, nullptr};

constinit Icon flag = declare_icon({.gauge = &turn_coordinator,
                                    .bitmap = bitmap::kTurnFlag,
                                    .x = 210,
                                    .y = 110,
                                    .image_count = 2,
                                    .switch_type = 0,
                                    .image_flags = kImageDialPart | kImageMoving,
                                    .token = ids::token::kTurnCoordinatorFlag,
                                    .callback = flag_icon,
                                    .children = kFlagChildren});
constexpr Element* kDialChildren[] = {&flag.common, nullptr};

constinit StaticImage dial =
    instrument_face(bitmap::kTurnDial, &turn_coordinator, kDialChildren, kDialFailures);
constexpr Element* kElements[] = {&dial.common, nullptr};

constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kTurnCoordinator),
    kMouseRectEndParent,
    kMouseRectEnd,
};

}  // namespace

GaugeHeader turn_coordinator = instrument_header("Turn", kElements, kMouseRects);

}  // namespace flight
