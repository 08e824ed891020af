// Writes what the flight, engine and electrical instruments show from the
// model's state, each in its token's unit: airspeed in knots, altitude (the
// altimeter's, corrected by its barometric setting) in feet, the vertical
// speed token in 1/0.769 ft/min, turn rate 182 per degree a second, the ball
// 64 per unit of slip, headings in degrees, rpm, oil temperature in degrees
// Rankine, oil and fuel pressure in pounds per square foot (fuel: 1440 per dial
// unit), tanks in US gallons, the outside air in 1/256 degree Celsius, the
// ammeter in amperes and the annunciators 1 (lit) or 0.
#pragma once

#include "state.h"
#include "variables.h"

namespace aircraft {

void write_instruments(const AircraftState& state, const Cockpit& cockpit,
                       host::HostVariables& variables);

}  // namespace aircraft
