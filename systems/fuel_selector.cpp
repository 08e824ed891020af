// Fuel_Selector: the handle points at the tank the host has selected; each of
// the three areas where the handle can point selects its tank.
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

// Picture indices of the handle, counted from bitmap::kFuelHandleLeft; the three values match the
// icon's image_count of 3.
enum HandleImage { kLeft = 0, kUp = 1, kRight = 2 };

// 0 left, 1 and 2 up, 3 right; a selection the handle has no position for
// shows it up.
double GAUGE_CALL handle_image(Element* element) {
    // The case labels are host selections and the returns are picture indices, so selection 3
    // gives picture 2 (kRight) and selection 0 gives picture 0.
    switch (static_cast<std::int32_t>(low_bits(as<Icon>(element)->variable.value))) {
        case 0:
            return kLeft;
        case 3:
            return kRight;
        default:
            return kUp;
    }
}

// The handle has no click of its own: its picture follows kFuelTankSelector through handle_image,
// so it moves only once the host changes the selection.
constinit Icon handle = declare_icon({.gauge = &fuel_selector,
                                      .bitmap = bitmap::kFuelHandleLeft,
                                      .image_count = 3,
                                      .switch_type = 0,
                                      .image_flags = kImageMoving | kImageTransparent,
                                      .token = ids::token::kFuelTankSelector,
                                      .callback = handle_image});
// The handle is the surface's only child.
constexpr Element* kSurfaceChildren[] = {&handle.common, nullptr};

constinit StaticImage surface = declare_face({.gauge = &fuel_selector,
                                              .bitmap = bitmap::kFuelSelectorSurface,
                                              .image_flags = kImageTransparent,
                                              .children = kSurfaceChildren});
constexpr Element* kElements[] = {&surface.common, nullptr};

// The parent box carries the tooltip. The three 70 by 70 boxes lie left (0, 70), up (80, 0) and
// right (170, 80), and each left click sends that area's selection event.
constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kFuelSelector),
    mouse_key_event(0, 70, 70, 70, kCursorHand, kMouseLeftClick, ids::event::kFuelSelectorLeft),
    mouse_key_event(80, 0, 70, 70, kCursorHand, kMouseLeftClick, ids::event::kFuelSelectorUp),
    mouse_key_event(170, 80, 70, 70, kCursorHand, kMouseLeftClick, ids::event::kFuelSelectorRight),
    kMouseRectEndParent,
    kMouseRectEnd,
};

}  // namespace

// The surface sets the gauge's size, drawn 150 mm wide by default.
GaugeHeader fuel_selector = declare_header({.name = "Fuel_Selector",
                                            .elements = kElements,
                                            .mouse_rects = kMouseRects,
                                            .default_width_mm = 150});

}  // namespace systems
