// The knobs the panel paints under a dial whose knob area its own face leaves
// empty: the altimeter's setting knob and the course and card knobs of VOR 1,
// VOR 2 (on the tachometer combination) and the ADF sit at the lower
// left of their square, outside the round face, where the pilot clicks; the
// directional gyro's heading knob reaches past its bezel's right edge.
#pragma once

#include <cairo.h>

#include "panel_background.h"

namespace art {

// Paints the knob under `box` when its gauge has one the panel draws.
void paint_setting_knob(cairo_t* cr, const GaugeBox& box);

}  // namespace art
