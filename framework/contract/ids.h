// The host numbers the panel uses, named once: tokens of host variables, key
// events and help ids. The modules declare their records with these constants,
// and the host builds its names table, its event effects and its tests from the
// same lists, so a number cannot differ between the gauge that sends it and the
// host that carries it out.
//
// Each list is one X-macro: X(constant, number, "name"[, kind]). The names are
// what people read and write in scenarios and in `gaugehost inspect`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// Tokens: X(constant, number, name, kind); kind kWhole for integers read from
// the low 32 bits (frequencies, codes), kNumber for doubles.
// clang-format off
#define GAUGE_TOKENS(X)                                                                   \
    X(kTimeBase, 1, "time base", kNumber)                                                 \
    /* Radio stack. */                                                                    \
    X(kAdfFrequency, 16, "ADF frequency", kWhole)                                         \
    X(kAdfUnread, 17, "ADF third variable", kWhole)                                       \
    X(kAdfExtraDigits, 18, "ADF frequency thousands and tenths", kWhole)                  \
    X(kCom1Active, 23, "COM 1 active frequency", kWhole)                                  \
    X(kNav1Active, 24, "NAV 1 active frequency", kWhole)                                  \
    X(kNav2Active, 27, "NAV 2 active frequency", kWhole)                                  \
    X(kCom2Active, 870, "COM 2 active frequency", kWhole)                                 \
    X(kDme1Distance, 31, "DME 1 distance", kNumber)                                       \
    X(kDme1Speed, 32, "DME 1 speed", kNumber)                                             \
    X(kDme2Distance, 35, "DME 2 distance", kNumber)                                       \
    X(kDme2Speed, 36, "DME 2 speed", kNumber)                                             \
    X(kDmeUnread, 355, "DME third variable", kNumber)                                     \
    X(kTransponderCode, 38, "transponder code", kWhole)                                   \
    X(kAutopilot, 103, "autopilot", kNumber)                                              \
    X(kApNavHold, 105, "autopilot NAV hold", kNumber)                                     \
    X(kApHeadingHold, 106, "autopilot heading hold", kNumber)                             \
    X(kApAltitudeHold, 108, "autopilot altitude hold", kNumber)                           \
    X(kApAltitude, 109, "autopilot altitude", kNumber)                                    \
    X(kApApproachHold, 112, "autopilot approach hold", kNumber)                           \
    X(kApBackCourse, 113, "autopilot back course", kNumber)                               \
    X(kApVerticalSpeed, 120, "autopilot vertical speed", kNumber)                         \
    X(kMarkerBeacon, 354, "marker beacon", kNumber)                                       \
    X(kCom1Audio, 874, "COM 1 audio", kNumber)                                            \
    X(kCom2Audio, 875, "COM 2 audio", kNumber)                                            \
    X(kNav1Audio, 877, "NAV 1 audio", kNumber)                                            \
    X(kNav2Audio, 878, "NAV 2 audio", kNumber)                                            \
    X(kDmeAudio, 879, "DME audio", kNumber)                                               \
    X(kAdfAudio, 880, "ADF audio", kNumber)                                               \
    X(kMarkerAudio, 881, "marker audio", kNumber)                                         \
    /* Flight instruments. */                                                             \
    X(kAirspeed, 61, "airspeed", kNumber)                                                 \
    X(kVerticalSpeed, 65, "vertical speed", kNumber)                                      \
    X(kInclinometerBall, 69, "inclinometer ball", kNumber)                                \
    X(kTurnRate, 70, "turn rate", kNumber)                                                \
    X(kAltitude, 74, "altitude", kNumber)                                                 \
    X(kBarometricSetting, 76, "barometric setting", kNumber)                              \
    X(kGyroHeading, 84, "gyro heading", kNumber)                                          \
    X(kHeadingMarker, 107, "heading marker", kNumber)                                     \
    X(kTurnCoordinatorFlag, 279, "turn coordinator flag", kNumber)                        \
    X(kEngineSpeed, 390, "engine speed", kNumber)                                         \
    /* Engine controls: levers, fuel selector, primer, ignition key. */                   \
    X(kThrottleLever, 128, "throttle lever position", kNumber)                            \
    X(kMixtureLever, 130, "mixture lever position", kNumber)                              \
    X(kIgnitionSwitch, 132, "ignition switch position", kWhole)                           \
    X(kFuelTankSelector, 307, "fuel tank selector", kWhole)                               \
    X(kPrimerLock, 361, "primer lock", kNumber)                                           \
    /* Engine control levers: the propeller lever beside throttle and mixture. */         \
    X(kPropellerLever, 129, "propeller lever position", kNumber)                          \
    /* Switches, ammeter and annunciators. */                                             \
    X(kPanelLightsSwitch, 10, "panel lights switch", kNumber)                             \
    X(kStrobeLightsSwitch, 11, "strobe lights switch", kNumber)                           \
    X(kPitotHeatSwitch, 13, "pitot heat switch", kNumber)                                 \
    X(kLandingLightSwitch, 14, "landing light switch", kNumber)                           \
    X(kAlternatorSwitch, 363, "alternator switch", kNumber)                               \
    X(kBatteryMasterSwitch, 364, "battery master switch", kNumber)                        \
    X(kCarburettorHeat, 365, "carburettor heat", kNumber)                                 \
    X(kFuelPumpSwitch, 367, "fuel pump switch", kNumber)                                  \
    X(kAntiCollisionLightSwitch, 368, "anti-collision light switch", kNumber)             \
    X(kVacuumWarning, 378, "vacuum warning light", kNumber)                               \
    X(kOilPressureWarning, 381, "oil warning light", kNumber)                             \
    X(kAlternatorWarning, 382, "alternator warning light", kNumber)                       \
    X(kNavigationLightsSwitch, 619, "navigation lights switch", kNumber)                  \
    X(kAvionicsMasterSwitch, 740, "avionics master switch", kNumber)                      \
    X(kAmmeterCurrent, 750, "ammeter current", kNumber)                                   \
    X(kNavigationSource, 848, "navigation source", kNumber)                               \
    /* Engine strips, compass, air temperature, flap and trim marks. */                   \
    X(kOilTemperature, 416, "oil temperature", kNumber)                                   \
    X(kOilPressure, 418, "oil pressure", kNumber)                                         \
    X(kLeftMainTank, 304, "left main tank quantity", kNumber)                             \
    X(kRightMainTank, 303, "right main tank quantity", kNumber)                           \
    X(kFuelPressure, 425, "fuel pressure", kNumber)                                       \
    X(kCompassHeading, 83, "compass heading", kNumber)                                    \
    X(kOutsideAirTemperature, 350, "outside air temperature", kNumber)                    \
    X(kFlapPosition, 330, "flap position", kNumber)                                       \
    X(kTrimPosition, 783, "trim position", kNumber)                                       \
    /* Clock. */                                                                          \
    X(kClockHour, 3, "clock hour", kNumber)                                               \
    X(kClockMinute, 4, "clock minute", kNumber)                                           \
    X(kClockSecond, 5, "clock second", kNumber)                                           \
    X(kClockDisplay, 336, "clock display value", kNumber)                                 \
    /* Navigation instruments: VOR 1, VOR 2, ADF bearing indicator. */                    \
    X(kVor1Deviation, 849, "VOR 1 course deviation", kNumber)                             \
    X(kVor1GlideslopeDeviation, 850, "VOR 1 glideslope deviation", kNumber)               \
    X(kVor1CardRotation, 854, "VOR 1 course card", kNumber)                               \
    X(kVor1ToFromWindow, 853, "VOR 1 TO/FROM window", kNumber)                            \
    X(kVor1GlideslopeWindow, 852, "VOR 1 glideslope window", kNumber)                     \
    X(kVor1ToFrom, 43, "VOR 1 TO/FROM", kWhole)                                           \
    X(kVor1GlideslopeReceived, 44, "VOR 1 glideslope received", kNumber)                  \
    X(kGpsReading, 827, "GPS reading", kNumber)                                           \
    X(kVor2Deviation, 50, "VOR 2 course deviation", kNumber)                              \
    X(kVor2CardRotation, 54, "VOR 2 course card", kNumber)                                \
    X(kVor2ToFrom, 52, "VOR 2 TO/FROM", kWhole)                                           \
    X(kAdfBearing, 39, "ADF relative bearing", kNumber)                                   \
    X(kAdfCardRotation, 22, "ADF card", kNumber)

