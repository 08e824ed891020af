// The fields FlightGear sends the panel, in the order its generic protocol
// sends them (flightgear/ostrel.xml declares the same list): each with the chunk
// name, the FlightGear property and its type. The live feed converts them into
// the tokens the gauges read; the controls among them are read through the
// table of controls (controls.h), which also names the properties the panel
// sets in return.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace feed {

// The kinds of value a field carries. Each FEED_FIELDS entry names one of these by its bare name
// in its last column, and FEED_FIELD_INFO prefixes it with FieldType::, so an entry naming
// anything else fails to compile. Nothing in this header reads a value; the type only labels the
// field for the code that converts it.
enum class FieldType { kFloat, kInt, kBool };

// X(ENUM, CHUNK NAME, PROPERTY, TYPE)
#define FEED_FIELDS(X)                                                                             \
    X(kAirspeedKt, "airspeed-kt", "/instrumentation/airspeed-indicator/indicated-speed-kt",        \
      kFloat)                                                                                      \
    X(kAltitudeFt, "altitude-ft", "/instrumentation/altimeter/indicated-altitude-ft", kFloat)      \
    X(kAltimeterSettingInhg, "altimeter-setting-inhg", "/instrumentation/altimeter/setting-inhg",  \
      kFloat)                                                                                      \
    X(kVerticalSpeedFpm, "vertical-speed-fpm",                                                     \
      "/instrumentation/vertical-speed-indicator/indicated-speed-fpm", kFloat)                     \
    X(kGyroHeadingDeg, "gyro-heading-deg",                                                         \
      "/instrumentation/heading-indicator/indicated-heading-deg", kFloat)                          \
    X(kHeadingBugDeg, "heading-bug-deg", "/autopilot/settings/heading-bug-deg", kFloat)            \
    X(kMagneticHeadingDeg, "magnetic-heading-deg", "/orientation/heading-magnetic-deg", kFloat)    \
    X(kTurnRate, "turn-rate", "/instrumentation/turn-indicator/indicated-turn-rate", kFloat)       \
    X(kSlipSkid, "slip-skid", "/instrumentation/slip-skid-ball/indicated-slip-skid", kFloat)       \
    X(kEngineRpm, "engine-rpm", "/engines/engine/rpm", kFloat)                                     \
    X(kOilTemperatureDegf, "oil-temperature-degf", "/engines/engine/oil-temperature-degf", kFloat) \
    X(kOilPressurePsi, "oil-pressure-psi", "/engines/engine/oil-pressure-psi", kFloat)             \
    X(kFuelPressurePsi, "fuel-pressure-psi", "/engines/engine/fuel-px-psi", kFloat)                \
    X(kLeftTankGal, "left-tank-gal", "/consumables/fuel/tank[0]/level-gal_us", kFloat)             \
    X(kRightTankGal, "right-tank-gal", "/consumables/fuel/tank[1]/level-gal_us", kFloat)           \
    X(kLeftTankSelected, "left-tank-selected", "/consumables/fuel/tank[0]/selected", kBool)        \
    X(kRightTankSelected, "right-tank-selected", "/consumables/fuel/tank[1]/selected", kBool)      \
    X(kAmps, "amps", "/systems/electrical/amps", kFloat)                                           \
    X(kVolts, "volts", "/systems/electrical/volts", kFloat)                                        \
    X(kSuctionInhg, "suction-inhg", "/systems/vacuum/suction-inhg", kFloat)                        \
    X(kOutsideAirDegc, "outside-air-degc", "/environment/temperature-degc", kFloat)                \
    X(kFlapsNorm, "flaps-norm", "/surface-positions/flap-pos-norm", kFloat)                        \
    X(kFlapsLever, "flaps-lever", "/controls/flight/flaps", kFloat)                                \
    X(kElevatorTrim, "elevator-trim", "/controls/flight/elevator-trim", kFloat)                    \
    X(kNav1Deflection, "nav1-deflection",                                                          \
      "/instrumentation/nav[0]/heading-needle-deflection-norm", kFloat)                            \
    X(kNav1Glideslope, "nav1-glideslope", "/instrumentation/nav[0]/gs-needle-deflection-norm",     \
      kFloat)                                                                                      \
    X(kNav1GlideslopeInRange, "nav1-gs-in-range", "/instrumentation/nav[0]/gs-in-range", kBool)    \
    X(kNav1To, "nav1-to", "/instrumentation/nav[0]/to-flag", kBool)                                \
    X(kNav1From, "nav1-from", "/instrumentation/nav[0]/from-flag", kBool)                          \
    X(kNav1CourseDeg, "nav1-course-deg", "/instrumentation/nav[0]/radials/selected-deg", kFloat)   \
    X(kNav2Deflection, "nav2-deflection",                                                          \
      "/instrumentation/nav[1]/heading-needle-deflection-norm", kFloat)                            \
    X(kNav2To, "nav2-to", "/instrumentation/nav[1]/to-flag", kBool)                                \
    X(kNav2From, "nav2-from", "/instrumentation/nav[1]/from-flag", kBool)                          \
    X(kNav2CourseDeg, "nav2-course-deg", "/instrumentation/nav[1]/radials/selected-deg", kFloat)   \
    X(kAdfBearingDeg, "adf-bearing-deg", "/instrumentation/adf/indicated-bearing-deg", kFloat)     \
    X(kAdfKhz, "adf-khz", "/instrumentation/adf/frequencies/selected-khz", kFloat)                 \
    X(kDmeInRange, "dme-in-range", "/instrumentation/dme/in-range", kBool)                         \
    X(kDmeDistanceNm, "dme-distance-nm", "/instrumentation/dme/indicated-distance-nm", kFloat)     \
    X(kDmeSpeedKt, "dme-speed-kt", "/instrumentation/dme/indicated-ground-speed-kt", kFloat)       \
    X(kMarkerOuter, "marker-outer", "/instrumentation/marker-beacon/outer", kBool)                 \
    X(kMarkerMiddle, "marker-middle", "/instrumentation/marker-beacon/middle", kBool)              \
    X(kMarkerInner, "marker-inner", "/instrumentation/marker-beacon/inner", kBool)                 \
    X(kCom1Mhz, "com1-mhz", "/instrumentation/comm[0]/frequencies/selected-mhz", kFloat)           \
    X(kCom2Mhz, "com2-mhz", "/instrumentation/comm[1]/frequencies/selected-mhz", kFloat)           \
    X(kNav1Mhz, "nav1-mhz", "/instrumentation/nav[0]/frequencies/selected-mhz", kFloat)            \
    X(kNav2Mhz, "nav2-mhz", "/instrumentation/nav[1]/frequencies/selected-mhz", kFloat)            \
    X(kTransponderCode, "transponder-code", "/instrumentation/transponder/id-code", kInt)          \
    X(kThrottle, "throttle", "/controls/engines/engine/throttle", kFloat)                          \
    X(kMixture, "mixture", "/controls/engines/engine/mixture", kFloat)                             \
    X(kPropeller, "propeller", "/controls/engines/engine/propeller-pitch", kFloat)                 \
    X(kMagnetos, "magnetos", "/controls/engines/engine/magnetos", kInt)                            \
    X(kStarter, "starter", "/controls/engines/engine/starter", kBool)                              \
    X(kMasterBattery, "master-battery", "/controls/switches/master-bat", kBool)                    \
    X(kMasterAlternator, "master-alternator", "/controls/switches/master-alt", kBool)              \
    X(kMasterAvionics, "master-avionics", "/controls/switches/master-avionics", kBool)             \
    X(kFuelPump, "fuel-pump", "/controls/engines/engine/fuel-pump", kBool)                         \
    X(kCarburettorHeat, "carburettor-heat", "/controls/anti-ice/engine/carb-heat", kBool)          \
    X(kPitotHeat, "pitot-heat", "/controls/anti-ice/pitot-heat", kBool)                            \
    X(kNavLights, "nav-lights", "/controls/lighting/nav-lights", kBool)                            \
    X(kBeacon, "beacon", "/controls/lighting/beacon", kBool)                                       \
    X(kStrobe, "strobe", "/controls/lighting/strobe", kBool)                                       \
    X(kLandingLights, "landing-lights", "/controls/lighting/landing-lights", kBool)                \
    X(kPanelLightsNorm, "panel-lights-norm", "/controls/lighting/instruments-norm", kFloat)        \
    X(kLocalDaySeconds, "local-day-seconds", "/sim/time/local-day-seconds", kFloat)

