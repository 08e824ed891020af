/*
 * Turns a preset name into the aircraft the host flies: "table" gives an EffectTableAircraft,
 * names in aircraft::preset_names give a ModelAircraft, and anything else throws, listing every
 * accepted name. preset_clicks looks up the same names on its own and has nothing for "table".
 */
#include "aircraft_factory.h"

#include <algorithm>
#include <stdexcept>

#include "model_aircraft.h"
#include "presets.h"

namespace view {

std::vector<std::string> aircraft_presets() {
    std::vector<std::string> names = aircraft::preset_names();
    // "table" comes after the model presets, so every list of names ends with it.
    names.emplace_back(kEffectTable);
    return names;
}

std::unique_ptr<host::Aircraft> make_aircraft(std::string_view preset) {
    if (preset == kEffectTable) return std::make_unique<host::EffectTableAircraft>();
    const std::vector<std::string> models = aircraft::preset_names();
    if (std::find(models.begin(), models.end(), preset) != models.end())
        return std::make_unique<aircraft::ModelAircraft>(preset);
    std::string known;
    // Joins the names with ", " and no leading separator, giving "a, b, table".
    for (const std::string& name : aircraft_presets()) known += (known.empty() ? "" : ", ") + name;
    throw std::invalid_argument("unknown aircraft preset '" + std::string(preset) +
                                "' (known: " + known + ")");
}

}  // namespace view

namespace view {

// find_preset finds nothing for "table" or an unknown name, so both get no clicks.
std::vector<aircraft::GaugeClick> preset_clicks(std::string_view preset) {
    if (const std::optional<aircraft::Preset> found = aircraft::find_preset(preset))
        return found->clicks;
    return {};
}

}  // namespace view
