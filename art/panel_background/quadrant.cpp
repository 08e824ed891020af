#include "quadrant.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "drawing.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour kPlate = {0.12, 0.12, 0.13};
constexpr Colour kPlateEdge = {0.33, 0.33, 0.35};
constexpr Colour kSlot = {0.03, 0.03, 0.035};
constexpr Colour kLabel = {0.86, 0.86, 0.82};

struct LeverLook {
    const char* label;
    Colour knob;
    double rest;  // where the knob rests along the slot, 0 top to 1 bottom
};

// Throttle at idle, mixture full rich, propeller at high revolutions, flaps up.
LeverLook look_of(LeverKind kind) {
    switch (kind) {
        case LeverKind::kFlaps:
            return {"FLAPS", {0.90, 0.90, 0.87}, 0.0};
        case LeverKind::kThrottle:
            return {"THROTTLE", {0.16, 0.16, 0.17}, 1.0};
        case LeverKind::kMixture:
            return {"MIXTURE", {0.75, 0.08, 0.07}, 0.0};
        case LeverKind::kPropeller:
            return {"PROP", {0.12, 0.25, 0.62}, 0.0};
    }
    return {"", kPlate, 0};
}

void centred_text(cairo_t* cr, const std::string& text, double cx, double baseline, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    set_colour(cr, kLabel);
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, baseline);
    cairo_show_text(cr, text.c_str());
}

// A shaded knob filling (x, y, width, height): round for the engine levers,
// a flat tab for the flaps.
void paint_knob(cairo_t* cr, LeverKind kind, Colour colour, double cx, double cy, double size) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    if (kind == LeverKind::kFlaps)
        rounded_rectangle(cr, cx - size + 3, cy - size / 3 + 3, 2 * size, 2 * size / 3, 4);
    else
        cairo_arc(cr, cx + 3, cy + 3, size, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(cx - size / 3, cy - size / 3, 1, cx, cy, size * 1.2);
    cairo_pattern_add_color_stop_rgb(shade, 0, std::min(1.0, colour.r + 0.35),
                                     std::min(1.0, colour.g + 0.35),
                                     std::min(1.0, colour.b + 0.35));
    cairo_pattern_add_color_stop_rgb(shade, 1, colour.r * 0.6, colour.g * 0.6, colour.b * 0.6);
    if (kind == LeverKind::kFlaps)
        rounded_rectangle(cr, cx - size, cy - size / 3, 2 * size, 2 * size / 3, 4);
    else
        cairo_arc(cr, cx, cy, size, 0, 2 * kPi);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

void paint_lever(cairo_t* cr, const LeverArea& lever) {
    const LeverLook look = look_of(lever.kind);
    const double cx = lever.x + lever.width / 2.0;
    const double top = lever.y + 0.12 * lever.height;
    const double bottom = lever.y + 0.80 * lever.height;
    const double size = std::min(lever.width / 3.0, 22.0);

    // The slot, with the lever's travel marked beside it.
    rounded_rectangle(cr, cx - 4, top - 4, 8, bottom - top + 8, 4);
    set_colour(cr, kSlot);
    cairo_fill(cr);
    set_colour(cr, kPlateEdge);
    cairo_set_line_width(cr, 1);
    const int marks = lever.kind == LeverKind::kFlaps ? 4 : 5;
    for (int mark = 0; mark < marks; ++mark) {
        const double y = top + (bottom - top) * mark / (marks - 1);
        cairo_move_to(cr, cx + 9, y);
        cairo_line_to(cr, cx + 15, y);
    }
    cairo_stroke(cr);
    if (lever.kind == LeverKind::kFlaps) {
        const char* notches[] = {"UP", "10", "20", "FULL"};
        for (int mark = 0; mark < 4; ++mark)
            centred_text(cr, notches[mark], cx + 38, top + (bottom - top) * mark / 3 + 4, 9);
    }

    // The shaft from the slot to the knob, then the knob.
    const double knob_y = top + (bottom - top) * look.rest;
    paint_knob(cr, lever.kind, look.knob, cx, knob_y, size);
    centred_text(cr, look.label, cx, lever.y + lever.height - 0.06 * lever.height, 12);
}

}  // namespace

void paint_quadrant(cairo_t* cr, const std::vector<LeverArea>& levers) {
    if (levers.empty()) return;
    // One plate around every lever, a little larger than their areas.
    int left = levers.front().x, top = levers.front().y;
    int right = left + levers.front().width, bottom = top + levers.front().height;
    for (const LeverArea& lever : levers) {
        left = std::min(left, lever.x);
        top = std::min(top, lever.y);
        right = std::max(right, lever.x + lever.width);
        bottom = std::max(bottom, lever.y + lever.height);
    }
    constexpr double kMargin = 10;
    rounded_rectangle(cr, left - kMargin, top - kMargin, right - left + 2 * kMargin,
                      bottom - top + 2 * kMargin, 12);
    set_colour(cr, kPlate);
    cairo_fill_preserve(cr);
    set_colour(cr, kPlateEdge);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (const LeverArea& lever : levers) paint_lever(cr, lever);
}

}  // namespace art
