// Who paints the bitmaps of Ostrel2.
#include "module_art.h"
#include "systems/engine_controls_art.h"

namespace art {

std::vector<PainterUse> module_painters() {
    return {
        {{"Controls"}, systems::engine_levers_art},
        {{"Fuel_Selector"}, systems::fuel_selector_art},
        {{"Engine primer"}, systems::primer_art},
        {{"start"}, systems::ignition_key_art},
    };
}

}  // namespace art
