// The ADF bearing indicator.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::navclock {

std::vector<BitmapArt> adf_indicator_art(const GaugeSet& gauges);

}  // namespace art::navclock
