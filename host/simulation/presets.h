// Named starting conditions of the model. Each sets the aircraft's state and
// the whole cockpit (levers, switches, radios tuned to the VOR/DME 113.90 and
// the NDB 379, both VOR courses and the heading marker on 090, altimeter 29.92,
// autopilot off, COM 1 on 122.80 and COM 2 on 127.35, the transponder code
// 1200, tanks 20 US gallons each), at 18:30:00 local time (dusk).
//
//   parked    on runway 09's threshold, heading 090, engine cold and off,
//             battery, alternator and avionics off, mixture cut-off, throttle
//             closed, propeller high, key off, selector on both tanks
//   runway    the same place, engine running at idle and warm, battery,
//             alternator, avionics, beacon and navigation lights on: open the
//             throttle and pull to take off
//   cruise    10 NM west of the field at 3000 ft, 110 kt, heading 090 toward
//             the NDB and the VOR, 2300 rpm, trimmed level; every radio on,
//             the transponder in ALT, the autopilot holding heading and
//             altitude
//   approach  8 NM west at 2000 ft, 90 kt, heading 090, one notch of flaps,
//             radios and autopilot as in cruise
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state.h"
#include "variables.h"

namespace aircraft {

// A click on a placed gauge (by its module!gauge name), at gauge pixels.
struct GaugeClick {
    std::string gauge;
    int x = 0, y = 0;
};

struct Preset {
    std::string name;
    AircraftState state;
    Cockpit cockpit;  // written into the host variables at the start
    // Clicks that set the gauges' own state (radio power, transponder mode),
    // for a host that has placed the gauges: the host variables do not hold it.
    std::vector<GaugeClick> clicks;
};

std::optional<Preset> find_preset(std::string_view name);
std::vector<std::string> preset_names();

// The cockpit's host variables as the preset has them.
void write_cockpit(const Cockpit& cockpit, host::HostVariables& variables);

}  // namespace aircraft
