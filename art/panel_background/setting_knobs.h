// The knobs the panel paints under a dial whose knob area its own face leaves
// empty: the altimeter's setting knob and VOR 1's course knob sit at the lower
// left of their square, outside the round face, where the pilot clicks.
#pragma once

#include <cairo.h>

#include "panel_background.h"

namespace art {

// Paints the knob under `box` when its gauge has one the panel draws.
void paint_setting_knob(cairo_t* cr, const GaugeBox& box);

}  // namespace art
