// The one place the viewer chooses the aircraft it flies, so that a model of
// the whole aircraft plugs in here and nowhere else.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft.h"
#include "presets.h"

namespace view {

// The aircraft model's presets (parked: on the ground, engine off, at dusk;
// runway, cruise, approach), and "table": no model, each key event's fixed
// effect on its variable and nothing moving by itself, for state files and
// checking one gauge at a time.
std::vector<std::string> aircraft_presets();
inline constexpr std::string_view kEffectTable = "table";

// The aircraft for a preset. Throws std::invalid_argument naming the preset and
// the known ones when there is no such preset.
std::unique_ptr<host::Aircraft> make_aircraft(std::string_view preset);

// The clicks that set the placed gauges' own state as the preset has it
// (radios switched on); none for "table".
std::vector<aircraft::GaugeClick> preset_clicks(std::string_view preset);

}  // namespace view
