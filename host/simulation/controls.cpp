/*
 * Holds the one table every control is looked up in, indexed by Control, and the per-codec rules
 * between its host variables and the pilot's units. setting and set both pass through
 * sane_setting, so a read and a write of a control follow the same rule. describe and
 * parse_setting turn settings into text and back. port_value, reported and reply_ports map
 * settings onto FlightGear's properties and back. The table is constexpr, and the only state built
 * later is reply_ports' list, made on its first call.
 */
#include "controls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "ids.h"
#include "numbers.h"
#include "radio_units.h"
#include "units.h"

namespace controls {
namespace {

namespace token = ids::token;
namespace event = ids::event;
using feed::FieldType;
using host::kTokenNone;

// A switch goes to FlightGear as a boolean and comes back in the given field.
constexpr Port switch_port(std::string_view property, feed::Field echo) {
    return {property, FieldType::kBool, Aspect::kSetting, echo};
}
// With the default echo the port is only written; reported never reads it back.
constexpr Port float_port(std::string_view property, feed::Field echo = feed::kFieldCount) {
    return {property, FieldType::kFloat, Aspect::kSetting, echo};
}

// clang-format off
constexpr std::array<ControlInfo, kControlCount> kTable = {{
    {"com1", Codec::kFrequency, token::kCom1Active, kTokenNone, {event::kCom1SetActive},
     {float_port("/instrumentation/comm[0]/frequencies/selected-mhz", feed::kCom1Mhz)}},
    {"com2", Codec::kFrequency, token::kCom2Active, kTokenNone, {event::kCom2SetActive},
     {float_port("/instrumentation/comm[1]/frequencies/selected-mhz", feed::kCom2Mhz)}},
    {"nav1", Codec::kFrequency, token::kNav1Active, kTokenNone, {event::kNav1SetActive},
     {float_port("/instrumentation/nav[0]/frequencies/selected-mhz", feed::kNav1Mhz)}},
    {"nav2", Codec::kFrequency, token::kNav2Active, kTokenNone, {event::kNav2SetActive},
     {float_port("/instrumentation/nav[1]/frequencies/selected-mhz", feed::kNav2Mhz)}},
    {"adf", Codec::kAdf, token::kAdfFrequency, token::kAdfExtraDigits,
     {event::kAdfHundreds, event::kAdfTens, event::kAdfUnits, event::kAdfTenths},
     {float_port("/instrumentation/adf/frequencies/selected-khz", feed::kAdfKhz)}},
    {"transponder", Codec::kSquawk, token::kTransponderCode, kTokenNone,
     {event::kTransponderDigit1, event::kTransponderDigit2, event::kTransponderDigit3,
      event::kTransponderDigit4},
     {Port{"/instrumentation/transponder/id-code", FieldType::kInt, Aspect::kSetting,
           feed::kTransponderCode}}},
    {"vor1-course", Codec::kCourse, token::kVor1CardRotation, kTokenNone,
     {event::kVor1CourseDown, event::kVor1CourseUp},
     {float_port("/instrumentation/nav[0]/radials/selected-deg", feed::kNav1CourseDeg)}},
    {"vor2-course", Codec::kCourse, token::kVor2CardRotation, kTokenNone,
     {event::kVor2CourseDown, event::kVor2CourseUp},
     {float_port("/instrumentation/nav[1]/radials/selected-deg", feed::kNav2CourseDeg)}},
    {"heading-bug", Codec::kCourse, token::kHeadingMarker, kTokenNone,
     {event::kHeadingMarkerDown, event::kHeadingMarkerUp},
     {float_port("/autopilot/settings/heading-bug-deg", feed::kHeadingBugDeg)}},
    {"altimeter", Codec::kAltimeter, token::kBarometricSetting, kTokenNone,
     {event::kBarometricDown, event::kBarometricUp},
     {float_port("/instrumentation/altimeter/setting-inhg", feed::kAltimeterSettingInhg)}},
    {"throttle", Codec::kLever, token::kThrottleLever, kTokenNone,
     {event::kThrottleSet, event::kThrottleIncrease, event::kThrottleDecrease},
     {float_port("/controls/engines/engine/throttle", feed::kThrottle),
      float_port("/controls/engines/current-engine/throttle")}},
    {"mixture", Codec::kLever, token::kMixtureLever, kTokenNone,
     {event::kMixtureSet, event::kMixtureRicher, event::kMixtureLeaner},
     {float_port("/controls/engines/engine/mixture", feed::kMixture),
      float_port("/controls/engines/current-engine/mixture")}},
    {"propeller", Codec::kLever, token::kPropellerLever, kTokenNone,
     {event::kPropellerIncrease, event::kPropellerDecrease},
     {float_port("/controls/engines/engine/propeller-pitch", feed::kPropeller)}},
    {"flaps", Codec::kLever, token::kFlapPosition, kTokenNone,
     {event::kFlapsRetract, event::kFlapsExtend},
     {float_port("/controls/flight/flaps", feed::kFlapsLever)}},
    {"ignition", Codec::kIgnition, token::kIgnitionSwitch, kTokenNone,
     {event::kIgnitionKeyBack, event::kIgnitionKeyForward},
     {Port{"/controls/engines/engine/magnetos", FieldType::kInt, Aspect::kMagnetos, feed::kMagnetos},
      Port{"/controls/engines/engine/starter", FieldType::kBool, Aspect::kStarter, feed::kStarter},
      Port{"/controls/switches/magnetos", FieldType::kInt, Aspect::kMagnetos},
      Port{"/controls/switches/starter", FieldType::kBool, Aspect::kStarter}}},
    {"battery", Codec::kSwitch, token::kBatteryMasterSwitch, kTokenNone,
     {event::kBatteryMasterToggle},
     {switch_port("/controls/switches/master-bat", feed::kMasterBattery)}},
    {"alternator", Codec::kSwitch, token::kAlternatorSwitch, kTokenNone,
     {event::kAlternatorToggle},
     {switch_port("/controls/switches/master-alt", feed::kMasterAlternator)}},
    {"avionics", Codec::kSwitch, token::kAvionicsMasterSwitch, kTokenNone,
     {event::kAvionicsMasterToggle},
     {switch_port("/controls/switches/master-avionics", feed::kMasterAvionics)}},
    {"fuel-pump", Codec::kSwitch, token::kFuelPumpSwitch, kTokenNone, {event::kFuelPumpToggle},
     {switch_port("/controls/engines/engine/fuel-pump", feed::kFuelPump)}},
    {"carburettor-heat", Codec::kSwitch, token::kCarburettorHeat, kTokenNone,
     {event::kCarburettorHeatToggle},
     {switch_port("/controls/anti-ice/engine/carb-heat", feed::kCarburettorHeat),
      switch_port("/controls/engines/current-engine/carb-heat", feed::kFieldCount)}},
    {"pitot-heat", Codec::kSwitch, token::kPitotHeatSwitch, kTokenNone, {event::kPitotHeatToggle},
     {switch_port("/controls/anti-ice/pitot-heat", feed::kPitotHeat)}},
    {"navigation-lights", Codec::kSwitch, token::kNavigationLightsSwitch, kTokenNone,
     {event::kNavigationLightsToggle},
     {switch_port("/controls/lighting/nav-lights", feed::kNavLights)}},
    {"beacon", Codec::kSwitch, token::kAntiCollisionLightSwitch, kTokenNone,
     {event::kAntiCollisionLightToggle},
     {switch_port("/controls/lighting/beacon", feed::kBeacon)}},
    {"strobe", Codec::kSwitch, token::kStrobeLightsSwitch, kTokenNone,
     {event::kStrobeLightsToggle},
     {switch_port("/controls/lighting/strobe", feed::kStrobe)}},
    {"landing-light", Codec::kSwitch, token::kLandingLightSwitch, kTokenNone,
     {event::kLandingLightToggle},
     {switch_port("/controls/lighting/landing-lights", feed::kLandingLights)}},
    {"panel-lights", Codec::kSwitch, token::kPanelLightsSwitch, kTokenNone,
     {event::kPanelLightsToggle},
     {float_port("/controls/lighting/instruments-norm", feed::kPanelLightsNorm)}},
    {"fuel-selector", Codec::kSelector, token::kFuelTankSelector, kTokenNone,
     {event::kFuelSelectorLeft, event::kFuelSelectorUp, event::kFuelSelectorRight},
     {Port{"/consumables/fuel/tank[0]/selected", FieldType::kBool, Aspect::kLeftTank,
           feed::kLeftTankSelected},
      Port{"/consumables/fuel/tank[1]/selected", FieldType::kBool, Aspect::kRightTank,
           feed::kRightTankSelected}}},
}};
// clang-format on

constexpr double kStandardPressure = 29.92;
// The altimeter window; NaN reads as kStandardPressure instead.
constexpr double kLowestSetting = 28.0, kHighestSetting = 31.0;
// 2 is no selector position, so it marks a selector that reads as no tank; set refuses it.
constexpr int kNoTank = 2;

// Exact comparison: callers truncate first, so 3.9 counts as right only after becoming 3.
bool selector_position(double value) {
    return value == 0 || value == 1 || value == 3;
}

// Frequency, ADF and squawk fall to the default and come back unchanged, since their BCD
// conversions make their own checks.
double sane_setting(Codec codec, double value) {
    switch (codec) {
        case Codec::kCourse:
            // Finite values wrap into [0, 360): -10 reads 350 and 725 reads 5.
            return std::isfinite(value) ? aircraft::wrap360(value) : 0;
        case Codec::kAltimeter:
            if (std::isnan(value)) return kStandardPressure;
            // +inf rests on 31.00, -inf on 28.00.
            return std::clamp(value, kLowestSetting, kHighestSetting);
        case Codec::kLever:
            return std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0);
        case Codec::kIgnition: {
            // 3.7 truncates to 3, BOTH; 5 or -1 read 0, off.
            const std::int32_t position = gauge::truncate_to_int32(value);
            return position >= 0 && position <= 4 ? position : 0;
        }
        case Codec::kSwitch:
            // 0.5 truncates to 0 and reads off; -2 reads on.
            return gauge::truncate_to_int32(value) != 0 ? 1 : 0;
        case Codec::kSelector: {
            // 3.9 reads 3, right; 2 and any other value read kNoTank.
            const double position = gauge::truncate_to_int32(value);
            return selector_position(position) ? position : kNoTank;
        }
        default:
            return value;
    }
}

}  // namespace

