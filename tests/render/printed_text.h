// Text as the artwork prints it: DejaVu Sans Bold, its ink boxes and the gaps
// between them, and a text painted with its ink centred on a point.
#pragma once

#include <cairo.h>

#include <string>

#include "element_look.h"

namespace panel_checks {

struct InkBox {
    double x0, y0, x1, y1;

    render::Box pixels() const;  // the whole pixels it touches
    // The distance between the boxes; 0 when they touch or overlap.
    double gap(const InkBox& other) const;
};

// Paints `text` centred on (0, 0) through `cr`'s current transformation.
void paint_centred_text(cairo_t* cr, const std::string& text, double size);

}  // namespace panel_checks
