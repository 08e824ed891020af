// The tachometer face that a click shows over the panel: a black root, the
// dial and the needle. Paints every gauge it is given that carries the face,
// whatever its bitmap ids, so Ostrel3's combined VOR 2 and tachometer uses it
// too (with the VOR 2 face left to its own painter).
#pragma once

#include <vector>

#include "module_art.h"

namespace art::navclock {

std::vector<BitmapArt> tachometer_overlay_art(const GaugeSet& gauges);

}  // namespace art::navclock
