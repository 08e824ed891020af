// start: the ignition key in its lock, turned one position back or forward by
// the two halves of the lock.
#include <cstdint>

#include "declare.h"
#include "engine_control_bitmaps.h"
#include "engine_controls.h"
#include "ids.h"
#include "mouse_rects.h"
#include "numbers.h"

namespace systems {
namespace {

using namespace gauge;

constexpr std::int32_t kKeyPositions = 5;  // off, right, left, both, start

// A position the key does not have shows it at off.
double GAUGE_CALL key_image(Element* element) {
    const auto position = static_cast<std::int32_t>(low_bits(as<Icon>(element)->variable.value));
    return position >= 0 && position < kKeyPositions ? position : 0;
}

constexpr FailureEntry kKeyFailures[] = {failure(2, kFailureNone), kFailureListEnd};

// Switch type 3 marks the starter switch for the simulator.
constinit Icon key = declare_icon({.gauge = &start,
                                   .bitmap = bitmap::kIgnitionKeyOff,
                                   .x = 17,
                                   .y = 37,
                                   .image_count = kKeyPositions,
                                   .switch_type = 3,
                                   .image_flags = kImageMoving | kImageTransparent,
                                   .token = ids::token::kIgnitionSwitch,
                                   .failures = kKeyFailures,
                                   .callback = key_image});
constexpr Element* kLockChildren[] = {&key.common, nullptr};

constinit StaticImage lock = declare_face({.gauge = &start,
                                           .bitmap = bitmap::kIgnitionLock,
                                           .image_flags = kImageTransparent,
                                           .children = kLockChildren});
constexpr Element* kElements[] = {&lock.common, nullptr};

// Turning forward repeats while the button is held, as a pilot holds the key
// at start; turning back takes one click a position.
constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kIgnitionKey),
    mouse_key_event(0, 15, 35, 44, kCursorDown, kMouseLeftClick, ids::event::kIgnitionKeyBack),
    mouse_key_event(40, 15, 35, 44, kCursorUp, kMouseClickRepeat, ids::event::kIgnitionKeyForward),
    kMouseRectEndParent,
    kMouseRectEnd,
};

}  // namespace

GaugeHeader start = declare_header(
    {.name = "start", .elements = kElements, .mouse_rects = kMouseRects, .default_width_mm = 50});

}  // namespace systems
