// The throttle handle and the mixture knob: each a shaft coming down out of the
// panel at the top of its picture and the grip below it.
#include <cmath>

#include "control_parts.h"
#include "engine_control_bitmaps.h"
#include "engine_controls_art.h"

namespace art::systems {
namespace {

using namespace ::systems::bitmap;

constexpr double kTurn = 6.283185307179586;
constexpr int kThrottleWidth = 186, kThrottleHeight = 139;
constexpr int kMixtureWidth = 86, kMixtureHeight = 96;

// A broad black grip, rounded like a moulded handle, with a lit top edge and
// finger grooves across it. Only its right half lies on the gauge: no lettering.
void paint_throttle(cairo_t* cr) {
    const double cx = kThrottleWidth / 2.0;
    draw_rod(cr, cx, 0, 62, 14);
    rounded_rectangle(cr, 14, 50, kThrottleWidth - 28, 84, 30);
    fill_shaded(cr, 0, 50, 0, 134, {0.30, 0.30, 0.32}, {0.05, 0.05, 0.06});
    rounded_rectangle(cr, 22, 56, kThrottleWidth - 44, 26, 13);
    fill_shaded(cr, 0, 56, 0, 82, {0.50, 0.50, 0.53}, {0.14, 0.14, 0.15});
    cairo_set_line_width(cr, 2);
    for (int groove = 0; groove < 3; ++groove) {
        const double y = 96 + groove * 10;
        cairo_move_to(cr, 30, y);
        cairo_line_to(cr, kThrottleWidth - 30, y);
        cairo_set_source_rgb(cr, 0.02, 0.02, 0.03);
        cairo_stroke(cr);
        cairo_move_to(cr, 30, y + 2);
        cairo_line_to(cr, kThrottleWidth - 30, y + 2);
        cairo_set_source_rgb(cr, 0.22, 0.22, 0.24);
        cairo_stroke(cr);
    }
}

// A red knob with flutes round its edge, seen from the front, on a short shaft.
void paint_mixture(cairo_t* cr) {
    const double cx = kMixtureWidth / 2.0, cy = 56, radius = 38;
    draw_rod(cr, cx, 0, cy, 10);
    cairo_arc(cr, cx, cy, radius, 0, kTurn);
    cairo_set_source_rgb(cr, 0.38, 0.03, 0.03);
    cairo_fill(cr);
    // Flutes: ridges round the rim, each lit on the side facing the upper left.
    constexpr int kFlutes = 28;
    for (int i = 0; i < kFlutes; ++i) {
        const double a = kTurn * i / kFlutes, half = kTurn / kFlutes / 2;
        cairo_move_to(cr, cx + std::cos(a) * (radius - 9), cy + std::sin(a) * (radius - 9));
        cairo_arc(cr, cx, cy, radius, a, a + half);
        cairo_arc_negative(cr, cx, cy, radius - 9, a + half, a);
        const double lit = 0.5 + 0.5 * std::cos(a + 2.4);  // lit from the upper left
        cairo_set_source_rgb(cr, 0.60 + 0.38 * lit, 0.08 + 0.22 * lit, 0.06 + 0.18 * lit);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, radius - 8, 0, kTurn);
    cairo_pattern_t* face = cairo_pattern_create_radial(cx - 10, cy - 10, 2, cx, cy, radius - 8);
    cairo_pattern_add_color_stop_rgb(face, 0, 0.98, 0.35, 0.30);
    cairo_pattern_add_color_stop_rgb(face, 0.6, 0.80, 0.08, 0.06);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.50, 0.03, 0.03);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    draw_caption(cr, "MIX", cx, cy + 5, 13);
}

}  // namespace

std::vector<BitmapArt> engine_levers_art(const GaugeSet&) {
    return {
        // All transparent: the quadrant is the panel's own picture.
        {kControlsSurface, 180, 326, 24, [](cairo_t*) {}},
        {kThrottleHandle, kThrottleWidth, kThrottleHeight, 24, paint_throttle},
        {kMixtureKnob, kMixtureWidth, kMixtureHeight, 24, paint_mixture},
    };
}

}  // namespace art::systems
