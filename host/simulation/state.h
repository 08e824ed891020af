// What the model remembers between steps (AircraftState) and what the pilot
// has set in the cockpit, read afresh from the host variables at every advance
// and every key event (Cockpit). The cockpit's levers, switches and knobs live in the host
// variables, where the gauges' key events put them; the model only reads them.
#pragma once

#include <cstdint>

#include "aircraft.h"
#include "world.h"

namespace aircraft {

struct AircraftState {
    // Flight.
    Point position;
    double altitude = 0;        // feet above sea level (true altitude)
    double airspeed = 0;        // indicated, knots
    double vertical_speed = 0;  // feet per minute
    double heading = 90;        // degrees, 0 to 360
    double bank = 0;            // degrees, right wing down positive
    double turn_rate = 0;       // degrees per second, right positive
    double slip = 0;            // the ball, -1 (left) to 1 (right)
    bool on_ground = true;
    double gyro_offset = 0;  // the directional gyro's card minus the heading

    // Engine.
    bool running = false;
    double rpm = 0;
    double cranking_seconds = 0;
    int primer_strokes = 0;       // since the engine last stopped
    double oil_temperature = 59;  // degrees Fahrenheit
    double oil_pressure = 0;      // pounds per square inch
    double fuel_pressure = 0;     // the dial's units, 0 to 10
    double fuel_flow = 0;         // US gallons per hour

    // Electrics.
    double battery_charge = 35;  // ampere-hours
    bool bus_powered = false;
    bool avionics_powered = false;
    bool alternator_online = false;
    double alternator_current = 0;  // amperes

    // Autopilot.
    bool glideslope_captured = false;

    // Host time of day, seconds since midnight.
    double time_of_day = 18.5 * 3600;
};

// The cockpit as the host variables hold it, each value made sane.
struct Cockpit {
    double throttle = 0;    // 0 to 1
    double mixture = 0;     // 0 (cut-off) to 1 (rich)
    double propeller = 1;   // 0 (low revolutions) to 1 (high)
    double flaps = 0;       // 0 (up) to 1 (full)
    double trim = 0;        // the trim position token, -0.5 to 0.5, nose up positive
    int ignition = 0;       // 0 off, 1 right, 2 left, 3 both, 4 start
    int fuel_selector = 1;  // 0 left, 1 both, 3 right; any other is off
    double left_tank = 0;   // US gallons
    double right_tank = 0;
    bool battery = false, alternator = false, avionics = false, fuel_pump = false;
    bool carburettor_heat = false, landing_light = false, navigation_lights = false;
    bool strobe = false, beacon = false, pitot_heat = false, panel_lights = false;
    double barometric_setting = 29.92;  // inches of mercury
    double heading_marker = 0;
    std::uint32_t com1 = 0, com2 = 0;  // active frequencies, BCD
    std::uint32_t nav1 = 0, nav2 = 0;
    std::uint32_t squawk = 0;  // the transponder's code, BCD
    std::uint32_t adf = 0, adf_extra = 0;
    double vor1_course = 0, vor2_course = 0;
    bool autopilot = false, heading_hold = false, nav_hold = false, approach_hold = false;
    bool altitude_hold = false;
    double autopilot_altitude = 0;        // feet
    double autopilot_vertical_speed = 0;  // feet per minute
    host::FlightControls controls;        // each -1 to 1
};

}  // namespace aircraft