// Each FEED_FIELDS entry's first column becomes an enumerator, in list order from 0: kAirspeedKt
// is 0, kAltitudeFt 1, and so on. kFieldCount follows the last entry, so it equals the number of
// fields and sizes kFields. The enum is unscoped over std::size_t so that a Field indexes a
// std::array without a cast. Inserting or moving an entry shifts the index of every field after
// it, so the list's order is the order the values arrive in. The helper macro is undefined right
// away so that its name stays free.
enum Field : std::size_t {
#define FEED_FIELD_ENUM(name, chunk, property, type) name,
    FEED_FIELDS(FEED_FIELD_ENUM)
#undef FEED_FIELD_ENUM
        kFieldCount
};

// One row of kFields. chunk and property view string literals, which last for the whole program,
// so the views never dangle and the table can be constexpr.
struct FieldInfo {
    std::string_view chunk;
    std::string_view property;
    FieldType type;
};

// Built from the same FEED_FIELDS expansion as Field, so for every Field f, kFields[f] describes
// f, and the two cannot disagree in count or order. Example: kFields[kEngineRpm] holds
// "engine-rpm", "/engines/engine/rpm" and FieldType::kFloat. The outer braces open std::array and
// the inner ones its built-in array. Being inline constexpr, it has one definition in every
// translation unit that includes this header and can be read at compile time.
inline constexpr std::array<FieldInfo, kFieldCount> kFields = {{
#define FEED_FIELD_INFO(name, chunk, property, type) {chunk, property, FieldType::type},
    FEED_FIELDS(FEED_FIELD_INFO)
#undef FEED_FIELD_INFO
}};

}  // namespace feed
