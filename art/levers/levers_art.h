// The pictures of Ostrel4: the lever drag areas, which draw nothing, and the
// module's own roots of the switch strip and the carburettor heat knob.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::levers {

// Flaps, Acelerador, Mescla, Paso: all-black roots over the panel's levers.
std::vector<BitmapArt> lever_areas_art(const GaugeSet& gauges);

// Switch and Carbheat roots: the strip with a plain field where the icons sit,
// and an opaque dark plate behind the knob.
std::vector<BitmapArt> switch_roots(const GaugeSet& gauges);

}  // namespace art::levers
