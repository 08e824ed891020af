/*
 * Paints the switch parts with cairo: centred bold text, two-position rocker paddles, ivory
 * thumbwheels and chrome toggle levers, each inside a Box the caller gives in the current user
 * coordinates. add_stop and fill_shaded turn one colour into a vertical gradient by scaling it,
 * and draw_rocker builds its frame and paddle halves from them before captioning the raised half
 * through draw_text. Each drawing function fills or strokes the path it builds and leaves the
 * context's source, line width and font as it last set them.
 */
#include "switch_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "print_log.h"

namespace art::systems {
namespace {

constexpr double kPi = std::numbers::pi;

// Each channel is scaled and capped at 1, so a scale above 1 brightens without overflowing: a red
// of 0.95 at 1.08 gives 1.026, kept as 1.0.
void add_stop(cairo_pattern_t* pattern, double at, Colour colour, double scale = 1.0) {
    cairo_pattern_add_color_stop_rgb(pattern, at, std::min(1.0, colour.r * scale),
                                     std::min(1.0, colour.g * scale),
                                     std::min(1.0, colour.b * scale));
}

// A vertical shading of `colour` from `top_scale` to `bottom_scale` over [y0, y1].
void fill_shaded(cairo_t* cr, double y0, double y1, Colour colour, double top_scale,
                 double bottom_scale) {
    // The gradient runs along x = 0 from y0 to y1, so the shade depends only on height; it fills
    // and clears whatever path is current.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, y0, 0, y1);
    add_stop(shade, 0, colour, top_scale);
    add_stop(shade, 1, colour, bottom_scale);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

}  // namespace

void draw_text(cairo_t* cr, std::string_view text, double cx, double cy, double size,
               Colour colour) {
    // cairo takes a NUL-terminated string, which a string_view need not be, so the text is copied
    // once and reused for measuring, noting and showing.
    const std::string owned(text);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, owned.c_str(), &extents);
    // Subtracting the bearings moves from the ink's top left to the text origin, centring the ink
    // on (cx, cy): ink 20 wide with x_bearing 1 at cx 50 puts the origin at 39 and the ink at 40
    // to 60.
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing,
                  cy - extents.height / 2 - extents.y_bearing);
    set_colour(cr, colour);
    note_print(cr, owned);
    cairo_show_text(cr, owned.c_str());
}

void draw_rocker(cairo_t* cr, const Box& box, bool on, Colour colour, std::string_view caption) {
    const double x = box.x, y = box.y, w = box.width, h = box.height;
    // The frame the paddle sits in.
    rounded_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1, 4);
    cairo_set_source_rgb(cr, 0.09, 0.09, 0.10);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.38, 0.38, 0.40);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // The paddle: the pressed half dark and short, the raised half lit from above.
    const double px = x + 4, pw = w - 8, top = y + 4, bottom = y + h - 4;
    const double middle = (top + bottom) / 2;
    // On presses the upper half and raises the lower: a box at y 0 and 66 high gives top 4, bottom
    // 62 and middle 33, so on means pressed 4 to 33 and raised 33 to 62.
    const double pressed_top = on ? top : middle, pressed_bottom = on ? middle : bottom;
    const double raised_top = on ? middle : top, raised_bottom = on ? bottom : middle;
    rounded_rectangle(cr, px + 1, pressed_top + 1, pw - 2, pressed_bottom - pressed_top - 1, 2);
    fill_shaded(cr, pressed_top, pressed_bottom, colour, 0.55, 0.70);
    rounded_rectangle(cr, px, raised_top, pw, raised_bottom - raised_top, 3);
    // The raised half is darkest (0.80) at the ridge and brightest (1.08) at its far end,
    // whichever way the paddle is turned.
    fill_shaded(cr, raised_top, raised_bottom, colour, on ? 0.80 : 1.08, on ? 1.08 : 0.80);
    // The ridge where the paddle turns.
    cairo_rectangle(cr, px, on ? middle : middle - 2, pw, 2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
    cairo_fill(cr);

    // Reddish paddles (r over 0.6, g under 0.3) take white lettering, all others near-black; the
    // size is w / 7 with a floor of 5, so 41 wide gives about 5.9.
    const Colour ink = colour.r > 0.6 && colour.g < 0.3 ? kWhite : Colour{0.15, 0.15, 0.16};
    draw_text(cr, caption, x + w / 2, (raised_top + raised_bottom) / 2, std::max(5.0, w / 7), ink);
}

