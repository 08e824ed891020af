// The trim wheel shows movement, not position: each update in which the trim
// reading changed turns the edge by one frame, one way while the trim falls and
// the other while it rises. The `trim` marks of Ostrel2 show the position.
#include "trim_wheel.h"

#include <cstdint>

#include "declare.h"
#include "ids.h"
#include "mouse_rects.h"
#include "numbers.h"
#include "services.h"
#include "trim_wheel_bitmaps.h"

namespace combo {
namespace {

using namespace gauge;

// The trim position belongs to no element: the callback looks it up itself.
constinit ModuleVar trim_position = {.token = ids::token::kTrimPosition};

// Gauge state, shared by every placement, never saved.
std::int8_t wheel_frame = 0;  // the image shown, 0 to 4
double previous_reading = 0;  // the reading of the last update
std::uint8_t started = 0;     // 1 once the first update has taken a reading

constexpr std::int8_t kFrameCount = static_cast<std::int8_t>(bitmap::kTrimWheelFrameCount);

// The trim in 2000ths of a unit, truncated, kept to its low 8 bits as a signed
// number: the reading repeats every 0.128 units. NaN reads 0; infinities and
// values beyond 32 bits take the nearest 32-bit whole number first.
double reading_of(double trim) {
    const auto whole = static_cast<std::uint32_t>(truncate_to_int32(trim * 2000.0));
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(whole & 0xFF));
}

double GAUGE_CALL trim_wheel_image(Element*) {
    lookup_var(trim_position);
    const double reading = reading_of(trim_position.value);
    if (started == 0) {
        previous_reading = reading;
        started = 1;
        return 0;
    }
    if (reading < previous_reading) {
        if (++wheel_frame == kFrameCount) wheel_frame = 0;
    } else if (reading > previous_reading) {
        if (--wheel_frame == -1) wheel_frame = kFrameCount - 1;
    }
    previous_reading = reading;
    return wheel_frame;
}

constinit Icon wheel = declare_icon({.gauge = &trim_wheel,
                                     .bitmap = bitmap::kTrimWheelFrames,
                                     .image_count = bitmap::kTrimWheelFrameCount,
                                     .image_flags = kImageTransparent,
                                     .callback = trim_wheel_image});
constexpr Element* kBackgroundChildren[] = {&wheel.common, nullptr};
constinit StaticImage background = declare_face({.gauge = &trim_wheel,
                                                 .bitmap = bitmap::kTrimWheelBackground,
                                                 .image_flags = kImageTransparent,
                                                 .children = kBackgroundChildren});
constexpr Element* kElements[] = {&background.common, nullptr};

// Only a tooltip, the trim indicator's: the wheel takes no click.
constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kTrimIndicator),
    kMouseRectEndParent,
    kMouseRectEnd,
};

}  // namespace

GaugeHeader trim_wheel = declare_header({.name = "TrimMove",
                                         .elements = kElements,
                                         .mouse_rects = kMouseRects,
                                         .default_width_mm = 20});

}  // namespace combo
