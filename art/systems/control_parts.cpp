/*
 * Shared drawing helpers for the control pictures: a lookup of a gauge's top-level areas, a fill
 * of the current path with a two-colour linear shade, and chrome rods and discs built from
 * multi-stop and radial gradients. The disc stacks three concentric circles: two filled through
 * fill_shaded and a radial highlight on top.
 */
#include "control_parts.h"

#include <stdexcept>
#include <string>

namespace art::systems {

// Counts only areas with no parent, so index 1 gives the second top-level area and skips any
// nested areas in between.
const AreaInfo& child_area(const GaugeInfo& gauge, int index) {
    int seen = 0;
    for (const AreaInfo& area : gauge.areas)
        if (!area.parent && seen++ == index) return area;
    throw std::runtime_error(gauge.name + " has no child area " + std::to_string(index));
}

void fill_shaded(cairo_t* cr, double x0, double y0, double x1, double y1, Colour lit,
                 Colour shaded) {
    cairo_pattern_t* shade = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(shade, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, shaded.r, shaded.g, shaded.b);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

void draw_rod(cairo_t* cr, double x, double y0, double y1, double width) {
    // The gradient runs across the rod's width only, so the shading varies left to right and stays
    // the same down its length.
    cairo_pattern_t* chrome = cairo_pattern_create_linear(x - width / 2, 0, x + width / 2, 0);
    cairo_pattern_add_color_stop_rgb(chrome, 0.0, 0.45, 0.46, 0.48);
    cairo_pattern_add_color_stop_rgb(chrome, 0.3, 0.95, 0.95, 0.96);
    cairo_pattern_add_color_stop_rgb(chrome, 0.6, 0.62, 0.63, 0.65);
    cairo_pattern_add_color_stop_rgb(chrome, 1.0, 0.25, 0.25, 0.27);
    cairo_rectangle(cr, x - width / 2, y0, width, y1 - y0);
    cairo_set_source(cr, chrome);
    cairo_fill(cr);
    cairo_pattern_destroy(chrome);
}

void draw_chrome_disc(cairo_t* cr, double cx, double cy, double radius) {
    constexpr double kTurn = 6.283185307179586;
    cairo_arc(cr, cx, cy, radius, 0, kTurn);
    fill_shaded(cr, cx - radius, cy - radius, cx + radius, cy + radius, {0.96, 0.96, 0.97},
                {0.30, 0.30, 0.32});
    // This ring swaps the dark and bright ends of the rim's shade, so it reads as a recessed step.
    cairo_arc(cr, cx, cy, radius * 0.78, 0, kTurn);
    fill_shaded(cr, cx - radius, cy - radius, cx + radius, cy + radius, {0.40, 0.41, 0.43},
                {0.85, 0.85, 0.87});
    cairo_arc(cr, cx, cy, radius * 0.60, 0, kTurn);
    // The highlight's 1-pixel start circle sits a quarter radius up and left of centre and spreads
    // to the dish edge.
    cairo_pattern_t* dish = cairo_pattern_create_radial(cx - radius * 0.25, cy - radius * 0.25, 1,
                                                        cx, cy, radius * 0.60);
    cairo_pattern_add_color_stop_rgb(dish, 0, 0.98, 0.98, 0.99);
    cairo_pattern_add_color_stop_rgb(dish, 1, 0.55, 0.56, 0.58);
    cairo_set_source(cr, dish);
    cairo_fill(cr);
    cairo_pattern_destroy(dish);
}

}  // namespace art::systems
