// The compass card and its window, the air temperature dial and needle, and the
// flap and trim marks with their transparent surfaces.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::systems {

std::vector<BitmapArt> indicators_art(const GaugeSet& gauges);

}  // namespace art::systems
