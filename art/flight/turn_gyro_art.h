// The turn coordinator and the directional gyro.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::flight {

std::vector<BitmapArt> turn_coordinator_art(const GaugeSet& gauges);
std::vector<BitmapArt> gyro_art(const GaugeSet& gauges);

}  // namespace art::flight
