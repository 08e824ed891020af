// The trim wheel's rolling edge.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::combo {

std::vector<BitmapArt> trim_wheel_art(const GaugeSet& gauges);

}  // namespace art::combo
