// The flight: kinematic, not aerodynamic. The elevator asks for a vertical
// speed, the ailerons for a bank, the engine's power sets the speed the
// aircraft settles at; the turn follows from bank and speed.
//
//   vertical speed asked = 1500 ft/min * clamp(elevator + 2 * trim, -1, 1),
//     airborne at most 40 ft/min per knot above the stall speed (48 kt, 8 kt
//     less with full flaps) and sinking 100 ft/min per knot below it; reached
//     with a 1.5 s lag
//   airspeed: d(speed)/dt = 0.08 * (30 + 110 * power - 12 * flaps - speed)
//     - 0.004 * vertical speed (climbing costs speed, descending gives it);
//     on the ground 0.06 * (140 * (power - 0.2) / 0.8 - speed), the wheels'
//     friction holding it below a fifth of the power
//   bank asked = 45 degrees * ailerons, reached with a 1 s lag
//   turn rate = 1091 * tan(bank) / true airspeed (degrees a second, the
//     coordinated rate) + 3 degrees a second * rudder; the ball shows the
//     rudder's part: -rudder (a skid throws it to the outside of the yaw)
//   on the ground the rudder steers the nose wheel, 15 degrees a second at full
//     rudder from 15 knots up; the aircraft lifts off from 55 knots with the
//     elevator asking to climb and lands where the altitude meets the field
//   true airspeed = indicated * (1 + 0.02 per 1000 ft); no wind, so the ground
//     speed is the true airspeed along the heading.
#pragma once

#include "state.h"

namespace aircraft {

// What the pilot or the autopilot asks of the aircraft for this step.
struct FlightCommand {
    double vertical_speed = 0;  // feet per minute
    double bank = 0;            // degrees
    double rudder = 0;          // -1 to 1
};

FlightCommand pilot_command(const Cockpit& cockpit);

void step_flight(AircraftState& state, const FlightCommand& command, double power, double flaps,
                 double seconds);

double true_airspeed(const AircraftState& state);

inline constexpr double kLiftOffSpeed = 55;  // knots

}  // namespace aircraft