// Key events: X(constant, number, name).
#define GAUGE_KEY_EVENTS(X)                                                               \
    /* Radio stack. */                                                                    \
    X(kCom1SetActive, 0x100AB, "COM 1 set active frequency")                              \
    X(kNav1SetActive, 0x100AC, "NAV 1 set active frequency")                              \
    X(kNav2SetActive, 0x100AD, "NAV 2 set active frequency")                              \
    X(kCom2SetActive, 0x1038A, "COM 2 set active frequency")                              \
    X(kTransponderDigit1, 0x10073, "transponder digit 1 advance")                         \
    X(kTransponderDigit2, 0x10074, "transponder digit 2 advance")                         \
    X(kTransponderDigit3, 0x10075, "transponder digit 3 advance")                         \
    X(kTransponderDigit4, 0x10076, "transponder digit 4 advance")                         \
    X(kAdfHundreds, 0x10070, "ADF hundreds advance")                                      \
    X(kAdfTens, 0x10071, "ADF tens advance")                                              \
    X(kAdfUnits, 0x10072, "ADF units advance")                                            \
    X(kAdfTenths, 0x10395, "ADF tenths advance")                                          \
    X(kApToggle, 0x1002C, "autopilot toggle")                                             \
    X(kApHeadingHoldToggle, 0x10106, "autopilot heading hold toggle")                     \
    X(kApNavHoldToggle, 0x100C1, "autopilot NAV hold toggle")                             \
    X(kApApproachHoldToggle, 0x100BC, "autopilot approach hold toggle")                   \
    X(kApBackCourseToggle, 0x100C0, "autopilot back course toggle")                       \
    X(kApAltitudeHoldToggle, 0x10107, "autopilot altitude hold toggle")                   \
    X(kApAltitudeUp, 0x10164, "autopilot altitude up")                                    \
    X(kApAltitudeDown, 0x10165, "autopilot altitude down")                                \
    X(kApVerticalSpeedUp, 0x10166, "autopilot vertical speed up")                         \
    X(kApVerticalSpeedDown, 0x10167, "autopilot vertical speed down")                     \
    X(kCom1AudioToggle, 0x1039F, "COM 1 audio toggle")                                    \
    X(kCom2AudioToggle, 0x103A0, "COM 2 audio toggle")                                    \
    X(kNav1AudioToggle, 0x10132, "NAV 1 audio toggle")                                    \
    X(kNav2AudioToggle, 0x10133, "NAV 2 audio toggle")                                    \
    X(kDmeAudioToggle, 0x10134, "DME audio toggle")                                       \
    X(kAdfAudioToggle, 0x10136, "ADF audio toggle")                                       \
    X(kMarkerAudioToggle, 0x103AD, "marker audio toggle")                                 \
    /* Flight instrument knobs. */                                                        \
    X(kGyroHeadingUp, 0x10155, "gyro heading up")                                         \
    X(kGyroHeadingDown, 0x10156, "gyro heading down")                                     \
    X(kHeadingMarkerUp, 0x10157, "heading marker up")                                     \
    X(kHeadingMarkerDown, 0x10158, "heading marker down")                                 \
    X(kBarometricUp, 0x1015B, "barometric setting up")                                    \
    X(kBarometricDown, 0x1015C, "barometric setting down")                                \
    /* Engine controls. */                                                                \
    X(kThrottleSet, 0x1011C, "throttle set")                                              \
    X(kMixtureSet, 0x1017F, "mixture set")                                                \
    X(kFuelSelectorLeft, 0x101A3, "fuel selector left")                                   \
    X(kFuelSelectorUp, 0x101A5, "fuel selector up")                                       \
    X(kFuelSelectorRight, 0x101A6, "fuel selector right")                                 \
    X(kPrimerStroke, 0x102BE, "engine primer stroke")                                     \
    X(kIgnitionKeyBack, 0x10062, "ignition key back")                                     \
    X(kIgnitionKeyForward, 0x10063, "ignition key forward")                               \
    /* Switches. */                                                                       \
    X(kBatteryMasterToggle, 0x102C1, "battery master switch toggle")                      \
    X(kAlternatorToggle, 0x102C2, "alternator switch toggle")                             \
    X(kFuelPumpToggle, 0x102BD, "fuel pump switch toggle")                                \
    X(kLandingLightToggle, 0x100D7, "landing light switch toggle")                        \
    X(kAntiCollisionLightToggle, 0x102BF, "anti-collision light switch toggle")           \
    X(kPitotHeatToggle, 0x10142, "pitot heat switch toggle")                              \
    X(kPanelLightsToggle, 0x100D6, "panel lights switch toggle")                          \
    X(kStrobeLightsToggle, 0x10018, "strobe lights switch toggle")                        \
    X(kCarburettorHeatToggle, 0x10023, "carburettor heat toggle")                         \
    X(kAvionicsMasterToggle, 0x102F5, "avionics master switch toggle")                    \
    X(kNavigationLightsToggle, 0x1034B, "navigation lights switch toggle")                \
    X(kNavigationSourceToggle, 0x10347, "navigation source toggle")                       \
    /* Engine control levers: one step of a lever per event. */                           \
    X(kThrottleIncrease, 0x1003E, "throttle increase")                                    \
    X(kThrottleDecrease, 0x10042, "throttle decrease")                                    \
    X(kMixtureRicher, 0x100EF, "mixture richer")                                          \
    X(kMixtureLeaner, 0x100F1, "mixture leaner")                                          \
    X(kPropellerIncrease, 0x100E9, "propeller increase")                                  \
    X(kPropellerDecrease, 0x100EB, "propeller decrease")                                  \
    X(kFlapsRetract, 0x100DE, "flaps retract one notch")                                  \
    X(kFlapsExtend, 0x100DF, "flaps extend one notch")                                    \
    /* Clock. */                                                                          \
    X(kClockDisplayUp, 0x100FD, "clock display up")                                       \
    X(kClockDisplayDown, 0x100FE, "clock display down")                                   \
    X(kClockMinuteBack, 0x10079, "clock minute back")                                     \
    X(kClockMinuteForward, 0x1007A, "clock minute forward")                               \
    /* Navigation instrument knobs. */                                                    \
    X(kVor1CourseDown, 0x1007E, "VOR 1 course down")                                      \
    X(kVor1CourseUp, 0x1007F, "VOR 1 course up")                                          \
    X(kVor2CourseDown, 0x10080, "VOR 2 course down")                                      \
    X(kVor2CourseUp, 0x10081, "VOR 2 course up")                                          \
    X(kAdfCardUp, 0x10159, "ADF card up")                                                 \
    X(kAdfCardDown, 0x1015A, "ADF card down")

