// The engine tachometer's dial, shared by every module that carries a
// tachometer: Ostrel0's own, and the overlays of Ostrel1 and Ostrel3.
#pragma once

#include <cairo.h>

#include "dial_art.h"

namespace art::flight {

// A 302 x 302 dial in hundreds of revolutions per minute, 5 to 30 numbered
// where the needle's table points, a green arc, a red line, an hour counter
// below the pivot and black corners; the hub over the pivot is `hub` across
// its radius.
void paint_tachometer_dial(cairo_t* cr, const Scale& scale, double hub);

}  // namespace art::flight
