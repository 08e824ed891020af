/*
 * Paints pictures the round navigation instruments share. card_geometry places a course card in
 * both gauge and texture pixels from its sprite record. paint_compass_card draws in texture pixels
 * about the offset point, and card_ring_width turns the ring back into gauge pixels for face
 * painters. The remaining painters draw straight into the coordinates handed to them, so callers
 * translate first.
 */
#include "nav_instrument_parts.h"

#include <cmath>
#include <numbers>

namespace art::navclock {
namespace {

constexpr double kPi = std::numbers::pi;

// The card's ring, in texture pixels in from its rim.
constexpr double kRingWidth = 23;
constexpr double kLabelInset = 15.2, kLabelSize = 14;
constexpr double kLongTick = 8.7, kShortTick = 5;

}  // namespace

CardGeometry card_geometry(const ElementInfo& card, int window_width, int window_height) {
    const auto& sprite = *reinterpret_cast<const gauge::Sprite*>(card.record);
    CardGeometry g;
    g.window_x = card.x;
    g.window_y = card.y;
    g.window_width = window_width;
    g.window_height = window_height;
    g.centre_x = card.x + window_width / 2.0;
    g.centre_y = card.y + window_height / 2.0;
    // The texture turns about its offset point: the card is painted round it,
    // as large as the texture allows on its nearer sides.
    g.texture_centre = sprite.common.offset_x;
    // The radius reaches the texture's last pixel: an offset of 128 in the 256 texture gives 255 -
    // 128 = 127, which at a horizontal scale of 0.9 shows as about 114 gauge pixels.
    g.texture_radius = kCardTextureSize - g.texture_centre - 1;
    g.radius = g.texture_radius * sprite.texture_scale_x;
    return g;
}

double card_ring_width(const CardGeometry& card) {
    // Uses the same ratio as the radius, so 23 texture pixels at a scale of 0.9 give about 20.7.
    return kRingWidth * card.radius / card.texture_radius;
}

void paint_compass_card(cairo_t* cr, const CardGeometry& card) {
    const double c = card.texture_centre;
    const double r = card.texture_radius;
    // A dark ring carrying the graduations; the centre stays black, so the
    // face shows through it.
    cairo_arc(cr, c, c, r, 0, 2 * kPi);
    // The inner arc runs the other way, so cairo's default winding fill leaves the centre as a
    // hole.
    cairo_arc_negative(cr, c, c, r - kRingWidth, 2 * kPi, 0);
    set_colour(cr, {0.10, 0.10, 0.11});
    cairo_fill(cr);
    // Draws 72 ticks, each ending a pixel inside the rim; the tens ticks are longer and wider.
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const bool ten = degrees % 10 == 0;
        flight::draw_tick(cr, c, c, degrees, r - (ten ? kLongTick : kShortTick), r - 1,
                          ten ? 2.4 : 1.5);
    }
    static const char* const kLabels[] = {"N", "3",  "6",  "E", "12", "15",
                                          "S", "21", "24", "W", "30", "33"};
    for (int i = 0; i < 12; ++i) {
        // Each label is set at twelve and turned 30 degrees per step about the centre; save and
        // restore keep one rotation from carrying into the next.
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_rotate(cr, i * 30.0 * kPi / 180.0);
        flight::draw_label(cr, kLabels[i], {0, -(r - kLabelInset)}, kLabelSize);
        cairo_restore(cr);
    }
}

void paint_round_face(cairo_t* cr) {
    flight::draw_round_face(cr, kFaceSize / 2.0, kFaceSize / 2.0, kFaceSize / 2.0 - 1);
}

void paint_flag_window(cairo_t* cr, int width, int height) {
    // Square to the bitmap's edges: no pixel is left for the face to show through.
    cairo_rectangle(cr, 0, 0, width, height);
    set_colour(cr, {0.35, 0.35, 0.37});
    cairo_fill(cr);
    rounded_rectangle(cr, 2, 2, width - 4, height - 4, 2);
    set_colour(cr, kWindowDark);
    cairo_fill(cr);
}

void paint_striped_flag(cairo_t* cr, int width, int height) {
    cairo_rectangle(cr, 0, 0, width, height);
    set_colour(cr, {0.95, 0.95, 0.93});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    set_colour(cr, {0.86, 0.10, 0.08});
    const double stripe = 6;
    // Starting at -height lets stripes leaning height pixels right reach the bottom-left corner.
    // Each 12-pixel step leaves 6 red and 6 white, and the clip trims what runs past the edges.
    for (double x = -height; x < width + height; x += 2 * stripe) {
        cairo_move_to(cr, x, height);
        cairo_line_to(cr, x + stripe, height);
        cairo_line_to(cr, x + stripe + height, 0);
        cairo_line_to(cr, x + height, 0);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void fill_triangle(cairo_t* cr, double x, double y, double degrees, double length, double width,
                   Colour colour) {
    const flight::Point apex = flight::polar(x, y, length, degrees);
    const flight::Point left = flight::polar(x, y, width / 2, degrees - 90);
    const flight::Point right = flight::polar(x, y, width / 2, degrees + 90);
    cairo_move_to(cr, apex.x, apex.y);
    cairo_line_to(cr, left.x, left.y);
    cairo_line_to(cr, right.x, right.y);
    cairo_close_path(cr);
    set_colour(cr, colour);
    cairo_fill(cr);
}

}  // namespace art::navclock
