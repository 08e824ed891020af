// The VOR indicators. vor2_art paints the VOR 2 parts of any gauge that hangs
// them under a face (Vor2, and the combination gauge of Ostrel3, whose line
// says Roots::kLeftOut since its root is a picture of its own): the face with
// the OBS knob when the face is the gauge's root, without it when it is not.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::navclock {

std::vector<BitmapArt> vor1_art(const GaugeSet& gauges);
std::vector<BitmapArt> vor2_art(const GaugeSet& gauges);

}  // namespace art::navclock
