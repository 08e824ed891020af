// The VOR indicators. vor2_art paints the VOR 2 parts of any gauge that hangs
// them under a face (Vor2, and the combination gauge of Ostrel3): the face the
// card hangs from, with the OBS knob when that face is the gauge's root and
// without it when it is not, then the card, its window, the TO/FROM images,
// the needle and the index. It paints nothing above that face, so another
// painter on the module's list paints the rest of such a gauge.
#pragma once

#include <vector>

#include "module_art.h"

namespace art::navclock {

std::vector<BitmapArt> vor1_art(const GaugeSet& gauges);
std::vector<BitmapArt> vor2_art(const GaugeSet& gauges);

}  // namespace art::navclock
