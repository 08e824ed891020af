/*
 * Paints the finished background of a panel window from a BackgroundPlan into an RgbImage.
 * paint_finished_background lays down a graded, grained face, a glare shield when the compass
 * gauge is in the plan, corner screws, then a cut-out or fitted surround, setting knob and label
 * for each gauge, the window button spots and the quadrant. Every layer paints over the ones
 * before it, so the order of calls decides what shows on top. Each helper creates and destroys its
 * own cairo patterns and surfaces.
 */
#include "finished_panel.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <numbers>
#include <optional>

#include "canvas.h"
#include "drawing.h"
#include "gauge_surrounds.h"
#include "quadrant.h"
#include "setting_knobs.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour kFaceTop = {0.25, 0.26, 0.27};
constexpr Colour kFaceBottom = {0.17, 0.18, 0.19};
constexpr Colour kShieldTop = {0.05, 0.05, 0.055};
constexpr Colour kShieldBottom = {0.12, 0.12, 0.13};
constexpr Colour kCutOut = {0.045, 0.045, 0.05};

// A fine grain over a surface, the same on every run: a small tile of
// light and dark specks from a fixed sequence, repeated.
void paint_grain(cairo_t* cr, double x, double y, double width, double height, double strength) {
    constexpr int kTile = 96;
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTile, kTile);
    // Flushing before writing the pixel data directly, and marking the surface dirty afterwards,
    // keeps cairo's view of the tile in step with the bytes written by hand.
    cairo_surface_flush(tile);
    unsigned char* data = cairo_image_surface_get_data(tile);
    const int stride = cairo_image_surface_get_stride(tile);
    // A fixed seed makes the grain come out identical on every run.
    std::uint32_t seed = 0x2545F491;
    for (int row = 0; row < kTile; ++row) {
        for (int column = 0; column < kTile; ++column) {
            // Linear congruential step; unsigned overflow wraps modulo 2^32, which is defined for
            // std::uint32_t.
            seed = seed * 1664525u + 1013904223u;
            // Alpha is the seed's top byte scaled by strength, for example 200 at strength 0.05
            // gives 10. A strength of at most 1 keeps it within 0..255.
            const auto alpha = static_cast<std::uint32_t>((seed >> 24) * strength);
            // Bit 8 picks a light speck (grey equal to alpha, which is white once premultiplied)
            // or a dark one (black at the same alpha).
            const std::uint32_t grey = (seed & 0x100) != 0 ? alpha : 0;  // premultiplied
            const std::uint32_t pixel = (alpha << 24) | (grey << 16) | (grey << 8) | grey;
            // Copying the whole 32-bit word matches cairo's ARGB32 layout, which stores each pixel
            // as a native-endian word.
            std::copy_n(reinterpret_cast<const unsigned char*>(&pixel), 4,
                        data + row * stride + column * 4);
        }
    }
    cairo_surface_mark_dirty(tile);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    // The clip confines the repeating tile to the given rectangle, and restore drops the clip
    // again.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(tile);
}

