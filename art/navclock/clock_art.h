// The clock's dial and its three hands.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::navclock {

std::vector<BitmapArt> clock_art(const GaugeSet& gauges);

}  // namespace art::navclock
