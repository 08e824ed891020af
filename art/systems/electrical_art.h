// Amps, Warning, SWavionics and swnavlight, swgpsnav: the ammeter, the
// annunciator lamps and the small switches; and the window buttons, which
// draw nothing.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::systems {

std::vector<BitmapArt> ammeter_art(const GaugeSet& gauges);
std::vector<BitmapArt> warning_art(const GaugeSet& gauges);
std::vector<BitmapArt> toggle_switch_art(const GaugeSet& gauges);  // both toggle gauges
std::vector<BitmapArt> nav_source_art(const GaugeSet& gauges);
std::vector<BitmapArt> window_button_art(const GaugeSet& gauges);

}  // namespace art::systems
