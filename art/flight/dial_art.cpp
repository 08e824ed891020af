/*
 * Draws the shared pieces of round instrument art with Cairo: bezel faces, ticks, centred labels,
 * coloured arc bands, graduations, numerals, hubs and white needles. Angles are in degrees
 * clockwise from twelve o'clock. polar turns an angle into a point, and cairo_radians turns it
 * into Cairo's arc angle. Scale pairs a needle record's value table with its pivot, so graduations
 * and numerals fall exactly where that needle will point. needle_drawing finds that record by the
 * bitmap it draws.
 */
#include "dial_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "print_log.h"

namespace art::flight {
namespace {

constexpr double kPi = std::numbers::pi;
// A pointer's tip reaches one pixel above and below its axis.
constexpr double kTipHalfWidth = 1;

// Cairo measures angles clockwise from three o'clock; the dials from twelve.
double cairo_radians(double degrees) {
    // Subtracting 90 moves the zero from three o'clock to twelve: 0 degrees gives -pi/2 and 90
    // degrees gives 0.
    return (degrees - 90.0) * kPi / 180.0;
}

}  // namespace

// Scans the elements in order and returns the first needle whose bitmap matches.
const gauge::Needle& needle_drawing(const GaugeInfo& gauge, std::uint32_t bitmap) {
    for (const ElementInfo& element : gauge.elements)
        if (element.kind == gauge::kNeedle && element.bitmap == bitmap)
            return *reinterpret_cast<const gauge::Needle*>(element.record);
    throw std::runtime_error(gauge.name + " has no needle drawing bitmap " +
                             std::to_string(bitmap));
}

// The pivot comes from the needle's common x and y, not its offset, so angles are measured about
// the point in gauge pixels.
Scale::Scale(const gauge::Needle& needle)
    : table_(records::needle_table_of(needle)),
      pivot_x_(needle.common.x),
      pivot_y_(needle.common.y) {}

Point polar(double cx, double cy, double radius, double degrees) {
    // Sine for x and minus cosine for y make the angle run clockwise on a y-down surface; 90
    // degrees gives (cx + radius, cy).
    const double a = degrees * kPi / 180.0;
    return {cx + radius * std::sin(a), cy - radius * std::cos(a)};
}

void draw_round_face(cairo_t* cr, double cx, double cy, double radius) {
    // The whole disc is filled with a gradient that is lighter at the top and darker below. The
    // black face then covers all but a 7-pixel ring.
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx, cy - radius, cx, cy + radius);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.42, 0.43, 0.44);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.12, 0.12, 0.13);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius - 7, 0, 2 * kPi);
    set_colour(cr, kFaceBlack);
    cairo_fill(cr);
}

void draw_tick(cairo_t* cr, double cx, double cy, double degrees, double inner, double outer,
               double width, Colour colour) {
    const Point from = polar(cx, cy, inner, degrees);
    const Point to = polar(cx, cy, outer, degrees);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    set_colour(cr, colour);
    cairo_stroke(cr);
}

void draw_label(cairo_t* cr, std::string_view text, Point at, double size, Colour colour,
                const char* family) {
    // cairo needs a null-terminated string, which a string_view does not promise.
    const std::string owned(text);
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, owned.c_str(), &extents);
    // Offsetting by half the ink extents and the bearing centres the inked glyphs on `at`, rather
    // than centring the text origin.
    cairo_move_to(cr, at.x - extents.width / 2 - extents.x_bearing,
                  at.y - extents.height / 2 - extents.y_bearing);
    set_colour(cr, colour);
    note_print(cr, owned);
    cairo_show_text(cr, owned.c_str());
}

void draw_arc_band(cairo_t* cr, double cx, double cy, double from_degrees, double to_degrees,
                   double inner, double outer, Colour colour) {
    cairo_new_path(cr);
    // The outer arc runs clockwise and the inner arc runs back, so closing the path encloses the
    // band.
    cairo_arc(cr, cx, cy, outer, cairo_radians(from_degrees), cairo_radians(to_degrees));
    cairo_arc_negative(cr, cx, cy, inner, cairo_radians(to_degrees), cairo_radians(from_degrees));
    cairo_close_path(cr);
    set_colour(cr, colour);
    cairo_fill(cr);
}

// Graduations every `minor` from `first` to `last`, long ones every `major`.
void draw_graduations(cairo_t* cr, const Scale& scale, double first, double last, double minor,
                      double major, const TickRadii& radii) {
    // Each value is computed from i so that no error accumulates. For VSI, (2000 - -2000) / 100
    // gives 40 steps, or 41 ticks with both ends.
    const int steps = static_cast<int>(std::lround((last - first) / minor));
    for (int i = 0; i <= steps; ++i) {
        const double value = first + i * minor;
        // The absolute value keeps negative values long: -1500 gives fmod 0, so its tick is major.
        const bool is_major = std::fmod(std::abs(value), major) < 1e-9;
        draw_tick(cr, scale.pivot_x(), scale.pivot_y(), scale.degrees(value),
                  is_major ? radii.major_inner : radii.minor_inner, radii.outer,
                  is_major ? 3.2 : 1.8);
    }
}

void draw_numeral(cairo_t* cr, const Scale& scale, double value, std::string_view text,
                  double radius, double size) {
    draw_label(cr, text, polar(scale.pivot_x(), scale.pivot_y(), radius, scale.degrees(value)),
               size);
}

void draw_hub(cairo_t* cr, const Scale& scale, double radius) {
    cairo_arc(cr, scale.pivot_x(), scale.pivot_y(), radius, 0, 6.2832);
    cairo_set_source_rgb(cr, 0.30, 0.30, 0.31);
    cairo_fill(cr);
}

double hub_reaching(double pivot_x, double tail_x) {
    // Half a pixel past the shaft's first column, so that the two meet.
    return std::max(kHubRadius, tail_x - pivot_x + 0.5);
}

void draw_needle(cairo_t* cr, double pivot_x, double pivot_y, double tail_x, double tip_x,
                 double width, double hub_radius) {
    const double half = width / 2;
    // The outline runs to the right edge of the tip's column and ends blunt,
    // so that column is lit along the pivot's row rather than thinned away.
    const double end = tip_x + 1;
    // For width 6, tail 29 and tip 136, end is 137 and the length is min(18, 36) = 18, so the
    // taper starts at 119.
    const double point_length = std::min(width * 3, (end - tail_x) / 3);
    cairo_move_to(cr, tail_x, pivot_y - half);
    cairo_line_to(cr, end - point_length, pivot_y - half);
    cairo_line_to(cr, end, pivot_y - kTipHalfWidth);
    cairo_line_to(cr, end, pivot_y + kTipHalfWidth);
    cairo_line_to(cr, end - point_length, pivot_y + half);
    cairo_line_to(cr, tail_x, pivot_y + half);
    cairo_close_path(cr);
    set_colour(cr, kWhite);
    cairo_fill(cr);
    // The hub is filled after the shaft so that it caps the shaft's tail.
    if (hub_radius > 0) {
        cairo_arc(cr, pivot_x, pivot_y, hub_radius, 0, 2 * kPi);
        cairo_set_source_rgb(cr, 0.55, 0.55, 0.56);
        cairo_fill(cr);
    }
}

}  // namespace art::flight
