// Who paints the bitmaps of Ostrel0.
#include "flight/altimeter_art.h"
#include "flight/dials_art.h"
#include "flight/turn_gyro_art.h"
#include "module_art.h"

namespace art {

std::vector<PainterUse> module_painters() {
    return {
        {{"Vsi", "Asi", "Rpm"}, flight::dials_art},
        {{"Altimetro"}, flight::altimeter_art},
        {{"Turn"}, flight::turn_coordinator_art},
        {{"Gyro"}, flight::gyro_art},
    };
}

}  // namespace art
