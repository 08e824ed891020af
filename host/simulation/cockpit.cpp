/*
 * Builds the Cockpit the model flies from the host variables. Controls in the controls table are
 * read through its setting and its rule for bad values. Trim, tanks and autopilot tokens are read
 * directly and bounded here. The pilot's flight controls are clamped by sane_controls.
 */
#include "cockpit.h"

#include <algorithm>
#include <cmath>

#include "controls.h"
#include "ids.h"
#include "radio_units.h"
#include "units.h"

namespace aircraft {
namespace {

using namespace ids::token;

// Used for the autopilot flags: any finite nonzero number is on, while NaN and infinities read
// off.
bool on(const host::HostVariables& v, std::uint32_t token) {
    const double value = v.number(token);
    return std::isfinite(value) && value != 0;
}

double setting(const host::HostVariables& v, controls::Control control) {
    return controls::setting(control, v);
}
// The setting is already 0 or 1 for switches, so any nonzero counts.
bool switched_on(const host::HostVariables& v, controls::Control control) {
    return controls::setting(control, v) != 0;
}
// When frequency_bcd gives no code for the setting, the radio reads 0.
std::uint32_t frequency_bcd(const host::HostVariables& v, controls::Control control) {
    return host::frequency_bcd(controls::setting(control, v)).value_or(0);
}

}  // namespace

// A control pushed beyond its stop (infinities included) rests on it.
host::FlightControls sane_controls(const host::FlightControls& controls) {
    // std::clamp would pass NaN through unchanged, so NaN is caught first and centred; clamp alone
    // puts the infinities on the stops.
    auto within_stops = [](double value) {
        return std::isnan(value) ? 0.0 : std::clamp(value, -1.0, 1.0);
    };
    return {within_stops(controls.elevator), within_stops(controls.ailerons),
            within_stops(controls.rudder)};
}

Cockpit read_cockpit(const host::HostVariables& v, const host::FlightControls& controls) {
    using namespace controls;
    Cockpit c;
    c.throttle = setting(v, kThrottle);
    c.mixture = setting(v, kMixture);
    c.propeller = setting(v, kPropeller);
    c.flaps = setting(v, kFlaps);
    // Trim and the tanks are not in the controls table, so they go through sane here with their
    // bounds: trim -0.5 to 0.5, each tank 0 to 1000.
    c.trim = sane(v.number(kTrimPosition), -0.5, 0.5, 0);
    c.ignition = static_cast<int>(setting(v, kIgnition));
    c.fuel_selector = static_cast<int>(setting(v, kFuelSelector));
    c.left_tank = sane(v.number(kLeftMainTank), 0, 1000, 0);
    c.right_tank = sane(v.number(kRightMainTank), 0, 1000, 0);
    c.battery = switched_on(v, kBatteryMaster);
    c.alternator = switched_on(v, kAlternator);
    c.avionics = switched_on(v, kAvionicsMaster);
    c.fuel_pump = switched_on(v, kFuelPump);
    c.carburettor_heat = switched_on(v, controls::kCarburettorHeat);
    c.landing_light = switched_on(v, kLandingLight);
    c.navigation_lights = switched_on(v, kNavigationLights);
    c.strobe = switched_on(v, kStrobe);
    c.beacon = switched_on(v, kBeacon);
    c.pitot_heat = switched_on(v, kPitotHeat);
    c.panel_lights = switched_on(v, kPanelLights);
    c.barometric_setting = setting(v, kAltimeterSetting);
    c.heading_marker = setting(v, kHeadingBug);
    c.com1 = frequency_bcd(v, kCom1);
    c.com2 = frequency_bcd(v, kCom2);
    // A squawk setting with no transponder code reads 0.
    c.squawk = host::transponder_bcd(setting(v, kTransponder)).value_or(0);
    c.nav1 = frequency_bcd(v, kNav1);
    c.nav2 = frequency_bcd(v, kNav2);
    // The ADF keeps the low 16 bits of each of its two whole-number tokens.
    c.adf = v.whole(kAdfFrequency) & 0xFFFF;
    c.adf_extra = v.whole(kAdfExtraDigits) & 0xFFFF;
    c.vor1_course = setting(v, kVor1Course);
    c.vor2_course = setting(v, kVor2Course);
    c.autopilot = on(v, kAutopilot);
    c.heading_hold = on(v, kApHeadingHold);
    c.nav_hold = on(v, kApNavHold);
    c.approach_hold = on(v, kApApproachHold);
    c.altitude_hold = on(v, kApAltitudeHold);
    // Autopilot altitude is held within -1000 to 99900 ft and vertical speed within 9900 ft/min
    // either way.
    c.autopilot_altitude = sane(v.number(kApAltitude), -1000, 99900, 0);
    c.autopilot_vertical_speed = sane(v.number(kApVerticalSpeed), -9900, 9900, 0);
    c.controls = sane_controls(controls);
    return c;
}

}  // namespace aircraft
