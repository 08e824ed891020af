#include "tachometer_dial_art.h"

#include <string>

namespace art::flight {
namespace {

constexpr double kFaceRadius = 150;
constexpr double kFaceCentre = 302 / 2.0;

}  // namespace

// Hundreds of revolutions per minute, 5 to 30 numbered, green arc, red line
// and an hour counter below the pivot.
void paint_tachometer_dial(cairo_t* cr, const Scale& scale, double hub) {
    const double cx = scale.pivot_x(), cy = scale.pivot_y();
    draw_round_face(cr, kFaceCentre, kFaceCentre, kFaceRadius);
    draw_arc_band(cr, cx, cy, scale.degrees(2100), scale.degrees(2700), 117, 128, kArcGreen);
    draw_tick(cr, cx, cy, scale.degrees(2700), 106, 130, 4, kArcRed);
    const TickRadii radii{128, 106, 117, 86};
    draw_graduations(cr, scale, 0, 3000, 100, 500, radii);
    for (int hundreds = 5; hundreds <= 30; hundreds += 5)
        draw_numeral(cr, scale, hundreds * 100.0, std::to_string(hundreds), radii.numerals, 22);
    draw_label(cr, "RPM", {cx, cy - 44}, 16);
    draw_label(cr, "X 100", {cx, cy - 26}, 11);

    // The hour counter: a painted drum window with its digits.
    const double width = 74, height = 22, top = cy + 34;
    cairo_rectangle(cr, cx - width / 2 - 3, top - 3, width + 6, height + 6);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.36);
    cairo_fill(cr);
    cairo_rectangle(cr, cx - width / 2, top, width, height);
    cairo_set_source_rgb(cr, 0.10, 0.10, 0.11);
    cairo_fill(cr);
    const char* digits = "01248";
    for (int i = 0; i < 5; ++i) {
        const double x = cx - width / 2 + width / 5 * (i + 0.5);
        if (i > 0) {
            draw_tick(cr, cx - width / 2 + width / 5 * i, top + height / 2, 0, -height / 2,
                      height / 2, 1, {0.35, 0.35, 0.36});
        }
        draw_label(cr, std::string(1, digits[i]), {x, top + height / 2}, 14,
                   i == 4 ? Colour{0.90, 0.20, 0.15} : kWhite);
    }
    // Above the counter, clear of the numerals round the lower half.
    draw_label(cr, "HOURS", {cx, top - 11}, 10);
    draw_hub(cr, scale, hub);
}

}  // namespace art::flight
