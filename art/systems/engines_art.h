// The engine instrument strips, their glass and their needle.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::systems {

std::vector<BitmapArt> engines_art(const GaugeSet& gauges);

}  // namespace art::systems
