// Engine primer: the knob goes out on one click and back in on the next; a
// full out-and-in cycle gives the engine one priming stroke, and only while
// the host's primer lock reads 0.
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

// Module-wide, like the simulator's own gauges: every placement of the primer
// shares them, and they keep their values until the module is unloaded.
std::uint8_t knob_moved = 0;   // the knob image: 0 at rest, 1 moved
std::uint8_t stroke_sent = 0;  // a stroke went out; the next click closes the cycle

constinit ModuleVar primer_lock = {.token = ids::token::kPrimerLock};

double GAUGE_CALL knob_image(Element*) {
    return knob_moved;
}

// A NaN lock is not 0: the primer stays locked.
std::int32_t GAUGE_CALL primer_click(MousePosition*, std::uint32_t) {
    lookup_var(primer_lock);
    if (primer_lock.value == 0) {
        if (stroke_sent == 0) {
            trigger_key_event(ids::event::kPrimerStroke, 0);
            stroke_sent = 1;
        } else {
            stroke_sent = 0;
        }
    }
    knob_moved = static_cast<std::uint8_t>(1 - knob_moved);
    return 0;
}

constinit Icon knob = declare_icon({.gauge = &engine_primer,
                                    .bitmap = bitmap::kPrimerAtRest,
                                    .image_count = 2,
                                    .switch_type = 0,
                                    .image_flags = kImageMoving | kImageTransparent,
                                    .callback = knob_image});
constexpr Element* kSurfaceChildren[] = {&knob.common, nullptr};

constinit StaticImage surface = declare_face({.gauge = &engine_primer,
                                              .bitmap = bitmap::kPrimerSurface,
                                              .image_flags = kImageTransparent,
                                              .children = kSurfaceChildren});
constexpr Element* kElements[] = {&surface.common, nullptr};

constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kEnginePrimer),
    mouse_function(0, 0, 50, 50, kCursorHand, kMouseLeftClick, primer_click),
    kMouseRectEndParent,
    kMouseRectEnd,
};

}  // namespace

GaugeHeader engine_primer = declare_header({.name = "Engine primer",
                                            .elements = kElements,
                                            .mouse_rects = kMouseRects,
                                            .default_width_mm = 60});

}  // namespace systems
