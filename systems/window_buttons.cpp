// One declaration per window identifier: an all-black square that draws
// nothing and a 49 x 49 click area asking the host to open or close the window.
#include "window_buttons.h"

#include "declare.h"
#include "mouse_rects.h"
#include "services.h"

namespace systems {
namespace {

using namespace gauge;

constexpr std::uint32_t kButtonWidthMm = 30;

template <GaugeHeader& Header, std::uint32_t Window>
struct WindowButton {
    // The host's answer is the button's answer.
    static std::int32_t GAUGE_CALL toggle(MousePosition*, std::uint32_t) {
        return panel_window_toggle(Window);
    }

    static inline constinit StaticImage face = declare_face(
        {.gauge = &Header, .bitmap = bitmap::kWindowButton, .image_flags = kImageTransparent});
    static constexpr Element* elements[] = {&face.common, nullptr};
    static constexpr MouseRect mouse[] = {
        mouse_parent(0, 0, 0, 0),
        mouse_function(0, 0, 49, 49, kCursorHand, kMouseLeftClick, toggle),
        kMouseRectEndParent,
        kMouseRectEnd,
    };

    static constexpr GaugeHeader header(const char* name) {
        return declare_header({.name = name,
                               .elements = elements,
                               .mouse_rects = mouse,
                               .default_width_mm = kButtonWidthMm});
    }
};

}  // namespace

constinit GaugeHeader toggle20 = WindowButton<toggle20, 20>::header("Toggle20");
constinit GaugeHeader toggle10 = WindowButton<toggle10, 10>::header("Toggle10");
constinit GaugeHeader toggle75 = WindowButton<toggle75, 75>::header("Toggle75");
constinit GaugeHeader toggle125 = WindowButton<toggle125, 125>::header("Toggle125");
constinit GaugeHeader toggle200 = WindowButton<toggle200, 200>::header("Toggle200");
constinit GaugeHeader toggle30 = WindowButton<toggle30, 30>::header("Toggle30");

}  // namespace systems
