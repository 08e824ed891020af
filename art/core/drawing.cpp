/*
 * Cairo helpers for the artwork the painters share. Each builds a path, fills or strokes it with a
 * flat colour or a gradient, and destroys any pattern it created. None saves or restores the
 * context, so source, line width, font and path state change across calls, and a caller must set
 * its own before drawing. draw_caption is the one helper here that records its text in the print
 * log.
 */
#include "drawing.h"

#include <cmath>
#include <numbers>
#include <string>

#include "print_log.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

double radians(double degrees) {
    return degrees * kPi / 180.0;
}

// Shades a disc whose highlight sits up and left of centre, 0.25 brighter per channel there. It
// then strokes `ridges` radial marks over the outer 14% of the radius in half the base colour, and
// a rim at 0.4 of it. With ridges 0, as for screws, only the rim is stroked.
void knurled_disc(cairo_t* cr, double cx, double cy, double radius, int ridges, Colour base) {
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(cx - radius / 3, cy - radius / 3, radius / 8, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(shade, 0, base.r + 0.25, base.g + 0.25, base.b + 0.25);
    cairo_pattern_add_color_stop_rgb(shade, 1, base.r, base.g, base.b);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);

    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgb(cr, base.r * 0.5, base.g * 0.5, base.b * 0.5);
    for (int i = 0; i < ridges; ++i) {
        // Example: 36 ridges put one mark every 10 degrees, each running from 0.86 to 1.0 of the
        // radius.
        const double a = 2 * kPi * i / ridges;
        cairo_move_to(cr, cx + std::cos(a) * radius * 0.86, cy + std::sin(a) * radius * 0.86);
        cairo_line_to(cr, cx + std::cos(a) * radius, cy + std::sin(a) * radius);
    }
    // The move_to calls start separate segments of one path, so a single stroke draws every ridge.
    cairo_stroke(cr);
    // The stroke cleared the path, so the rim arc starts fresh with no line joining it to the last
    // ridge.
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_set_source_rgb(cr, base.r * 0.4, base.g * 0.4, base.b * 0.4);
    cairo_stroke(cr);
}

}  // namespace

void set_colour(cairo_t* cr, Colour colour) {
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
}

void rounded_rectangle(cairo_t* cr, double x, double y, double width, double height,
                       double radius) {
    // A new sub-path keeps the first arc from being joined by a line to any earlier current point,
    // so several rounded rectangles can share one path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// An outer plate is shaded light at the top to dark at the bottom, then an inner plate inset 3
// pixels with a radius 2 smaller is filled panel grey and outlined. Example: 200x100 with radius
// 10 gives a 194x94 inner plate at (3, 3) with radius 8.
void draw_bezel(cairo_t* cr, int width, int height, double corner_radius) {
    rounded_rectangle(cr, 0, 0, width, height, corner_radius);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.30, 0.31, 0.32);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.14, 0.15, 0.16);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);

    rounded_rectangle(cr, 3, 3, width - 6, height - 6, corner_radius - 2);
    set_colour(cr, kPanelGrey);
    // Preserving the path lets the outline below stroke the same inner plate.
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgb(cr, 0.40, 0.41, 0.42);
    cairo_stroke(cr);
}

void draw_screw(cairo_t* cr, double cx, double cy, double radius) {
    knurled_disc(cr, cx, cy, radius, 0, {0.45, 0.46, 0.47});
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
    cairo_move_to(cr, cx - radius * 0.7, cy - radius * 0.3);
    cairo_line_to(cr, cx + radius * 0.7, cy + radius * 0.3);
    cairo_stroke(cr);
}

void draw_display_window(cairo_t* cr, const Box& box) {
    // The frame reaches 4 pixels past the box on every side, shaded dark at the top to light at
    // the bottom. The window fill then covers all of it but that 4-pixel ring.
    rounded_rectangle(cr, box.x - 4, box.y - 4, box.width + 8, box.height + 8, 4);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(0, box.y - 4, 0, box.bottom() + 4);
    cairo_pattern_add_color_stop_rgb(bevel, 0, 0.08, 0.08, 0.09);
    cairo_pattern_add_color_stop_rgb(bevel, 1, 0.45, 0.46, 0.47);
    cairo_set_source(cr, bevel);
    cairo_fill(cr);
    cairo_pattern_destroy(bevel);
    // Pixel-aligned so the whole box is the same opaque near-black.
    cairo_rectangle(cr, box.x, box.y, box.width, box.height);
    set_colour(cr, kDisplayBlack);
    cairo_fill(cr);
}

