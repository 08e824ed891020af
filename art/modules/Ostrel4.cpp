// Who paints the bitmaps of Ostrel4. The switch strip and the carburettor heat
// knob are the systems panel's pictures, all but their two roots.
#include "levers/levers_art.h"
#include "module_art.h"
#include "systems/switch_art.h"

namespace art {

std::vector<PainterUse> module_painters() {
    return {
        {{"Flaps", "Acelerador", "Mescla", "Paso"}, levers::lever_areas_art},
        {{"Switch", "Carbheat"}, systems::switch_art, Roots::kLeftOut},
        {{"Switch", "Carbheat"}, levers::switch_roots},
    };
}

}  // namespace art
