#include "presets.h"

#include <cmath>

#include "engine.h"
#include "ids.h"
#include "units.h"

namespace aircraft {
namespace {

using namespace ids::token;

Cockpit common_cockpit() {
    Cockpit c;
    c.propeller = 1;
    c.fuel_selector = 1;
    c.left_tank = c.right_tank = 20;
    c.heading_marker = 90;
    c.nav1 = c.nav2 = kVorFrequency;
    c.adf = kNdbFrequency;
    c.adf_extra = kNdbExtraDigits;
    c.vor1_course = c.vor2_course = 90;
    return c;
}

AircraftState common_state() {
    AircraftState s;
    s.heading = 90;
    s.time_of_day = 18.5 * 3600;
    return s;
}

Preset parked() {
    Preset p{"parked", common_state(), common_cockpit()};
    p.state.oil_temperature = fahrenheit_from_celsius(outside_air_celsius(0));
    p.state.battery_charge = 34;  // a little down from the last flight's start
    return p;
}

// Engine running and warm, all the electrics on.
Preset running(std::string name) {
    Preset p{std::move(name), common_state(), common_cockpit()};
    Cockpit& c = p.cockpit;
    c.mixture = 1;
    c.ignition = 3;
    c.battery = c.alternator = c.avionics = true;
    c.beacon = c.navigation_lights = true;
    p.state.running = true;
    p.state.oil_temperature = 180;
    return p;
}

Preset runway() {
    Preset p = running("runway");
    p.state.rpm = 600;
    p.state.oil_pressure = 25;
    p.state.fuel_pressure = 5 * 600 / 2300.0;
    return p;
}

// In level flight: the throttle whose power settles at the airspeed (flight.h).
Preset airborne(std::string name, Point at, double altitude, double airspeed, double flaps) {
    const double power = (airspeed - 30 + 12 * flaps) / 110;
    const double throttle = power / std::exp(-altitude / 30000);
    Preset p = running(std::move(name));
    p.state.position = at;
    p.state.altitude = altitude;
    p.state.airspeed = airspeed;
    p.state.on_ground = false;
    p.state.rpm = 2300;
    p.state.oil_temperature = 200;
    p.state.oil_pressure = 60;
    p.state.fuel_pressure = 5;
    p.cockpit.throttle = throttle;
    p.cockpit.flaps = flaps;
    return p;
}

}  // namespace

std::vector<std::string> preset_names() {
    return {"parked", "runway", "cruise", "approach"};
}

std::optional<Preset> find_preset(std::string_view name) {
    if (name == "parked") return parked();
    if (name == "runway") return runway();
    if (name == "cruise") return airborne("cruise", {-10, 0}, 3000, 110, 0);
    if (name == "approach") return airborne("approach", {-8, 0}, 2000, 90, 1.0 / 3);
    return std::nullopt;
}

void write_cockpit(const Cockpit& c, host::HostVariables& v) {
    auto flag = [&](std::uint32_t token, bool on) { v.set_number(token, on ? 1 : 0); };
    v.set_number(kThrottleLever, c.throttle * kLeverTravel);
    v.set_number(kMixtureLever, c.mixture * kLeverTravel);
    v.set_number(kPropellerLever, c.propeller * kLeverTravel);
    v.set_number(kFlapPosition, std::round(c.flaps * kLeverTravel));
    v.set_number(kTrimPosition, c.trim);
    v.set_whole(kIgnitionSwitch, static_cast<std::uint32_t>(c.ignition));
    v.set_whole(kFuelTankSelector, static_cast<std::uint32_t>(c.fuel_selector));
    v.set_number(kLeftMainTank, c.left_tank);
    v.set_number(kRightMainTank, c.right_tank);
    flag(kBatteryMasterSwitch, c.battery);
    flag(kAlternatorSwitch, c.alternator);
    flag(kAvionicsMasterSwitch, c.avionics);
    flag(kFuelPumpSwitch, c.fuel_pump);
    flag(kCarburettorHeat, c.carburettor_heat);
    flag(kLandingLightSwitch, c.landing_light);
    flag(kNavigationLightsSwitch, c.navigation_lights);
    flag(kStrobeLightsSwitch, c.strobe);
    flag(kAntiCollisionLightSwitch, c.beacon);
    flag(kPitotHeatSwitch, c.pitot_heat);
    flag(kPanelLightsSwitch, c.panel_lights);
    v.set_number(kBarometricSetting, c.barometric_setting);
    v.set_number(kHeadingMarker, c.heading_marker);
    v.set_whole(kNav1Active, c.nav1);
    v.set_whole(kNav2Active, c.nav2);
    v.set_whole(kAdfFrequency, c.adf);
    v.set_whole(kAdfExtraDigits, c.adf_extra);
    v.set_number(kVor1CardRotation, c.vor1_course);
    v.set_number(kVor2CardRotation, c.vor2_course);
    flag(kAutopilot, c.autopilot);
    flag(kApHeadingHold, c.heading_hold);
    flag(kApNavHold, c.nav_hold);
    flag(kApApproachHold, c.approach_hold);
    flag(kApAltitudeHold, c.altitude_hold);
    v.set_number(kApAltitude, c.autopilot_altitude);
    v.set_number(kApVerticalSpeed, c.autopilot_vertical_speed);
    v.set_number(kNavigationSource, 0);
}

}  // namespace aircraft
