// The one place the viewer chooses the aircraft it flies, so that a model of
// the whole aircraft plugs in here and nowhere else.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft.h"

namespace view {

// The presets the viewer offers: "parked" (on the ground, engine off) for now.
std::vector<std::string> aircraft_presets();

// The aircraft for a preset. Throws std::invalid_argument naming the preset and
// the known ones when there is no such preset.
std::unique_ptr<host::Aircraft> make_aircraft(std::string_view preset);

}  // namespace view