// at throws std::out_of_range for kControlCount or beyond. Entries sit in Control's order, which
// find and moved_by rely on when they turn an index back into a Control.
const ControlInfo& info(Control control) {
    return kTable.at(control);
}

// Exact, case-sensitive match against the scenario words; the first entry wins.
std::optional<Control> find(std::string_view name) {
    for (std::size_t at = 0; at < kControlCount; ++at)
        if (kTable[at].name == name) return static_cast<Control>(at);
    return std::nullopt;
}

std::optional<Control> moved_by(std::uint32_t event) {
    // 0 fills every unused event slot, so without this check it would match the first control with
    // a spare slot, com1.
    if (event == 0) return std::nullopt;
    for (std::size_t at = 0; at < kControlCount; ++at)
        for (std::uint32_t each : kTable[at].events)
            if (each == event) return static_cast<Control>(at);
    return std::nullopt;
}

double setting(Control control, const host::HostVariables& v) {
    const ControlInfo& c = info(control);
    switch (c.codec) {
        case Codec::kFrequency:
            // The active token's BCD digits are read as MHz.
            return host::megahertz_of(v.whole(c.token));
        case Codec::kAdf:
            return host::kilohertz_of({v.whole(c.token), v.whole(c.second_token)});
        case Codec::kSquawk:
            return host::code_of(v.whole(c.token));
        case Codec::kIgnition:
        case Codec::kSelector:
            // Whole-number variables: their low 32 bits, as the gauges read them.
            return sane_setting(c.codec, static_cast<std::int32_t>(v.whole(c.token)));
        case Codec::kLever:
            // Levers are stored as travel; dividing by kLeverTravel gives 0 to 1, and set
            // multiplies back.
            return sane_setting(c.codec, v.number(c.token) / aircraft::kLeverTravel);
        default:
            // Course, altimeter and switch: the stored number, made sane by its codec's rule.
            return sane_setting(c.codec, v.number(c.token));
    }
}