void draw_thumbwheel(cairo_t* cr, const Box& box, bool on) {
    const double x = box.x, y = box.y, w = box.width, h = box.height;
    rounded_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1, 3);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.09);
    cairo_fill(cr);
    // The wheel's rim, shaded as a cylinder lit from above.
    const double wx = x + 5, ww = w - 10, wy = y + 3, wh = h - 6;
    rounded_rectangle(cr, wx, wy, ww, wh, ww / 2.5);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, wy, 0, wy + wh);
    const Colour ivory = {0.93, 0.89, 0.78};
    add_stop(shade, 0, ivory, 0.45);
    add_stop(shade, 0.35, ivory, 1.0);
    add_stop(shade, 0.65, ivory, 0.92);
    add_stop(shade, 1, ivory, 0.40);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // Knurling, closer together towards the edges as the rim turns away.
    cairo_set_line_width(cr, 0.8);
    // Lines sit at heights following cos(i·pi/16) for i 1 to 15, so their spacing shrinks towards
    // the top and bottom; all fifteen are stroked together below.
    for (int i = 1; i < 16; ++i) {
        const double angle = kPi * i / 16;
        const double ry = wy + wh / 2 - std::cos(angle) * wh / 2;
        cairo_move_to(cr, wx + 1, ry);
        cairo_line_to(cr, wx + ww - 1, ry);
    }
    cairo_set_source_rgba(cr, 0.35, 0.30, 0.22, 0.6);
    cairo_stroke(cr);
    // The index mark: a red bar, high when on.
    const double mark = wy + wh * (on ? 0.30 : 0.70);
    cairo_rectangle(cr, wx, mark - 1.5, ww, 3);
    cairo_set_source_rgb(cr, 0.80, 0.12, 0.10);
    cairo_fill(cr);
}

void draw_toggle_lever(cairo_t* cr, const Box& box, bool up) {
    const double cx = box.centre_x(), cy = box.centre_y();
    // The lever is designed on a 36-pixel square; a 37 by 36 box gives unit 1.
    const double unit = std::min(box.width, box.height) / 36.0;
    // The hexagonal nut round the bushing.
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        // The pi/6 offset puts vertices straight up and down, leaving flat sides left and right.
        const double angle = kPi / 3 * i + kPi / 6;
        const double r = 11 * unit;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
        else
            cairo_line_to(cr, cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    cairo_close_path(cr);
    cairo_pattern_t* nut =
        cairo_pattern_create_linear(cx - 11 * unit, cy - 11 * unit, cx + 11 * unit, cy + 11 * unit);
    cairo_pattern_add_color_stop_rgb(nut, 0, 0.85, 0.86, 0.88);
    cairo_pattern_add_color_stop_rgb(nut, 1, 0.30, 0.31, 0.33);
    cairo_set_source(cr, nut);
    cairo_fill(cr);
    cairo_pattern_destroy(nut);
    cairo_arc(cr, cx, cy, 6.5 * unit, 0, 2 * kPi);
    cairo_set_source_rgb(cr, 0.18, 0.18, 0.19);
    cairo_fill(cr);

    // The lever: a tapering chrome shaft to a round tip, foreshortened.
    const double direction = up ? -1 : 1;
    // Up sends the tip 14 units above the nut's centre, down 14 below it; the shaft narrows from
    // 6.4 units wide there to 4.4 at the tip.
    const double tip_y = cy + direction * 14 * unit;
    cairo_move_to(cr, cx - 3.2 * unit, cy);
    cairo_line_to(cr, cx - 2.2 * unit, tip_y);
    cairo_line_to(cr, cx + 2.2 * unit, tip_y);
    cairo_line_to(cr, cx + 3.2 * unit, cy);
    cairo_close_path(cr);
    cairo_pattern_t* shaft = cairo_pattern_create_linear(cx - 3.2 * unit, 0, cx + 3.2 * unit, 0);
    cairo_pattern_add_color_stop_rgb(shaft, 0, 0.45, 0.46, 0.48);
    cairo_pattern_add_color_stop_rgb(shaft, 0.4, 0.97, 0.97, 0.98);
    cairo_pattern_add_color_stop_rgb(shaft, 1, 0.40, 0.41, 0.43);
    cairo_set_source(cr, shaft);
    cairo_fill(cr);
    cairo_arc(cr, cx, tip_y, 4 * unit, 0, 2 * kPi);
    // The radial highlight starts up and left of the ball's centre, as if lit from the upper left.
    cairo_pattern_t* ball =
        cairo_pattern_create_radial(cx - 1.3 * unit, tip_y - 1.3 * unit, 0.5, cx, tip_y, 4 * unit);
    cairo_pattern_add_color_stop_rgb(ball, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(ball, 1, 0.45, 0.46, 0.48);
    cairo_set_source(cr, ball);
    cairo_fill(cr);
    cairo_pattern_destroy(ball);
    cairo_pattern_destroy(shaft);
}

}  // namespace art::systems
