// Switch and Carbheat: the switch strip with its switches, and the carburettor
// heat knob. A module with root images of its own uses this painter with
// Roots::kLeftOut.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::systems {

std::vector<BitmapArt> switch_art(const GaugeSet& gauges);

}  // namespace art::systems
