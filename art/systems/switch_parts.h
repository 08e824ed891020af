// Parts of the switch pictures: rockers, thumbwheels, toggle levers and
// lettering, drawn into a box of the surface.
#pragma once

#include <cairo.h>

#include <string_view>

#include "declarations.h"
#include "drawing.h"

namespace art::systems {

inline constexpr Colour kRockerWhite = {0.90, 0.90, 0.87};
inline constexpr Colour kRockerRed = {0.78, 0.10, 0.08};
inline constexpr Colour kBezelGrey = {36 / 255.0, 36 / 255.0, 36 / 255.0};

// Bold text centred on (cx, cy).
void draw_text(cairo_t* cr, std::string_view text, double cx, double cy, double size,
               Colour colour = kWhite);

// A rocker paddle filling `box` in its recessed frame, the upper half pressed
// in when `on`, the lower when off; `caption` in small letters on the paddle.
void draw_rocker(cairo_t* cr, const Box& box, bool on, Colour colour, std::string_view caption);

// An ivory thumbwheel filling `box`, its index mark high when `on`.
void draw_thumbwheel(cairo_t* cr, const Box& box, bool on);

// A chrome toggle lever in its bushing, filling `box`: up when `up`.
void draw_toggle_lever(cairo_t* cr, const Box& box, bool up);

}  // namespace art::systems
