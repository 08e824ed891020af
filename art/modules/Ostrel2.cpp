// Who paints the bitmaps of Ostrel2.
#include "module_art.h"
#include "systems/engines_art.h"
#include "systems/indicators_art.h"

namespace art {

std::vector<PainterUse> module_painters() {
    return {
        {{"EngineL", "EngineR"}, systems::engines_art},
        {{"Wiskey", "TempAir", "Flap", "trim"}, systems::indicators_art},
    };
}

}  // namespace art
