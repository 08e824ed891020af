// Who paints the bitmaps of Ostrel1.
#include "module_art.h"
#include "navclock/adf_indicator_art.h"
#include "navclock/clock_art.h"
#include "navclock/tachometer_art.h"
#include "navclock/vor_art.h"

namespace art {

// Rpm2 uses tachometer_overlay_art, which throws for any gauge it is handed that lacks an
// engine-speed needle right after an icon.
std::vector<PainterUse> module_painters() {
    return {
        {{"Clock"}, navclock::clock_art}, {{"Rpm2"}, navclock::tachometer_overlay_art},
        {{"Vor1"}, navclock::vor1_art},   {{"Adf"}, navclock::adf_indicator_art},
        {{"Vor2"}, navclock::vor2_art},
    };
}

}  // namespace art
