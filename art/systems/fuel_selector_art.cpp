// The fuel selector handle: a broad red grip with a white stripe on a thin
// stem from a chrome hub, pointing at the middle of the area that selects its
// tank. The grip, the part that moves and that a pilot takes, lies inside
// that area; the hub, the same in every picture, stays between the areas.
#include <cmath>

#include "control_parts.h"
#include "engine_control_bitmaps.h"
#include "engine_controls_art.h"

namespace art::systems {
namespace {

using namespace ::systems::bitmap;

constexpr double kTurn = 6.283185307179586;
constexpr int kWidth = 240, kHeight = 229;
// The hub, between the three areas.
constexpr double kHubX = 120, kHubY = 118;
// Along the handle from the hub's centre: the stem, then the grip from
// kGripStart to its pointed tip; the areas begin about 50 pixels out.
constexpr double kHubRadius = 24, kStemHalfWidth = 4;
constexpr double kGripStart = 55, kTipLength = 108, kHalfWidth = 21;

// The handle along +x from the hub, before turning.
void handle_outline(cairo_t* cr) {
    cairo_move_to(cr, kTipLength, 0);
    cairo_line_to(cr, kTipLength - 14, -kHalfWidth);
    cairo_line_to(cr, kGripStart + 4, -kHalfWidth);
    cairo_line_to(cr, kGripStart, -kHalfWidth + 4);
    cairo_line_to(cr, kGripStart, -kStemHalfWidth);
    cairo_line_to(cr, kHubRadius - 2, -kStemHalfWidth);
    cairo_line_to(cr, kHubRadius - 2, kStemHalfWidth);
    cairo_line_to(cr, kGripStart, kStemHalfWidth);
    cairo_line_to(cr, kGripStart, kHalfWidth - 4);
    cairo_line_to(cr, kGripStart + 4, kHalfWidth);
    cairo_line_to(cr, kTipLength - 14, kHalfWidth);
    cairo_close_path(cr);
}

void paint_handle(cairo_t* cr, const Box& target) {
    const double angle = std::atan2(target.centre_y() - kHubY, target.centre_x() - kHubX);
    cairo_save(cr);
    cairo_translate(cr, kHubX, kHubY);
    cairo_rotate(cr, angle);
    // A soft shadow down and to the right of the handle.
    cairo_save(cr);
    cairo_rotate(cr, -angle);
    cairo_translate(cr, 2, 3);
    cairo_rotate(cr, angle);
    handle_outline(cr);
    cairo_set_source_rgba(cr, 0.05, 0.02, 0.02, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);

    handle_outline(cr);
    fill_shaded(cr, 0, -kHalfWidth, 0, kHalfWidth, {0.95, 0.20, 0.16}, {0.50, 0.04, 0.04});
    handle_outline(cr);
    cairo_set_line_width(cr, 1.5);
    cairo_set_source_rgb(cr, 0.35, 0.02, 0.02);
    cairo_stroke(cr);
    // The white stripe shows where the handle points.
    cairo_move_to(cr, kTipLength - 8, 0);
    cairo_line_to(cr, kGripStart + 6, 0);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.96, 0.96, 0.94);
    cairo_stroke(cr);
    cairo_restore(cr);
    draw_chrome_disc(cr, kHubX, kHubY, kHubRadius);
}

}  // namespace

std::vector<BitmapArt> fuel_selector_art(const GaugeSet& gauges) {
    const GaugeInfo& selector = gauge_named(gauges, "Fuel_Selector");
    // Image i points at area i: left, top, right.
    const Box left = child_area(selector, 0).box;
    const Box top = child_area(selector, 1).box;
    const Box right = child_area(selector, 2).box;
    return {
        {kFuelSelectorSurface, kWidth, kHeight, 8, [](cairo_t*) {}},
        {kFuelHandleLeft, kWidth, kHeight, 8, [left](cairo_t* cr) { paint_handle(cr, left); }},
        {kFuelHandleUp, kWidth, kHeight, 8, [top](cairo_t* cr) { paint_handle(cr, top); }},
        {kFuelHandleRight, kWidth, kHeight, 8, [right](cairo_t* cr) { paint_handle(cr, right); }},
    };
}

}  // namespace art::systems
