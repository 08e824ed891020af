/*
 * Geometry of printed text: ink boxes rounded out to the whole pixels they touch, the shortest
 * distance between two boxes, and a text set in DejaVu Sans Bold with its ink, not its pen point,
 * centred on the origin.
 */
#include "printed_text.h"

#include <algorithm>
#include <cmath>

namespace panel_checks {

// Floors the low corner and ceils the high one, so a box from 2.3 to 5.1 covers pixels 2 to 6.
render::Box InkBox::pixels() const {
    return {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
}

double InkBox::gap(const InkBox& other) const {
    // Per axis, the larger of the two separations, or 0 when the spans overlap: boxes 0..2 and
    // 5..9 give dx 3, and with dy 4 the gap is 5.
    const double dx = std::max({0.0, other.x0 - x1, x0 - other.x1});
    const double dy = std::max({0.0, other.y0 - y1, y0 - other.y1});
    return std::hypot(dx, dy);
}

void paint_centred_text(cairo_t* cr, const std::string& text, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Extents measure ink from the pen point, so stepping back half the ink size and the bearing
    // puts the ink's centre on (0, 0).
    cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
    cairo_show_text(cr, text.c_str());
}

}  // namespace panel_checks
