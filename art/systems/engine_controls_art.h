// The engine controls of Ostrel2: throttle and mixture, fuel selector, primer
// and ignition key.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::systems {

std::vector<BitmapArt> engine_levers_art(const GaugeSet& gauges);
std::vector<BitmapArt> fuel_selector_art(const GaugeSet& gauges);
std::vector<BitmapArt> primer_art(const GaugeSet& gauges);
std::vector<BitmapArt> ignition_key_art(const GaugeSet& gauges);

}  // namespace art::systems