// Fills whatever path the caller has already built, so the caller must set the path before
// calling.
void vertical_gradient(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void paint_face(cairo_t* cr, const BackgroundPlan& plan) {
    cairo_rectangle(cr, 0, 0, plan.width, plan.height);
    vertical_gradient(cr, 0, plan.height, kFaceTop, kFaceBottom);
    paint_grain(cr, 0, 0, plan.width, plan.height, 0.05);
}

// The glare shield reaches down to the compass's foot, which stands on it.
std::optional<double> glare_shield_edge(const BackgroundPlan& plan) {
    // The edge lies 80% of the way down the first compass box, for example y 10 and height 100
    // give 90. Without a compass the result is nullopt and no shield is painted.
    for (const GaugeBox& box : plan.gauges)
        if (box.gauge == "Ostrel2!Wiskey") return box.y + box.height * 0.8;
    return std::nullopt;
}

void paint_glare_shield(cairo_t* cr, const BackgroundPlan& plan, double edge) {
    // The shadow it casts on the panel below.
    cairo_pattern_t* shadow = cairo_pattern_create_linear(0, edge, 0, edge + 18);
    cairo_pattern_add_color_stop_rgba(shadow, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(shadow, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, 0, edge, plan.width, 18);
    cairo_set_source(cr, shadow);
    cairo_fill(cr);
    cairo_pattern_destroy(shadow);
    cairo_rectangle(cr, 0, 0, plan.width, edge);
    vertical_gradient(cr, 0, edge, kShieldTop, kShieldBottom);
    paint_grain(cr, 0, 0, plan.width, edge, 0.09);
    // Its rounded lip catches the light.
    cairo_set_line_width(cr, 2);
    cairo_set_source_rgba(cr, 0.55, 0.56, 0.58, 0.6);
    cairo_move_to(cr, 0, edge - 3);
    cairo_line_to(cr, plan.width, edge - 3);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, 0, edge - 0.75);
    cairo_line_to(cr, plan.width, edge - 0.75);
    cairo_stroke(cr);
}

bool is_radio(const GaugeBox& box) {
    return box.gauge.starts_with("Radios!");
}

// A round instrument: its hole in the panel, a turned bezel ring and four
// screw heads in the corners of its square.
void paint_round_cut_out(cairo_t* cr, const GaugeBox& box) {
    const double cx = box.x + box.width / 2.0, cy = box.y + box.height / 2.0;
    // The hole reaches 2 pixels beyond the gauge's box, and the bezel ring is the 4-pixel band
    // outside that.
    const double r = box.width / 2.0 + 2;
    // Seven discs of 0.06 alpha, each shifted a step further down and right, stack into a shadow
    // that is darkest next to the ring.
    for (int step = 7; step >= 1; --step) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.06);
        cairo_arc(cr, cx + step * 0.8, cy + step, r + 4, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_pattern_t* ring = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(ring, 0, 0.58, 0.59, 0.61);
    cairo_pattern_add_color_stop_rgb(ring, 0.5, 0.27, 0.28, 0.29);
    cairo_pattern_add_color_stop_rgb(ring, 1, 0.10, 0.10, 0.11);
    cairo_arc(cr, cx, cy, r + 4, 0, 2 * kPi);
    cairo_set_source(cr, ring);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
    // The hole is filled after the ring, so only the outer band of the ring's disc stays visible.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    set_colour(cr, kCutOut);
    cairo_fill(cr);
    // Screws sit 7.5% in from each corner, and their size is width/40 clamped to 3.5..6: width 100
    // gives 3.5 and width 200 gives 5.
    const double inset = box.width * 0.075;
    for (const double x : {box.x + inset, box.x + box.width - inset})
        for (const double y : {box.y + inset, box.y + box.height - inset})
            draw_screw(cr, x, y, std::clamp(box.width / 40.0, 3.5, 6.0));
}

// A rectangular unit: a cut-out with a bevel, dark above and left where the
// panel overhangs, lit below and right.
void paint_rectangular_cut_out(cairo_t* cr, const GaugeBox& box, int panel_width) {
    // The cut-out extends 3 pixels beyond the box on every side, and the bevel reaches 2 pixels
    // further.
    constexpr double kMargin = 3;
    const double x = box.x - kMargin, y = box.y - kMargin;
    const double width = box.width + 2 * kMargin, height = box.height + 2 * kMargin;
    for (int step = 6; step >= 1; --step) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.07);
        rounded_rectangle(cr, x + step * 0.8, y + step, width, height, 6);
        cairo_fill(cr);
    }
    cairo_pattern_t* bevel = cairo_pattern_create_linear(x, y, x + width, y + height);
    cairo_pattern_add_color_stop_rgb(bevel, 0, 0.03, 0.03, 0.03);
    cairo_pattern_add_color_stop_rgb(bevel, 1, 0.40, 0.41, 0.43);
    rounded_rectangle(cr, x - 2, y - 2, width + 4, height + 4, 7);
    cairo_set_source(cr, bevel);
    cairo_fill(cr);
    cairo_pattern_destroy(bevel);
    rounded_rectangle(cr, x, y, width, height, 5);
    set_colour(cr, kCutOut);
    cairo_fill(cr);
    // Rack screws beside a radio narrower than its rack.
    if (is_radio(box))
        for (const double sx : {box.x - 12.0, box.x + box.width + 12.0})
            if (sx >= 8 && sx <= panel_width - 8) draw_screw(cr, sx, box.y + box.height / 2.0, 5);
}