// Radio codecs write only when their BCD conversion accepts the value, so a refused setting leaves
// the old code. The other codecs always write a sane value and return true.
bool set(Control control, double value, host::HostVariables& v) {
    const ControlInfo& c = info(control);
    switch (c.codec) {
        case Codec::kFrequency: {
            const std::optional<std::uint32_t> bcd = host::frequency_bcd(value);
            if (!bcd) return false;
            v.set_whole(c.token, *bcd);
            return true;
        }
        case Codec::kAdf: {
            const std::optional<host::AdfDigits> adf = host::adf_bcd(value);
            if (!adf) return false;
            v.set_whole(c.token, adf->hundreds_tens_units);
            // Both ADF tokens are written together, or neither.
            v.set_whole(c.second_token, adf->thousands_tenths);
            return true;
        }
        case Codec::kSquawk: {
            const std::optional<std::uint32_t> bcd = host::transponder_bcd(value);
            if (!bcd) return false;
            v.set_whole(c.token, *bcd);
            return true;
        }
        case Codec::kSelector:
            // The check is on the truncated value and the write on the cast, so 1.5 writes 1. NaN,
            // infinities and 2 (no tank) are refused.
            if (!std::isfinite(value) || !selector_position(std::trunc(value))) return false;
            v.set_whole(c.token, static_cast<std::uint32_t>(value));
            return true;
        case Codec::kIgnition:
            // An ignition position outside 0 to 4 writes 0 (off) instead of failing.
            v.set_whole(c.token, static_cast<std::uint32_t>(sane_setting(c.codec, value)));
            return true;
        case Codec::kLever:
            // 1.7 is held to 1, then scaled to the lever's travel.
            v.set_number(c.token, sane_setting(c.codec, value) * aircraft::kLeverTravel);
            return true;
        default:
            v.set_number(c.token, sane_setting(c.codec, value));
            return true;
    }
}

