// Text printed on a dial as the artwork prints it: DejaVu Sans Bold, its ink
// centred on a point (or standing on a baseline), so a test knows where each
// caption's ink lies without reading it back from the pictures.
#pragma once

#include <cairo.h>

#include <string>

#include "element_look.h"

namespace panel_checks {

struct InkBox {
    double x0, y0, x1, y1;

    double height() const { return y1 - y0; }
    render::Box pixels() const;  // the whole pixels it touches
    // The distance between the boxes; 0 when they touch or overlap.
    double gap(const InkBox& other) const;
};

// The ink of `text` at `size` centred on (x, y).
InkBox centred_ink(const std::string& text, double x, double y, double size);
// The ink of `text` at `size` centred across x and standing on `baseline`.
InkBox ink_on_baseline(const std::string& text, double x, double baseline, double size);

// Paints `text` centred on (0, 0) through `cr`'s current transformation.
void paint_centred_text(cairo_t* cr, const std::string& text, double size);

}  // namespace panel_checks
