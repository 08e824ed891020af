#include "aircraft_factory.h"

#include <stdexcept>

namespace view {

std::vector<std::string> aircraft_presets() {
    return {"parked"};
}

std::unique_ptr<host::Aircraft> make_aircraft(std::string_view preset) {
    // The effect table stands in for a flying model: parked, engine off, every
    // variable at 0 until the gauges or the user move it.
    if (preset == "parked") return std::make_unique<host::EffectTableAircraft>();
    std::string known;
    for (const std::string& name : aircraft_presets()) known += (known.empty() ? "" : ", ") + name;
    throw std::invalid_argument("unknown aircraft preset '" + std::string(preset) +
                                "' (known: " + known + ")");
}

}  // namespace view