void paint_cut_out(cairo_t* cr, const GaugeBox& box, int panel_width) {
    // A gauge with a fitted surround takes that surround in place of any cut-out.
    if (paint_gauge_surround(cr, box)) return;
    // The tachometer overlay lies over an instrument of its own size: the
    // instrument's cut-out serves both.
    if (box.gauge == "Ostrel1!Rpm2") return;
    // Only square, non-radio boxes wider than 60 get a round hole: 80x80 is round, while 50x50 or
    // a square radio is rectangular.
    if (box.width == box.height && !is_radio(box) && box.width > 60)
        paint_round_cut_out(cr, box);
    else
        paint_rectangular_cut_out(cr, box, panel_width);
}

std::string upper(std::string text) {
    // Casting through unsigned char keeps std::toupper from receiving negative char values.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A push spot with a chrome rim filling the button's box, its window's title
// engraved below.
void paint_window_spot(cairo_t* cr, const WindowButton& button) {
    const double cx = button.x + button.width / 2.0;
    const double cy = button.y + button.height / 2.0;
    // The spot fits the smaller side of the button less 1 pixel, so a 30x24 button gets radius 11.
    const double r = std::min(button.width, button.height) / 2.0 - 1;
    for (int step = 4; step >= 1; --step) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
        cairo_arc(cr, cx + step * 0.7, cy + step, r, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.85, 0.86, 0.87);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.25, 0.25, 0.27);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    // The dome's highlight sits r/3 up and left of the centre, the same side the rim's gradient
    // lights.
    cairo_pattern_t* dome = cairo_pattern_create_radial(cx - r / 3, cy - r / 3, 1, cx, cy, r * 0.8);
    cairo_pattern_add_color_stop_rgb(dome, 0, 0.42, 0.44, 0.47);
    cairo_pattern_add_color_stop_rgb(dome, 1, 0.10, 0.10, 0.11);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * kPi);
    cairo_set_source(cr, dome);
    cairo_fill(cr);
    cairo_pattern_destroy(dome);
    // The title is drawn uppercased, 14 pixels below the button's box.
    engraved_text(cr, upper(button.label), cx, button.y + button.height + 14, 10);
}

void paint_corner_screws(cairo_t* cr, const BackgroundPlan& plan) {
    // Each screw sits 12 pixels in from its corner of the panel.
    for (const double x : {12.0, plan.width - 12.0})
        for (const double y : {12.0, plan.height - 12.0}) draw_screw(cr, x, y, 5);
}

}  // namespace

RgbImage paint_finished_background(const BackgroundPlan& plan) {
    Canvas canvas(plan.width, plan.height);
    cairo_t* cr = canvas.context();
    paint_face(cr, plan);
    if (const auto edge = glare_shield_edge(plan)) paint_glare_shield(cr, plan, *edge);
    paint_corner_screws(cr, plan);
    // Separate loops ensure every cut-out is painted before any knob, and every knob before any
    // label, so a neighbour's cut-out or shadow never covers them.
    for (const GaugeBox& box : plan.gauges) paint_cut_out(cr, box, plan.width);
    for (const GaugeBox& box : plan.gauges) paint_setting_knob(cr, box);
    for (const GaugeBox& box : plan.gauges) paint_gauge_label(cr, box);
    for (const WindowButton& button : plan.buttons) paint_window_spot(cr, button);
    // The quadrant is painted last, over everything else.
    paint_quadrant(cr, plan.levers);
    return canvas.flatten();
}

}  // namespace art