// Help ids: X(constant, number, name).
#define GAUGE_HELP_IDS(X)                                                                 \
    /* Radio stack. */                                                                    \
    X(kCom2Tuning, 0xA703, "COM 2 tuning")                                                \
    X(kCom1Tuning, 0xA710, "COM 1 tuning")                                                \
    X(kNav1Tuning, 0xA714, "NAV 1 tuning")                                                \
    X(kNav2Tuning, 0xA716, "NAV 2 tuning")                                                \
    X(kTransponder, 0xA70A, "transponder")                                                \
    X(kAdfFrequency, 0xA709, "ADF frequency")                                             \
    X(kApButton, 0xAB0E, "autopilot AP button")                                           \
    X(kApHdgButton, 0xAD87, "autopilot HDG button")                                       \
    X(kApNavButton, 0xAD85, "autopilot NAV button")                                       \
    X(kApAprButton, 0xAD83, "autopilot APR button")                                       \
    X(kApRevButton, 0xAD82, "autopilot REV button")                                       \
    X(kApAltButton, 0xAD8C, "autopilot ALT button")                                       \
    X(kApAltitudeSetting, 0xAD8D, "autopilot altitude setting")                           \
    X(kDme, 0xA704, "DME")                                                                \
    X(kDmeReceiverSelector, 0xA708, "DME receiver selector")                              \
    X(kInnerMarkerLamp, 0xAB49, "inner marker lamp")                                      \
    X(kOuterMarkerLamp, 0xAB47, "outer marker lamp")                                      \
    X(kMiddleMarkerLamp, 0xAB48, "middle marker lamp")                                    \
    /* Flight instruments. */                                                             \
    X(kAirspeedIndicator, 0xAB02, "airspeed indicator")                                   \
    X(kAltimeter, 0xAB07, "altimeter")                                                    \
    X(kBarometricKnob, 0xAB08, "barometric setting knob")                                 \
    X(kHeadingMarkerKnob, 0xAB33, "heading marker knob")                                  \
    X(kDirectionalGyro, 0xAB34, "directional gyro")                                       \
    X(kGyroHeadingKnob, 0xAB35, "gyro heading knob")                                      \
    X(kTachometer, 0xAB58, "tachometer")                                                  \
    X(kTurnCoordinator, 0xAB71, "turn coordinator")                                       \
    X(kVerticalSpeedIndicator, 0xAB76, "vertical speed indicator")                        \
    /* Engine controls. */                                                                \
    X(kEngineControlLevers, 0xAB20, "engine control levers")                              \
    X(kFuelSelector, 0xAB2D, "fuel selector")                                             \
    X(kEnginePrimer, 0xA03D, "engine primer")                                             \
    X(kIgnitionKey, 0xAB45, "ignition key")                                               \
    /* Switches. */                                                                       \
    X(kBatteryMasterSwitch, 0xAB13, "battery master switch")                              \
    X(kAlternatorSwitch, 0xAB04, "alternator switch")                                     \
    X(kFuelPumpSwitch, 0xAB67, "fuel pump switch")                                        \
    X(kLandingLightSwitch, 0xAB3E, "landing light switch")                                \
    X(kAntiCollisionLightSwitch, 0xAB3D, "anti-collision light switch")                   \
    X(kPitotHeatSwitch, 0xAB57, "pitot heat switch")                                      \
    X(kPanelLightsSwitch, 0xAB40, "panel lights switch")                                  \
    X(kStrobeLightsSwitch, 0xAB42, "strobe lights switch")                                \
    X(kCarburettorHeat, 0xA00F, "carburettor heat")                                       \
    X(kAvionicsMasterSwitch, 0xAB0F, "avionics master switch")                            \
    X(kNavigationLightsSwitch, 0xAB3F, "navigation lights switch")                        \
    X(kNavigationSourceSwitch, 0xAB4D, "navigation source switch")                        \
    /* Compass, air temperature, flap and trim marks. */                                  \
    X(kMagneticCompass, 0xAB77, "magnetic compass")                                       \
    X(kOutsideAirThermometer, 0xAA1A, "outside air temperature dial")                     \
    X(kFlapIndicator, 0xA015, "flap position indicator")                                  \
    X(kTrimIndicator, 0xA02E, "trim position indicator")                                  \
    /* Clock. */                                                                          \
    X(kClock, 0xAB16, "clock")                                                            \
    X(kClockDisplay, 0xAB60, "clock display")                                             \
    /* Navigation instruments. */                                                         \
    X(kVor1Indicator, 0xAB72, "VOR 1 indicator")                                          \
    X(kVor1CourseKnob, 0xAB73, "VOR course knob (OBS)")                                    \
    X(kVor2Indicator, 0xAB74, "VOR 2 indicator")                                          \
    X(kVor2CourseKnob, 0xAB75, "VOR 2 course knob")                                       \
    X(kAdfIndicator, 0xAB00, "ADF bearing indicator")                                     \
    X(kAdfCardKnob, 0xAB01, "ADF card knob")
