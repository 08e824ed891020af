/*
 * Builds the named starting conditions by layering changes on a shared cockpit and state. parked
 * uses the shared setup with a cold engine, and running adds a warm engine and the electrics.
 * runway idles on the ground, and airborne sets level flight with the autopilot and the radio
 * clicks. find_preset dispatches by name to these builders and returns nothing for an unknown
 * name; preset_names lists the same four names and must stay in step with it. write_cockpit copies
 * a Cockpit into the host variables, converting BCD frequencies and the squawk on the way.
 */
#include "presets.h"

#include <cmath>

#include "controls.h"
#include "engine.h"
#include "ids.h"
#include "radio_units.h"
#include "units.h"

namespace aircraft {
namespace {

using namespace ids::token;

// The radios' own power switches and the transponder's mode knob are the
// gauges' state, set by clicking them: each radio's power switch once, the
// mode knob from OFF through STBY and ON to ALT.
const std::vector<GaugeClick> kRadiosOn = {
    {"Radios!RadioComNav1", 68, 150}, {"Radios!RadioComNav2", 68, 150},
    {"Radios!RadioAdf", 400, 80},     {"Radios!RadioDME", 325, 90},
    {"Radios!RadioTrans", 45, 40},    {"Radios!RadioTrans", 45, 40},
    {"Radios!RadioTrans", 45, 40},
};

Cockpit common_cockpit() {
    Cockpit c;
    c.propeller = 1;
    // Selector 1 is both tanks in the Cockpit encoding.
    c.fuel_selector = 1;
    c.left_tank = c.right_tank = 20;
    c.heading_marker = 90;
    c.com1 = kTowerFrequency;
    c.com2 = kCenterFrequency;
    c.squawk = kVfrSquawk;
    c.nav1 = c.nav2 = kVorFrequency;
    c.adf = kNdbFrequency;
    c.adf_extra = kNdbExtraDigits;
    c.vor1_course = c.vor2_course = 90;
    return c;
}

AircraftState common_state() {
    AircraftState s;
    s.heading = 90;
    // 18.5 hours in seconds is 66600, which is 18:30.
    s.time_of_day = 18.5 * 3600;
    return s;
}

Preset parked() {
    Preset p{"parked", common_state(), common_cockpit(), {}};
    // The oil starts at outside_air_celsius(0) converted to Fahrenheit, as a cold engine would.
    p.state.oil_temperature = fahrenheit_from_celsius(outside_air_celsius(0));
    p.state.battery_charge = 34;  // a little down from the last flight's start
    return p;
}

// Engine running and warm, all the electrics on.
Preset running(std::string name) {
    Preset p{std::move(name), common_state(), common_cockpit(), {}};
    Cockpit& c = p.cockpit;
    c.mixture = 1;
    // Ignition 3 is both and mixture 1 is full rich, as the Cockpit fields define them.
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
    // Fuel pressure is scaled from 5 at 2300 rpm down to the 600 rpm idle: 5 * 600 / 2300, about
    // 1.30.
    p.state.fuel_pressure = 5 * 600 / 2300.0;
    return p;
}

// In level flight: the throttle whose power settles at the airspeed (flight.h).
Preset airborne(std::string name, Point at, double altitude, double airspeed, double flaps) {
    // Cruise needs (110 - 30) / 110, about 0.727, of power; approach with a third of flaps needs
    // (90 - 30 + 4) / 110, about 0.582.
    const double power = (airspeed - 30 + 12 * flaps) / 110;
    // Power falls off as exp(-altitude / 30000), so the throttle is the power divided by that
    // factor: at 3000 ft, 0.727 / 0.905, about 0.80.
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
    // The autopilot holds the heading and the altitude; every radio is on,
    // the transponder reporting altitude.
    p.cockpit.autopilot = p.cockpit.heading_hold = p.cockpit.altitude_hold = true;
    // The altitude hold's target is the preset altitude, so the autopilot keeps the level it
    // starts at.
    p.cockpit.autopilot_altitude = altitude;
    // Only the airborne presets carry the clicks that switch the radios and the transponder on.
    p.clicks = kRadiosOn;
    return p;
}

}  // namespace

std::vector<std::string> preset_names() {
    return {"parked", "runway", "cruise", "approach"};
}

std::optional<Preset> find_preset(std::string_view name) {
    // Each call builds a fresh Preset; any name not listed here yields std::nullopt.
    if (name == "parked") return parked();
    if (name == "runway") return runway();
    if (name == "cruise") return airborne("cruise", {-10, 0}, 3000, 110, 0);
    if (name == "approach") return airborne("approach", {-8, 0}, 2000, 90, 1.0 / 3);
    return std::nullopt;
}

void write_cockpit(const Cockpit& c, host::HostVariables& v) {
    using namespace controls;
    // The autopilot switches are written as plain 1 or 0 numbers rather than through
    // controls::set.
    const auto flag = [&](std::uint32_t token, bool on) { v.set_number(token, on ? 1 : 0); };
    // The Cockpit holds frequencies in BCD, and host::megahertz_of converts them for the tokens.
    const auto bcd_frequency = [](std::uint32_t bcd) { return host::megahertz_of(bcd); };
    set(kThrottle, c.throttle, v);
    set(kMixture, c.mixture, v);
    set(kPropeller, c.propeller, v);
    set(kFlaps, c.flaps, v);
    v.set_number(kTrimPosition, c.trim);
    set(kIgnition, c.ignition, v);
    set(kFuelSelector, c.fuel_selector, v);
    v.set_number(kLeftMainTank, c.left_tank);
    v.set_number(kRightMainTank, c.right_tank);
    set(kBatteryMaster, c.battery, v);
    set(kAlternator, c.alternator, v);
    set(kAvionicsMaster, c.avionics, v);
    set(kFuelPump, c.fuel_pump, v);
    set(controls::kCarburettorHeat, c.carburettor_heat, v);
    set(kLandingLight, c.landing_light, v);
    set(kNavigationLights, c.navigation_lights, v);
    set(kStrobe, c.strobe, v);
    set(kBeacon, c.beacon, v);
    set(kPitotHeat, c.pitot_heat, v);
    set(kPanelLights, c.panel_lights, v);
    set(kAltimeterSetting, c.barometric_setting, v);
    set(kHeadingBug, c.heading_marker, v);
    set(kCom1, bcd_frequency(c.com1), v);
    set(kCom2, bcd_frequency(c.com2), v);
    set(kTransponder, host::code_of(c.squawk), v);
    set(kNav1, bcd_frequency(c.nav1), v);
    set(kNav2, bcd_frequency(c.nav2), v);
    // The ADF words go in unconverted, as the same whole values that navigation.cpp compares
    // against.
    v.set_whole(kAdfFrequency, c.adf);
    v.set_whole(kAdfExtraDigits, c.adf_extra);
    set(kVor1Course, c.vor1_course, v);
    set(kVor2Course, c.vor2_course, v);
    flag(kAutopilot, c.autopilot);
    flag(kApHeadingHold, c.heading_hold);
    flag(kApNavHold, c.nav_hold);
    flag(kApApproachHold, c.approach_hold);
    flag(kApAltitudeHold, c.altitude_hold);
    v.set_number(kApAltitude, c.autopilot_altitude);
    v.set_number(kApVerticalSpeed, c.autopilot_vertical_speed);
    // The navigation source is always written as 0.
    v.set_number(kNavigationSource, 0);
}

}  // namespace aircraft
