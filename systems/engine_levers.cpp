// Controls: the throttle lever and the red mixture knob. Each slides up with its
// host variable; pressing or dragging in its area sets the lever to the
// pointer's height.
#include <algorithm>
#include <cstdint>

#include "declare.h"
#include "engine_control_bitmaps.h"
#include "engine_controls.h"
#include "ids.h"
#include "mouse_rects.h"
#include "services.h"

namespace systems {
namespace {

using namespace gauge;

constexpr std::int64_t kFullTravel = 16383;
constexpr std::int64_t kUnitsPerPixel = 81;
// 200 pixels up at full travel.
constexpr double kPixelsPerUnit = -0.012207779;

// The top of the area is full travel, 81 units a pixel lower each pixel down.
// The product is taken in 64 bits: in 32 it would overflow from 26,512,144
// pixels away on either side and could land on the wrong side of the clamp.
constexpr std::uint32_t lever_value(std::int32_t y) {
    const std::int64_t position =
        std::clamp(std::int64_t{y} * kUnitsPerPixel, std::int64_t{0}, kFullTravel);
    return static_cast<std::uint32_t>(kFullTravel - position);
}
static_assert(lever_value(0) == 16383 && lever_value(100) == 8283 && lever_value(199) == 264);
static_assert(lever_value(INT32_MIN) == 16383 && lever_value(INT32_MAX) == 0);

// Called at the press and at every move while the button is held alike.
template <std::uint32_t Event>
std::int32_t GAUGE_CALL lever_drag(MousePosition* position, std::uint32_t) {
    if (position != nullptr) trigger_key_event(Event, lever_value(position->y));
    return 0;
}

constexpr std::uint32_t kLeverFlags = kImageDialPart | kImageMoving | kImageTransparent;

constinit Slider mixture = declare_slider({.gauge = &controls,
                                           .bitmap = bitmap::kMixtureKnob,
                                           .x = 122,
                                           .y = 220,
                                           .image_flags = kLeverFlags,
                                           .y_token = ids::token::kMixtureLever,
                                           .y_scale = kPixelsPerUnit});
// The handle is wider than the gauge: only its right half lies on it.
constinit Slider throttle = declare_slider({.gauge = &controls,
                                            .bitmap = bitmap::kThrottleHandle,
                                            .x = -91,
                                            .y = 220,
                                            .image_flags = kLeverFlags,
                                            .y_token = ids::token::kThrottleLever,
                                            .y_scale = kPixelsPerUnit});
constexpr Element* kSurfaceChildren[] = {&throttle.common, &mixture.common, nullptr};

constinit StaticImage surface = declare_face({.gauge = &controls,
                                              .bitmap = bitmap::kControlsSurface,
                                              .image_flags = kImageDialPart | kImageTransparent,
                                              .children = kSurfaceChildren});
constexpr Element* kElements[] = {&surface.common, nullptr};

constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kEngineControlLevers),
    mouse_function(5, 5, 90, 200, kCursorHand, kMouseClickDrag,
                   lever_drag<ids::event::kThrottleSet>),
    mouse_function(100, 5, 60, 200, kCursorHand, kMouseClickDrag,
                   lever_drag<ids::event::kMixtureSet>),
    kMouseRectEndParent,
    kMouseRectEnd,
};

}  // namespace

GaugeHeader controls = declare_header({.name = "Controls",
                                       .elements = kElements,
                                       .mouse_rects = kMouseRects,
                                       .default_width_mm = 100});

}  // namespace systems