// Discrete codecs compare exactly. Others are equal within 0.0005, so 0.7502 and 0.7498 match. Two
// NaNs count as the same, since NaN never equals itself.
bool same(Control control, double a, double b) {
    switch (info(control).codec) {
        case Codec::kIgnition:
        case Codec::kSwitch:
        case Codec::kSelector:
        case Codec::kSquawk:
            return a == b;
        default:
            return std::fabs(a - b) < 0.0005 || (std::isnan(a) && std::isnan(b));
    }
}

std::string describe(Control control, double value) {
    // Zero-filled, so a codec the switch does not name returns an empty string.
    std::array<char, 48> text{};
    switch (info(control).codec) {
        case Codec::kFrequency:
            // 122.8 gives "122.80 MHz".
            std::snprintf(text.data(), text.size(), "%.2f MHz", value);
            break;
        case Codec::kAdf:
            std::snprintf(text.data(), text.size(), "%.1f kHz", value);
            break;
        case Codec::kSquawk:
            // Padded to four digits: 7 gives "0007".
            std::snprintf(text.data(), text.size(), "%04d", gauge::truncate_to_int32(value));
            break;
        case Codec::kCourse:
            std::snprintf(text.data(), text.size(), "%.0f degrees", value);
            break;
        case Codec::kAltimeter:
            std::snprintf(text.data(), text.size(), "%.2f inHg", value);
            break;
        case Codec::kLever:
            std::snprintf(text.data(), text.size(), "%.3f", value);
            break;
        case Codec::kIgnition: {
            constexpr std::array<const char*, 5> kKey = {"OFF", "R", "L", "BOTH", "START"};
            // sane_setting keeps the index within 0 to 4, so at never throws; 7 reads OFF.
            return kKey.at(static_cast<std::size_t>(sane_setting(Codec::kIgnition, value)));
        }
        case Codec::kSwitch:
            return value != 0 ? "on" : "off";
        case Codec::kSelector:
            // Any value besides 0, 1 and 3, including kNoTank, reads "no tank".
            return value == 0 ? "LEFT" : value == 1 ? "BOTH" : value == 3 ? "RIGHT" : "no tank";
    }
    return text.data();
}

