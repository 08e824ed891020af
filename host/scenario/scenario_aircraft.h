// The scenario commands that fly the aircraft model (see scenario.h):
//
//   aircraft model [PRESET]       gives the host a ModelAircraft (parked when no
//                                 preset is named) and writes its starting state
//   aircraft pause on|off         stops or restarts the model's time
//   aircraft time-scale FACTOR    model seconds per host second (1/64 to 64)
//   aircraft show                 prints the model's state
//   controls ELEVATOR AILERONS RUDDER
//                                 the flight controls from now on, each -1 to 1
//   cockpit CONTROL SETTING       sets a cockpit control in the pilot's units
//                                 (controls.h): cockpit throttle 0.75,
//                                 cockpit com1 122.80, cockpit ignition BOTH
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "controls.h"

namespace host {

class Host;

// True when the words were one of these commands and it ran; throws
// std::runtime_error naming the problem when it cannot run.
bool run_aircraft_command(Host& host, const std::vector<std::string>& words, std::ostream& out);

// The control of that name; throws std::runtime_error naming the known ones.
controls::Control cockpit_control(const std::string& name);

}  // namespace host
