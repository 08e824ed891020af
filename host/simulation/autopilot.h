// The autopilot: with its master on (token 103) and the avionics powered it
// takes the axes its modes hold from the pilot.
//
// Lateral: NAV or APR hold with VOR 1 received track the VOR 1 course,
//   heading = course + 10 * deviation in degrees (at most 30 degrees of
//   intercept); otherwise HDG holds the heading marker (token 107); with neither
//   the wings are held level. Bank asked = 1.5 * heading error, at most 20
//   degrees.
// Vertical: APR with the glideslope received flies it once captured (the
//   needle within 0.3 of centre): the descent of a 3 degree path at the ground
//   speed (101.3 ft/min per knot * tan 3 degrees) plus 400 ft/min per needle
//   width back to the path. Otherwise ALT holds the altitude setting (token
//   109, against the indicated altitude) at 5 ft/min per foot of error, no faster
//   than the vertical speed setting (token 120, 700 ft/min when it is 0);
//   without ALT the aircraft climbs or descends at the vertical speed setting.
// The rudder stays the pilot's.
#pragma once

#include "flight.h"
#include "state.h"

namespace aircraft {

// The command the aircraft flies: the pilot's, with the autopilot's axes
// taken over when it is engaged.
FlightCommand autopilot_command(AircraftState& state, const Cockpit& cockpit,
                                const FlightCommand& pilot);

bool autopilot_engaged(const AircraftState& state, const Cockpit& cockpit);

// The altimeter's reading: true altitude corrected by the barometric setting.
double indicated_altitude(const AircraftState& state, const Cockpit& cockpit);

}  // namespace aircraft
