/*
 * Turns the pilot's command into the one the aircraft flies: when engaged, only bank and vertical
 * speed are replaced, from the lateral and vertical modes. The glideslope capture is the one thing
 * kept between calls, in the state's glideslope_captured.
 */
#include "autopilot.h"

#include <algorithm>
#include <cmath>

#include "navigation.h"
#include "units.h"

namespace aircraft {
namespace {

// Bank is 1.5 degrees per degree of heading error, held within 20: 10 degrees off asks 15 degrees
// of bank, 20 off asks 30 and gets 20.
double bank_for(double heading_wanted, double heading) {
    return std::clamp(1.5 * wrap180(heading_wanted - heading), -20.0, 20.0);
}

}  // namespace

double indicated_altitude(const AircraftState& s, const Cockpit& c) {
    // A setting of 30.12 inHg reads 200 ft above the true altitude.
    return s.altitude + (c.barometric_setting - 29.92) * 1000;
}

bool autopilot_engaged(const AircraftState& s, const Cockpit& c) {
    return c.autopilot && s.avionics_powered;
}

FlightCommand autopilot_command(AircraftState& s, const Cockpit& c, const FlightCommand& pilot) {
    if (!autopilot_engaged(s, c)) {
        // Disengaging drops the capture, so a re-engaged autopilot must find the needle near
        // centre again.
        s.glideslope_captured = false;
        return pilot;
    }
    FlightCommand command = pilot;

    const VorReading vor = read_vor(s, c.vor1_course, c.nav1, s.avionics_powered);
    if ((c.nav_hold || c.approach_hold) && vor.received) {
        const double intercept = std::clamp(10 * vor.deviation * 10, -30.0, 30.0);
        command.bank = bank_for(c.vor1_course + intercept, s.heading);
    } else if (c.heading_hold) {
        command.bank = bank_for(c.heading_marker, s.heading);
    } else {
        command.bank = 0;
    }

    const GlideslopeReading glideslope = read_glideslope(s, c.nav1, s.avionics_powered);
    // The capture is a latch: it is cleared here when APR or the signal is lost, set below only
    // near centre, and otherwise kept however far the needle later wanders.
    if (!c.approach_hold || !glideslope.received) s.glideslope_captured = false;
    if (c.approach_hold && glideslope.received && std::fabs(glideslope.deviation) < 0.3)
        s.glideslope_captured = true;

    const double limit =
        c.autopilot_vertical_speed != 0 ? std::fabs(c.autopilot_vertical_speed) : 700;
    if (s.glideslope_captured) {
        const double path = true_airspeed(s) * 101.3 * std::tan(radians(kGlidePathDegrees));
        command.vertical_speed = -path - 400 * glideslope.deviation;
    } else if (c.altitude_hold) {
        const double error = c.autopilot_altitude - indicated_altitude(s, c);
        // 200 ft below the setting asks 1000 ft/min, which a setting of 0 holds to 700; the
        // setting's sign is ignored for the limit.
        command.vertical_speed = std::clamp(5 * error, -limit, limit);
    } else {
        command.vertical_speed = c.autopilot_vertical_speed;
    }
    return command;
}

}  // namespace aircraft
