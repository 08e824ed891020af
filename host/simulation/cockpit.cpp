#include "cockpit.h"

#include <algorithm>
#include <cmath>

#include "ids.h"
#include "units.h"

namespace aircraft {
namespace {

using namespace ids::token;

double lever(const host::HostVariables& v, std::uint32_t token) {
    return sane(v.number(token), 0, kLeverTravel, 0) / kLeverTravel;
}

bool on(const host::HostVariables& v, std::uint32_t token) {
    const double value = v.number(token);
    return std::isfinite(value) && value != 0;
}

double angle(const host::HostVariables& v, std::uint32_t token) {
    const double value = v.number(token);
    return std::isfinite(value) ? wrap360(value) : 0;
}

// A switch position from 0 to `last`; any other value is position 0.
int position(const host::HostVariables& v, std::uint32_t token, std::uint32_t last) {
    const std::uint32_t value = v.whole(token);
    return value <= last ? static_cast<int>(value) : 0;
}

}  // namespace

// A control pushed beyond its stop (infinities included) rests on it.
host::FlightControls sane_controls(const host::FlightControls& controls) {
    auto within_stops = [](double value) {
        return std::isnan(value) ? 0.0 : std::clamp(value, -1.0, 1.0);
    };
    return {within_stops(controls.elevator), within_stops(controls.ailerons),
            within_stops(controls.rudder)};
}

Cockpit read_cockpit(const host::HostVariables& v, const host::FlightControls& controls) {
    Cockpit c;
    c.throttle = lever(v, kThrottleLever);
    c.mixture = lever(v, kMixtureLever);
    c.propeller = lever(v, kPropellerLever);
    c.flaps = lever(v, kFlapPosition);
    c.trim = sane(v.number(kTrimPosition), -0.5, 0.5, 0);
    c.ignition = position(v, kIgnitionSwitch, 4);
    const std::uint32_t selector = v.whole(kFuelTankSelector);
    c.fuel_selector = selector <= 3 ? static_cast<int>(selector) : 2;  // 2: no tank
    c.left_tank = sane(v.number(kLeftMainTank), 0, 1000, 0);
    c.right_tank = sane(v.number(kRightMainTank), 0, 1000, 0);
    c.battery = on(v, kBatteryMasterSwitch);
    c.alternator = on(v, kAlternatorSwitch);
    c.avionics = on(v, kAvionicsMasterSwitch);
    c.fuel_pump = on(v, kFuelPumpSwitch);
    c.carburettor_heat = on(v, kCarburettorHeat);
    c.landing_light = on(v, kLandingLightSwitch);
    c.navigation_lights = on(v, kNavigationLightsSwitch);
    c.strobe = on(v, kStrobeLightsSwitch);
    c.beacon = on(v, kAntiCollisionLightSwitch);
    c.pitot_heat = on(v, kPitotHeatSwitch);
    c.panel_lights = on(v, kPanelLightsSwitch);
    // An altimeter set outside its window's range reads as standard pressure.
    const double setting = v.number(kBarometricSetting);
    c.barometric_setting =
        std::isfinite(setting) && setting >= 28 && setting <= 31 ? setting : 29.92;
    c.heading_marker = angle(v, kHeadingMarker);
    c.nav1 = v.whole(kNav1Active) & 0xFFFF;
    c.nav2 = v.whole(kNav2Active) & 0xFFFF;
    c.adf = v.whole(kAdfFrequency) & 0xFFFF;
    c.adf_extra = v.whole(kAdfExtraDigits) & 0xFFFF;
    c.vor1_course = angle(v, kVor1CardRotation);
    c.vor2_course = angle(v, kVor2CardRotation);
    c.autopilot = on(v, kAutopilot);
    c.heading_hold = on(v, kApHeadingHold);
    c.nav_hold = on(v, kApNavHold);
    c.approach_hold = on(v, kApApproachHold);
    c.altitude_hold = on(v, kApAltitudeHold);
    c.autopilot_altitude = sane(v.number(kApAltitude), -1000, 99900, 0);
    c.autopilot_vertical_speed = sane(v.number(kApVerticalSpeed), -9900, 9900, 0);
    c.controls = sane_controls(controls);
    return c;
}

}  // namespace aircraft