void draw_caption(cairo_t* cr, std::string_view text, double cx, double y, double size) {
    // Cairo takes null-terminated strings, which a string_view need not provide.
    const std::string owned(text);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, owned.c_str(), &extents);
    // Subtracting x_bearing centres the ink, not the advance. Example: cx 100, ink width 40 and
    // x_bearing 2 put the pen at 78, so the ink spans 80 to 120.
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, y);
    set_colour(cr, kWhite);
    // The print must be noted while the current point is still at the pen position, before
    // show_text moves it past the text.
    note_print(cr, owned);
    cairo_show_text(cr, owned.c_str());
}

void draw_transfer_button(cairo_t* cr, const Box& box) {
    // Inset by 1 pixel so the 1-pixel outline stays inside the box.
    rounded_rectangle(cr, box.x + 1, box.y + 1, box.width - 2, box.height - 2, 4);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, box.y, 0, box.bottom());
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.36, 0.37, 0.38);
    cairo_pattern_add_color_stop_rgb(shade, 1, 0.17, 0.17, 0.18);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_set_source_rgb(cr, 0.55, 0.56, 0.57);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    const double cy = box.centre_y();
    const double left = box.x + box.width * 0.2;
    const double right = box.x + box.width * 0.8;
    const double head = box.height * 0.22;
    set_colour(cr, kWhite);
    cairo_set_line_width(cr, 2.0);
    // The shaft stops one head length short of each tip so the arrowheads cover its ends. Example:
    // a 40x30 box at x 0 gives tips at 8 and 32, head 6.6, and a shaft from 14.6 to 25.4.
    cairo_move_to(cr, left + head, cy);
    cairo_line_to(cr, right - head, cy);
    cairo_stroke(cr);
    for (double tip : {left, right}) {
        // The left head's base lies to its right and the right head's base to its left, so both
        // heads point outward, each head long and 1.6 heads tall.
        const double back = tip == left ? head : -head;
        cairo_move_to(cr, tip, cy);
        cairo_line_to(cr, tip + back, cy - head * 0.8);
        cairo_line_to(cr, tip + back, cy + head * 0.8);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void draw_concentric_knob(cairo_t* cr, double cx, double cy, double outer_radius,
                          double inner_radius) {
    // Shadow, then the outer knob, then the inner one on top.
    cairo_arc(cr, cx + 2, cy + 3, outer_radius, 0, 2 * kPi);
    // The shadow is offset (2, 3) at 60% opacity and drawn first, so the knobs cover all of it
    // except its lower right edge.
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.6);
    cairo_fill(cr);
    knurled_disc(cr, cx, cy, outer_radius, 36, {0.16, 0.16, 0.17});
    knurled_disc(cr, cx, cy, inner_radius, 20, {0.22, 0.22, 0.23});
    // The axis cap spans 35% of the inner radius.
    cairo_arc(cr, cx, cy, inner_radius * 0.35, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.40, 0.40, 0.41);
    cairo_fill(cr);
}

void draw_pointer_knob(cairo_t* cr, double cx, double cy, double radius, double degrees) {
    cairo_arc(cr, cx + 1.5, cy + 2.5, radius, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.6);
    cairo_fill(cr);
    knurled_disc(cr, cx, cy, radius, 28, {0.17, 0.17, 0.18});
    // Cairo measures angles from the positive x axis, clockwise because y grows downward;
    // subtracting 90 makes 0 point up and 90 point right.
    const double a = radians(degrees - 90);
    set_colour(cr, kWhite);
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx + std::cos(a) * radius * 0.25, cy + std::sin(a) * radius * 0.25);
    cairo_line_to(cr, cx + std::cos(a) * radius * 0.8, cy + std::sin(a) * radius * 0.8);
    cairo_stroke(cr);
    // Puts back cairo's default butt cap so the caller's later strokes keep square-cut ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

}  // namespace art