std::optional<double> parse_setting(Control control, std::string_view text) {
    struct Word {
        Codec codec;
        std::string_view word;
        double setting;
    };
    constexpr std::array<Word, 10> kWords = {{{Codec::kSwitch, "off", 0},
                                              {Codec::kSwitch, "on", 1},
                                              {Codec::kIgnition, "OFF", 0},
                                              {Codec::kIgnition, "R", 1},
                                              {Codec::kIgnition, "L", 2},
                                              {Codec::kIgnition, "BOTH", 3},
                                              {Codec::kIgnition, "START", 4},
                                              {Codec::kSelector, "LEFT", 0},
                                              {Codec::kSelector, "BOTH", 1},
                                              {Codec::kSelector, "RIGHT", 3}}};
    // Words are matched for this control's codec only: BOTH gives 3 for the ignition and 1 for the
    // selector. A word of another codec falls through to number parsing and fails.
    const Codec codec = info(control).codec;
    for (const Word& each : kWords)
        if (each.codec == codec && each.word == text) return each.setting;
    // Any of the units may follow any control's number, but only after something: "122.80 MHz"
    // leaves "122.80", while " MHz" alone stays whole and fails.
    for (std::string_view unit : {" MHz", " kHz", " degrees", " inHg"})
        if (text.size() > unit.size() && text.substr(text.size() - unit.size()) == unit)
            text.remove_suffix(unit.size());
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars must use the whole text, so a leading space, a plus sign or trailing words fail;
    // "inf" and "nan" parse but are then refused as not finite.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Gives "com1, com2, nav1, ..." in table order.
std::string control_names() {
    std::string names;
    for (const ControlInfo& each : kTable)
        names += (names.empty() ? "" : ", ") + std::string(each.name);
    return names;
}

// With the key at START (4), magnetos write 3 and the starter 1; at BOTH (3), the starter writes
// 0. Selector BOTH (1) sets both tank properties to 1, LEFT (0) only the left.
double port_value(const Port& port, double value) {
    switch (port.aspect) {
        case Aspect::kMagnetos:
            return value >= 4 ? 3 : value;
        case Aspect::kStarter:
            return value >= 4 ? 1 : 0;
        case Aspect::kLeftTank:
            return value == 0 || value == 1 ? 1 : 0;
        case Aspect::kRightTank:
            return value == 3 || value == 1 ? 1 : 0;
        case Aspect::kSetting:
            break;
    }
    return value;
}

std::optional<double> reported(Control control, std::span<const double, feed::kFieldCount> f) {
    const ControlInfo& c = info(control);
    // Takes the first port of the aspect that has an echo field; write-only ports are skipped, and
    // an aspect with none reads 0.
    const auto field = [&](Aspect aspect) {
        for (const Port& port : c.ports)
            if (port.aspect == aspect && port.echo != feed::kFieldCount) return f[port.echo];
        return 0.0;
    };
    switch (c.codec) {
        case Codec::kIgnition:
            // A starter reported on reads as START whatever the magnetos say; otherwise the
            // magnetos go through the ignition rule.
            return field(Aspect::kStarter) != 0 ? 4
                                                : sane_setting(c.codec, field(Aspect::kMagnetos));
        case Codec::kSelector: {
            const bool left = field(Aspect::kLeftTank) != 0, right = field(Aspect::kRightTank) != 0;
            // With neither tank selected there is no setting, rather than kNoTank.
            if (!left && !right) return std::nullopt;
            return left && right ? 1 : left ? 0 : 3;
        }
        case Codec::kSwitch:
            // FlightGear's switches are booleans, the panel lights a dimmer.
            return field(Aspect::kSetting) > 0 ? 1 : 0;
        default:
            return field(Aspect::kSetting);
    }
}

std::span<const ReplyPort> reply_ports() {
    // Built once, on the first call, in table order and then each control's port order. Empty
    // properties are the unfilled slots of a ports array. The pointers lead into kTable, which
    // lasts for the whole program, so the returned span stays valid.
    static const std::vector<ReplyPort> ports = [] {
        std::vector<ReplyPort> all;
        for (std::size_t at = 0; at < kControlCount; ++at)
            for (const Port& port : kTable[at].ports)
                if (!port.property.empty()) all.push_back({static_cast<Control>(at), &port});
        return all;
    }();
    return ports;
}

}  // namespace controls
