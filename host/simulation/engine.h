// The engine: a four-cylinder piston engine with a constant-speed propeller.
//
// Starting: with the key at START (4) and the bus powered, the starter cranks
// at 250 rpm. The engine catches after one second of cranking when fuel reaches
// it (the selected tank holds fuel, the mixture is at least a fifth rich) and it
// is primed (a primer stroke since it last stopped) or still warm (oil at 100 F
// or more). It stops with the key OFF, the mixture at cut-off (below 5 %) or no
// fuel from the selector.
//
// Revolutions of a running engine approach, with a 0.7 s lag,
//   min(governor, power) where governor = 1900 + 800 * propeller and
//   power = (600 + 2100 * throttle * density) * mixture factor * magnetos
//           * carburettor heat + 1.5 * airspeed (knots),
//   density = exp(-altitude / 30000 ft), mixture factor = min(1, (m - 0.05) / 0.55),
//   one magneto alone 0.96, carburettor heat 0.97.
// Oil temperature approaches OAT + 60 F + 110 F * rpm / 2700 (running) or the
// outside air (stopped) with a 90 s lag; oil pressure 10 + 50 * rpm / 2300 psi
// (plus up to 6 psi while the oil is below 120 F), 0 when the engine does not
// turn, with a 0.5 s lag. Fuel pressure (dial units, 0 to 10): the engine pump
// gives 5 * rpm / 2300 (at most 6), the electric pump 4 when powered; none
// without fuel. Fuel flow: 2 + 9 * throttle * density US gallons per hour,
// drawn from the selected tank (both: half from each, all from the other when
// one is empty).
#pragma once

#include "state.h"

namespace aircraft {

void step_engine(AircraftState& state, Cockpit& cockpit, double seconds);

// The throttle's share of full power at this altitude, 0 to 1, zero when the
// engine does not run: what pulls the aircraft along.
double engine_power(const AircraftState& state, const Cockpit& cockpit);

double outside_air_celsius(double altitude);

}  // namespace aircraft
