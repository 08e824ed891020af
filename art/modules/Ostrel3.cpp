// Who paints the bitmaps of Ostrel3. The combined VOR 2 and tachometer takes
// two painters: the tachometer face's paints its black root, dial and needle,
// the VOR 2 painter the face the card hangs from (without the OBS knob, as it
// is not the root) and the VOR 2 parts.
#include "combo/trim_wheel_art.h"
#include "module_art.h"
#include "navclock/tachometer_art.h"
#include "navclock/vor_art.h"

namespace art {

std::vector<PainterUse> module_painters() {
    return {
        {{"Vor2rpm"}, navclock::tachometer_overlay_art},
        {{"Vor2rpm"}, navclock::vor2_art},
        {{"TrimMove"}, combo::trim_wheel_art},
    };
}

}  // namespace art
