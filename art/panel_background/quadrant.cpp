#include "quadrant.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "drawing.h"
#include "gauge_surrounds.h"

namespace art {
namespace {

constexpr Colour kPlate = {0.12, 0.12, 0.13};
constexpr Colour kPlateEdge = {0.33, 0.33, 0.35};
constexpr Colour kSlot = {0.03, 0.03, 0.035};
constexpr Colour kLabel = {0.86, 0.86, 0.82};

// What is engraved at each end of a lever's slot and under it. The levers
// themselves are the host's: the panel draws no handle that could stand
// where the lever does not.
struct LeverLook {
    const char* label;
    const char* top_end;
    const char* bottom_end;
};

LeverLook look_of(LeverKind kind) {
    switch (kind) {
        case LeverKind::kFlaps:
            return {"FLAPS", "UP", "FULL"};
        case LeverKind::kThrottle:
            return {"THROTTLE", "FULL", "IDLE"};
        case LeverKind::kMixture:
            return {"MIXTURE", "RICH", "LEAN"};
        case LeverKind::kPropeller:
            return {"PROP", "HIGH", "LOW"};
    }
    return {"", "", ""};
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

// A lever's slot with its travel marked beside it, the ends named above and
// below it and the lever's name at the foot of its area, all clear of the
// slot where a handle rides.
void paint_lever(cairo_t* cr, const LeverArea& lever) {
    const LeverLook look = look_of(lever.kind);
    // The host draws the handle along the same travel (lever_layer.h).
    const render::LeverTravel travel = render::lever_travel(lever.area);
    const double cx = travel.x, top = travel.top, bottom = travel.bottom;

    lit_guide(cr, cx - 12, top - 12, 24, bottom - top + 24, 6);
    rounded_rectangle(cr, cx - 4, top - 4, 8, bottom - top + 8, 4);
    set_colour(cr, kSlot);
    cairo_fill(cr);
    set_colour(cr, kLabel);
    cairo_set_line_width(cr, 1.2);
    const int marks = lever.kind == LeverKind::kFlaps ? 4 : 5;
    for (int mark = 0; mark < marks; ++mark) {
        const double y = top + (bottom - top) * mark / (marks - 1);
        cairo_move_to(cr, cx + 16, y);
        cairo_line_to(cr, cx + 22, y);
    }
    cairo_stroke(cr);
    if (lever.kind == LeverKind::kFlaps) {
        const char* notches[] = {"10", "20"};
        for (int mark = 1; mark < 3; ++mark)
            centred_text(cr, notches[mark - 1], cx + 34, top + (bottom - top) * mark / 3 + 4, 9);
    }
    centred_text(cr, look.top_end, cx, top - 16, 10);
    centred_text(cr, look.bottom_end, cx, bottom + 24, 10);
    centred_text(cr, look.label, cx, bottom + 44, 12);
}

}  // namespace

void paint_quadrant(cairo_t* cr, const std::vector<LeverArea>& levers) {
    if (levers.empty()) return;
    // One plate around every lever, a little larger than their areas.
    render::AreaBox all = levers.front().area;
    for (const LeverArea& lever : levers) {
        all.x0 = std::min(all.x0, lever.area.x0);
        all.y0 = std::min(all.y0, lever.area.y0);
        all.x1 = std::max(all.x1, lever.area.x1);
        all.y1 = std::max(all.y1, lever.area.y1);
    }
    const double left = std::floor(all.x0), top = std::floor(all.y0);
    const double right = std::ceil(all.x1), bottom = std::ceil(all.y1);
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