// clang-format on

namespace ids {

// Takes the constant and the number from a row and ignores the rest through `...`. That lets one
// macro serve both shapes of row: the four-argument token rows and the three-argument event and
// help rows. Each row becomes an `inline constexpr std::uint32_t`, so every file that includes
// this header shares one definition without a linker clash. A hex literal such as 0x100AB simply
// converts to the unsigned type.
#define GAUGE_ID_CONSTANT(constant, number, ...) inline constexpr std::uint32_t constant = number;
namespace token {
// Token constants go in their own namespace because some constant names also appear in another
// list. For example, `kAdfFrequency`, `kClockDisplay` and `kBatteryMasterSwitch` are rows both
// here and among the help ids. In one shared namespace those would be redefinitions and would stop
// the build. So `ids::token::kAdfFrequency` is 16.
GAUGE_TOKENS(GAUGE_ID_CONSTANT)
}
namespace event {
// Key events get their own namespace. A gauge names them as `ids::event::kCom1SetActive`, which is
// 0x100AB, the number its mouse rectangle sends.
GAUGE_KEY_EVENTS(GAUGE_ID_CONSTANT)
}
namespace help {
// Help ids live apart from tokens even where the constant name is the same.
// `ids::help::kAdfFrequency` is 0xA709, while `ids::token::kAdfFrequency` is 16, and the namespace
// is all that tells the two apart.
GAUGE_HELP_IDS(GAUGE_ID_CONSTANT)
}
#undef GAUGE_ID_CONSTANT

// The token list's fourth argument is pasted after `TokenKind::` when the names table is built. So
// a row compiles only if that argument is spelled exactly like an enumerator here. A new kind in
// the list needs a new enumerator first.
enum class TokenKind {
    // Most tokens have this kind. For example, `kAirspeed` and `kAltitude` are read as doubles.
    kNumber,  // the value is a double
    // Frequencies, codes, switch positions and the TO/FROM flags have this kind. Examples are
    // `kAdfFrequency`, `kTransponderCode`, `kIgnitionSwitch` and `kVor1ToFrom`.
    kWhole,   // the value is an integer in the low 32 bits
};

// One row of the token names table, copied straight from an X-macro row. It has no constructor and
// only plain members, so whole arrays of it can be built at compile time.
struct TokenName {
    // The same number the matching `ids::token` constant holds, for example 16 for
    // `kAdfFrequency`.
    std::uint32_t token;
    // Points at the string literal from the row. A literal has static storage, so the pointer
    // stays valid for the whole program and can sit in a constexpr table.
    const char* name;
    // Tells readers of the table whether to read the variable's value as a double or from its low
    // 32 bits.
    TokenKind kind;
};

// One row of the key-event or help-id names table. These lists carry no kind, so this record is
// just the number and the name.
struct IdName {
    // The event or help number. For example, 0x100AB for `kCom1SetActive`, or 0xA709 for the help
    // id `kAdfFrequency`.
    std::uint32_t id;
    // A string literal taken from the row, valid for the whole program like `TokenName::name`.
    const char* name;
};

// Built row by row from `GAUGE_TOKENS`, so entries follow the list's order, not numeric order. For
// example, `kCom2Active` (870) comes before `kDme1Distance` (31). Any lookup in this table must
// search it rather than assume it is sorted. The array's length is fixed by the number of rows,
// and there is no end marker.
inline constexpr TokenName kTokenNames[] = {
#define GAUGE_TOKEN_NAME(constant, number, name, kind) {number, name, TokenKind::kind},
    GAUGE_TOKENS(GAUGE_TOKEN_NAME)
#undef GAUGE_TOKEN_NAME
};

// Takes exactly three arguments, so it fits the event and help lists only. A four-argument token
// row would fail to expand here, which is why tokens have their own `GAUGE_TOKEN_NAME`. The
// trailing comma after each brace is allowed in an array initialiser, so the last row needs
// nothing special.
#define GAUGE_ID_NAME(constant, number, name) {number, name},
// The first entry is {0x100AB, "COM 1 set active frequency"}. Order again follows the list, with
// radio stack events first.
inline constexpr IdName kKeyEventNames[] = {GAUGE_KEY_EVENTS(GAUGE_ID_NAME)};
// The help names table, in list order. For example, it holds {0xA709, "ADF frequency"}, the same
// name a token row also uses.
inline constexpr IdName kHelpIdNames[] = {GAUGE_HELP_IDS(GAUGE_ID_NAME)};
#undef GAUGE_ID_NAME

// Every number and every name stands once in its list.
template <typename Entry, std::size_t N>
consteval bool each_once(const Entry (&list)[N]) {
    // Picks the number field for either record type. `TokenName` has `token`, and `IdName` has
    // `id`. Because `Entry` is a template parameter, the `if constexpr` branch that does not apply
    // is discarded and never has to compile for that type. The lambda's return type comes from the
    // branch taken, which is `std::uint32_t` in both cases.
    auto number = [](const Entry& entry) {
        // True only when `Entry` has a member named `token`. Among the tables here, that means
        // `TokenName`.
        if constexpr (requires { entry.token; })
            return entry.token;
        else
            return entry.id;
    };
    // Compares each pair once, with `b` always after `a`. A list of N entries costs N(N-1)/2
    // comparisons; for example, 80 entries give 3160. That runs at compile time, because the
    // function is `consteval`. Names are compared by content through `std::string_view`, not by
    // pointer, because two equal literals may or may not share an address. A repeated number or a
    // repeated name alone is enough to return false. Only one list is checked at a time, so "ADF
    // frequency" may stand both as a token name and as a help name.
    for (std::size_t a = 0; a < N; ++a)
        for (std::size_t b = a + 1; b < N; ++b)
            if (number(list[a]) == number(list[b]) ||
                std::string_view(list[a].name) == list[b].name)
                return false;
    // Reached only when no pair matched. A one-entry list gets here with no comparison at all.
    return true;
}
// Stops the build with this message if a token number or name repeats. For example, a new row
// numbered 16 beside `kAdfFrequency` would trip it even under a fresh constant name. A repeated
// constant name would already fail earlier as a redefinition in `ids::token`.
static_assert(each_once(kTokenNames), "a token number or name stands twice");
// The same check for key events. For example, two rows both numbered 0x10070 would stop
// compilation here, even though each would still get its own constant.
static_assert(each_once(kKeyEventNames), "a key event number or name stands twice");
// The same check for help ids. It does not compare them against token or event numbers, so a help
// id may share a number or a name with an entry in another list.
static_assert(each_once(kHelpIdNames), "a help id number or name stands twice");

}  // namespace ids
