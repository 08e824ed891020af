// Who paints the bitmaps of Ostrel2.
#include "module_art.h"
#include "systems/electrical_art.h"
#include "systems/engine_controls_art.h"
#include "systems/engines_art.h"
#include "systems/indicators_art.h"
#include "systems/switch_art.h"

namespace art {

// Pairs each group of gauge names with the painter that draws their bitmaps.
std::vector<PainterUse> module_painters() {
    // Grouped names share a painter: the six Toggle gauges all use window_button_art, and Switch
    // with Carbheat use switch_art with no Roots given, unlike Ostrel4, which passes
    // Roots::kLeftOut and adds its own roots.
    return {
        {{"Controls"}, systems::engine_levers_art},
        {{"Fuel_Selector"}, systems::fuel_selector_art},
        {{"Engine primer"}, systems::primer_art},
        {{"start"}, systems::ignition_key_art},
        {{"Switch", "Carbheat"}, systems::switch_art},
        {{"Amps"}, systems::ammeter_art},
        {{"Warning"}, systems::warning_art},
        {{"SWavionics", "swnavlight"}, systems::toggle_switch_art},
        {{"swgpsnav"}, systems::nav_source_art},
        {{"Toggle20", "Toggle10", "Toggle75", "Toggle125", "Toggle200", "Toggle30"},
         systems::window_button_art},
        {{"EngineL", "EngineR"}, systems::engines_art},
        {{"Wiskey", "TempAir", "Flap", "trim"}, systems::indicators_art},
    };
}

}  // namespace art
