// Pieces the engine control pictures share: the declared areas a picture must
// fit, and shaded metal and plastic.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "declarations.h"
#include "drawing.h"
#include "module_art.h"

namespace art::systems {

// The child areas in list order; throws when `index` is beyond them.
const AreaInfo& child_area(const GaugeInfo& gauge, int index);

// A straight chrome rod from (x, y0) down to (x, y1), lit from the left.
void draw_rod(cairo_t* cr, double x, double y0, double y1, double width);
// A chrome disc: bright rim, darker dished centre, a highlight upper left.
void draw_chrome_disc(cairo_t* cr, double cx, double cy, double radius);
// Fills the current path with a linear shade across it, from `lit` at
// (x0, y0) to `shaded` at (x1, y1); the path is consumed.
void fill_shaded(cairo_t* cr, double x0, double y0, double x1, double y1, Colour lit,
                 Colour shaded);

}  // namespace art::systems
