#include "panel_background.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>

#include "canvas.h"
#include "drawing.h"
#include "gauge_surrounds.h"
#include "quadrant.h"
#include "setting_knobs.h"

namespace art {
namespace {

constexpr Colour kFace = {0.19, 0.20, 0.21};
constexpr Colour kFaceLight = {0.24, 0.25, 0.26};
constexpr Colour kRecess = {0.07, 0.07, 0.08};
constexpr Colour kSpotRim = {0.55, 0.56, 0.58};
constexpr Colour kSpot = {0.13, 0.13, 0.14};
constexpr Colour kLabel = {0.86, 0.86, 0.82};

// A satin face, a little lighter at the top as under a glare shield.
void paint_face(cairo_t* cr, const BackgroundPlan& plan) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, plan.height);
    cairo_pattern_add_color_stop_rgb(gradient, 0, kFaceLight.r, kFaceLight.g, kFaceLight.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, kFace.r, kFace.g, kFace.b);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    // Screws in the corners hold the panel.
    for (const double x : {14.0, plan.width - 14.0})
        for (const double y : {14.0, plan.height - 14.0}) draw_screw(cr, x, y, 6);
}

// A cut-out the gauge sits in, a few pixels larger than the gauge, with a
// soft shadow below and to the right: round under a square gauge (a round
// instrument), rounded-rectangular under the others.
void recess_path(cairo_t* cr, const GaugeBox& box, double shift) {
    const double margin = 4;
    if (box.width == box.height) {
        cairo_arc(cr, box.x + box.width / 2.0 + shift, box.y + box.height / 2.0 + shift,
                  box.width / 2.0 + margin, 0, 6.2832);
    } else {
        rounded_rectangle(cr, box.x - margin + shift, box.y - margin + shift,
                          box.width + 2 * margin, box.height + 2 * margin, 8);
    }
}

void paint_recess(cairo_t* cr, const GaugeBox& box) {
    for (int step = 6; step >= 1; --step) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.07);
        recess_path(cr, box, step);
        cairo_fill(cr);
    }
    set_colour(cr, kRecess);
    recess_path(cr, box, 0);
    cairo_fill(cr);
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// A round push spot filling the button's box, its label below it.
void paint_button(cairo_t* cr, const WindowButton& button) {
    const double cx = button.x + button.width / 2.0;
    const double cy = button.y + button.height / 2.0;
    const double radius = std::min(button.width, button.height) / 2.0 - 2;
    cairo_arc(cr, cx + 2, cy + 2, radius + 2, 0, 6.2832);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, radius, 0, 6.2832);
    set_colour(cr, kSpotRim);
    cairo_fill(cr);
    cairo_pattern_t* dome =
        cairo_pattern_create_radial(cx - radius / 3, cy - radius / 3, 1, cx, cy, radius * 0.85);
    cairo_pattern_add_color_stop_rgb(dome, 0, 0.32, 0.33, 0.35);
    cairo_pattern_add_color_stop_rgb(dome, 1, kSpot.r, kSpot.g, kSpot.b);
    cairo_arc(cr, cx, cy, radius * 0.85, 0, 6.2832);
    cairo_set_source(cr, dome);
    cairo_fill(cr);
    cairo_pattern_destroy(dome);
    set_colour(cr, kLabel);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    const std::string label = upper(button.label);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, label.c_str(), &extents);
    cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing, button.y + button.height + 13);
    cairo_show_text(cr, label.c_str());
}

}  // namespace

RgbImage paint_background(const BackgroundPlan& plan) {
    Canvas canvas(plan.width, plan.height);
    cairo_t* cr = canvas.context();
    paint_face(cr, plan);
    // A control whose positions the pilot reads off the panel gets its
    // placard; every other gauge its recess.
    for (const GaugeBox& box : plan.gauges)
        if (!paint_position_placard(cr, box)) paint_recess(cr, box);
    for (const GaugeBox& box : plan.gauges) paint_setting_knob(cr, box);
    for (const WindowButton& button : plan.buttons) paint_button(cr, button);
    paint_quadrant(cr, plan.levers);
    return canvas.flatten();
}

}  // namespace art
