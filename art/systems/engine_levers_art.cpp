// The throttle handle and the mixture knob. Each picture slides with its
// lever, and the pointer that drags it stays about 15 pixels above the
// picture's top edge; so each grip is drawn at the top of its picture, and
// only across the columns of the gauge's drag area for that lever: every
// pixel a pilot grabs lies over the area that moves it.
#include <algorithm>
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
// Kept clear of a drag area's side edges, so that filtering at a scaled
// placement does not carry ink past them.
constexpr double kInset = 3;

// The columns of a picture that lie over a drag area, in the picture's pixels.
struct Columns {
    double left, right;
    double width() const { return right - left; }
    double centre() const { return (left + right) / 2; }
};

Columns columns_over(const Box& area, const ElementInfo& picture, int picture_width) {
    const double left = std::max(0.0, static_cast<double>(area.x - picture.x)) + kInset;
    const double right = std::min(static_cast<double>(picture_width),
                                  static_cast<double>(area.right() - picture.x)) -
                         kInset;
    return {left, right};
}

// A broad black grip, rounded like a moulded handle, with a lit top edge and
// finger grooves across it; the shaft's end shows in its middle.
void paint_throttle(cairo_t* cr, Columns grip) {
    const double top = 1, height = 62;
    rounded_rectangle(cr, grip.left, top, grip.width(), height, 18);
    fill_shaded(cr, 0, top, 0, top + height, {0.30, 0.30, 0.32}, {0.05, 0.05, 0.06});
    rounded_rectangle(cr, grip.left + 6, top + 5, grip.width() - 12, 20, 10);
    fill_shaded(cr, 0, top + 5, 0, top + 25, {0.50, 0.50, 0.53}, {0.14, 0.14, 0.15});
    cairo_set_line_width(cr, 2);
    for (int groove = 0; groove < 3; ++groove) {
        const double y = top + 34 + groove * 8;
        cairo_move_to(cr, grip.left + 10, y);
        cairo_line_to(cr, grip.right - 10, y);
        cairo_set_source_rgb(cr, 0.02, 0.02, 0.03);
        cairo_stroke(cr);
        cairo_move_to(cr, grip.left + 10, y + 2);
        cairo_line_to(cr, grip.right - 10, y + 2);
        cairo_set_source_rgb(cr, 0.22, 0.22, 0.24);
        cairo_stroke(cr);
    }
    draw_chrome_disc(cr, grip.centre(), top + 15, 5);
}

// A red knob with flutes round its edge, seen from the front, on a short shaft.
void paint_mixture(cairo_t* cr, Columns knob) {
    const double radius = knob.width() / 2, cx = knob.centre(), cy = 1 + radius;
    cairo_arc(cr, cx, cy, radius, 0, kTurn);
    cairo_set_source_rgb(cr, 0.38, 0.03, 0.03);
    cairo_fill(cr);
    // Flutes: ridges round the rim, each lit on the side facing the upper left.
    constexpr int kFlutes = 24;
    const double flute = std::max(3.0, radius / 4);
    for (int i = 0; i < kFlutes; ++i) {
        const double a = kTurn * i / kFlutes, half = kTurn / kFlutes / 2;
        cairo_move_to(cr, cx + std::cos(a) * (radius - flute), cy + std::sin(a) * (radius - flute));
        cairo_arc(cr, cx, cy, radius, a, a + half);
        cairo_arc_negative(cr, cx, cy, radius - flute, a + half, a);
        const double lit = 0.5 + 0.5 * std::cos(a + 2.4);  // lit from the upper left
        cairo_set_source_rgb(cr, 0.60 + 0.38 * lit, 0.08 + 0.22 * lit, 0.06 + 0.18 * lit);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, cy, radius - flute + 1, 0, kTurn);
    cairo_pattern_t* face =
        cairo_pattern_create_radial(cx - radius / 4, cy - radius / 4, 1, cx, cy, radius - flute);
    cairo_pattern_add_color_stop_rgb(face, 0, 0.98, 0.35, 0.30);
    cairo_pattern_add_color_stop_rgb(face, 0.6, 0.80, 0.08, 0.06);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.50, 0.03, 0.03);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    draw_caption(cr, "MIX", cx, cy + 3, 8);
}

}  // namespace

std::vector<BitmapArt> engine_levers_art(const GaugeSet& gauges) {
    const GaugeInfo& controls = gauge_named(gauges, "Controls");
    const Columns throttle = columns_over(
        child_area(controls, 0).box, element_drawing(controls, kThrottleHandle), kThrottleWidth);
    const Columns mixture = columns_over(child_area(controls, 1).box,
                                         element_drawing(controls, kMixtureKnob), kMixtureWidth);
    return {
        // All transparent: the quadrant is the panel's own picture.
        {kControlsSurface, 180, 326, 24, [](cairo_t*) {}},
        {kThrottleHandle, kThrottleWidth, kThrottleHeight, 24,
         [throttle](cairo_t* cr) { paint_throttle(cr, throttle); }},
        {kMixtureKnob, kMixtureWidth, kMixtureHeight, 24,
         [mixture](cairo_t* cr) { paint_mixture(cr, mixture); }},
    };
}

}  // namespace art::systems
