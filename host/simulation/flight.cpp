/*
 * Moves the aircraft one step. pilot_command turns the controls into a FlightCommand, and
 * step_flight updates airspeed and vertical speed for the ground roll or for flight, then bank,
 * turn and heading. It then carries position and altitude along the heading and lands the aircraft
 * when it reaches the field elevation while not climbing.
 */
#include "flight.h"

#include <algorithm>
#include <cmath>

#include "units.h"

namespace aircraft {

FlightCommand pilot_command(const Cockpit& c) {
    // Trim counts double: elevator 0 with trim 0.25 gives pitch 0.5, asking 750 ft/min.
    const double pitch = std::clamp(c.controls.elevator + 2 * c.trim, -1.0, 1.0);
    return {1500 * pitch, 45 * c.controls.ailerons, c.controls.rudder};
}

double true_airspeed(const AircraftState& s) {
    return s.airspeed * (1 + 0.02 * std::max(s.altitude, 0.0) / 1000);
}

void step_flight(AircraftState& s, const FlightCommand& command, double power, double flaps,
                 double seconds) {
    const double stall = 48 - 8 * flaps;
    double vertical_speed = std::clamp(command.vertical_speed, -3000.0, 3000.0);
    if (s.on_ground) {
        const bool lift_off = s.airspeed >= kLiftOffSpeed && vertical_speed > 0;
        // Below a fifth of the power the wheels' friction holds it.
        const double rolling = std::max(0.0, power - 0.2) / 0.8;
        // Full power aims at 140 kt; at power 0.6, rolling is 0.5, aiming at 70 kt.
        s.airspeed += 0.06 * (140 * rolling - s.airspeed) * seconds;
        if (!lift_off) vertical_speed = 0;
        s.on_ground = !lift_off;
    } else {
        const double settle = 30 + 110 * power - 12 * flaps;
        s.airspeed += (0.08 * (settle - s.airspeed) - 0.004 * s.vertical_speed) * seconds;
        // Example, clean: at 58 kt the climb is capped at 400 ft/min; at 45 kt, below the 48 kt
        // stall, the next line makes it sink at 300 ft/min whatever is asked.
        vertical_speed = std::min(vertical_speed, 40 * (s.airspeed - stall));
        if (s.airspeed < stall) vertical_speed = -100 * (stall - s.airspeed);
    }
    s.airspeed = std::clamp(s.airspeed, 0.0, 250.0);
    s.vertical_speed = approach(s.vertical_speed, vertical_speed, 1.5, seconds);
    if (s.on_ground) s.vertical_speed = std::max(s.vertical_speed, 0.0);

    double yaw = 0;
    if (s.on_ground) {
        s.bank = 0;
        s.slip = 0;
        yaw = 15 * command.rudder * std::min(1.0, s.airspeed / 15);
    } else {
        s.bank = approach(s.bank, std::clamp(command.bank, -60.0, 60.0), 1.0, seconds);
        // The 40 kt floor keeps the rate finite at low speed; at 100 kt true and 30 degrees of
        // bank it gives about 6.3 degrees a second.
        const double coordinated =
            1091 * std::tan(radians(s.bank)) / std::max(true_airspeed(s), 40.0);
        yaw = coordinated + 3 * command.rudder;
        s.slip = -command.rudder;
    }
    s.turn_rate = yaw;
    s.heading = wrap360(s.heading + yaw * seconds);

    const double track = radians(s.heading);
    const double miles = true_airspeed(s) * seconds / 3600;
    s.position.x += miles * std::sin(track);
    s.position.y += miles * std::cos(track);
    s.altitude += s.vertical_speed / 60 * seconds;
    // Only a level or descending aircraft touches down, so a climb begun at field elevation does
    // not land again at once.
    if (!s.on_ground && s.altitude <= kFieldElevation && s.vertical_speed <= 0) {
        s.on_ground = true;  // touched down
        s.vertical_speed = 0;
        s.bank = 0;
        s.slip = 0;
    }
    s.altitude = std::max(s.altitude, kFieldElevation);
}

}  // namespace aircraft
