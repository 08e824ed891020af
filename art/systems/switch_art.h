// Switch and Carbheat: the switch strip with its switches, and the carburettor
// heat knob. A module with root images of its own uses this painter with
// Roots::kLeftOut.
#pragma once

#include <cairo.h>

#include <vector>

#include "module_art.h"

namespace art::systems {

std::vector<BitmapArt> switch_art(const GaugeSet& gauges);

// What the strip shows between its light wheels: the master slot and the
// rockers with their legends, or a plain field for icons drawn over it alone.
enum class StripRow { kSwitches, kPlainField };

// The switch strip background (453 x 116) for the gauge `strip` declares.
void paint_strip(cairo_t* cr, const GaugeInfo& strip, StripRow row);

}  // namespace art::systems
