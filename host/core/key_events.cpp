#include "key_events.h"

#include <cmath>

#include "names.h"
#include "numbers.h"
#include "radio_bands.h"
#include "units.h"

namespace host {
namespace {

using namespace ids::token;
using namespace ids::event;

using aircraft::kLeverTravel;
constexpr double kLeverStep = 256;
constexpr double kFlapNotch = 5461;
constexpr bands::Band kTransponder = bands::kTransponderDigit;
constexpr bands::Band kAdf = bands::kAdfDigit;

// One table for every module's events, grouped by gauge.
constexpr EventEffect kEffects[] = {
    // COM/NAV radios: the transfer buttons set the active frequency.
    {kCom1SetActive, kCom1Active, Effect::kSetValue},
    {kNav1SetActive, kNav1Active, Effect::kSetValue},
    {kCom2SetActive, kCom2Active, Effect::kSetValue},
    {kNav2SetActive, kNav2Active, Effect::kSetValue},

    // Transponder: each knob advances its digit of the code within the
    // transponder's digits.
    {kTransponderDigit1, kTransponderCode, Effect::kBcdDigit, 3, kTransponder.bottom,
     kTransponder.top},  // leftmost
    {kTransponderDigit2, kTransponderCode, Effect::kBcdDigit, 2, kTransponder.bottom,
     kTransponder.top},
    {kTransponderDigit3, kTransponderCode, Effect::kBcdDigit, 1, kTransponder.bottom,
     kTransponder.top},
    {kTransponderDigit4, kTransponderCode, Effect::kBcdDigit, 0, kTransponder.bottom,
     kTransponder.top},

    // ADF receiver: hundreds, tens and units of one token, tenths of the other.
    {kAdfHundreds, kAdfFrequency, Effect::kBcdDigit, 2, kAdf.bottom, kAdf.top},
    {kAdfTens, kAdfFrequency, Effect::kBcdDigit, 1, kAdf.bottom, kAdf.top},
    {kAdfUnits, kAdfFrequency, Effect::kBcdDigit, 0, kAdf.bottom, kAdf.top},
    {kAdfTenths, kAdfExtraDigits, Effect::kBcdDigit, 0, kAdf.bottom, kAdf.top},

    // Autopilot: the mode buttons toggle their modes; the settings step by 100
    // within what the display shows.
    {kApToggle, kAutopilot, Effect::kToggle},
    {kApHeadingHoldToggle, kApHeadingHold, Effect::kToggle},
    {kApNavHoldToggle, kApNavHold, Effect::kToggle},
    {kApApproachHoldToggle, kApApproachHold, Effect::kToggle},
    {kApBackCourseToggle, kApBackCourse, Effect::kToggle},
    {kApAltitudeHoldToggle, kApAltitudeHold, Effect::kToggle},
    {kApAltitudeUp, kApAltitude, Effect::kStep, 100, 0, 99900},  // feet
    {kApAltitudeDown, kApAltitude, Effect::kStep, -100, 0, 99900},
    {kApVerticalSpeedUp, kApVerticalSpeed, Effect::kStep, 100, -9900, 9900},  // feet per minute
    {kApVerticalSpeedDown, kApVerticalSpeed, Effect::kStep, -100, -9900, 9900},

    // Audio panel: each button toggles its source.
    {kCom1AudioToggle, kCom1Audio, Effect::kToggle},
    {kCom2AudioToggle, kCom2Audio, Effect::kToggle},
    {kNav1AudioToggle, kNav1Audio, Effect::kToggle},
    {kNav2AudioToggle, kNav2Audio, Effect::kToggle},
    {kDmeAudioToggle, kDmeAudio, Effect::kToggle},
    {kAdfAudioToggle, kAdfAudio, Effect::kToggle},
    {kMarkerAudioToggle, kMarkerAudio, Effect::kToggle},

    // Flight instruments: the altimeter's barometric knob in hundredths of an inch
    // of mercury over the range of a light aircraft's altimeter; the gyro's knobs
    // turn the card and the heading marker by a degree, all the way round.
    {kBarometricDown, kBarometricSetting, Effect::kStep, -0.01, 28.0, 31.0, Range::kClamp},
    {kBarometricUp, kBarometricSetting, Effect::kStep, 0.01, 28.0, 31.0, Range::kClamp},
    {kGyroHeadingDown, kGyroHeading, Effect::kStep, -1, 0, 360, Range::kWrap},
    {kGyroHeadingUp, kGyroHeading, Effect::kStep, 1, 0, 360, Range::kWrap},
    {kHeadingMarkerDown, kHeadingMarker, Effect::kStep, -1, 0, 360, Range::kWrap},
    {kHeadingMarkerUp, kHeadingMarker, Effect::kStep, 1, 0, 360, Range::kWrap},

    // Engine controls: the levers send their absolute position; each selector
    // area turns the handle to the tank its picture points at (left 0, up 1,
    // right 3); the key turns one position at a time between off (0) and
    // start (4); each primer stroke only counts.
    {kThrottleSet, kThrottleLever, Effect::kSetValue},
    {kMixtureSet, kMixtureLever, Effect::kSetValue},
    {kFuelSelectorLeft, kFuelTankSelector, Effect::kSetFixed, 0},
    {kFuelSelectorUp, kFuelTankSelector, Effect::kSetFixed, 1},
    {kFuelSelectorRight, kFuelTankSelector, Effect::kSetFixed, 3},
    {kIgnitionKeyBack, kIgnitionSwitch, Effect::kStep, -1, 0, 4},
    {kIgnitionKeyForward, kIgnitionSwitch, Effect::kStep, 1, 0, 4},
    {kPrimerStroke, kTokenNone, Effect::kCount},

    // Switch strip, carburettor heat and the small switches: each click turns
    // its switch over.
    {kBatteryMasterToggle, kBatteryMasterSwitch, Effect::kToggle},
    {kAlternatorToggle, kAlternatorSwitch, Effect::kToggle},
    {kFuelPumpToggle, kFuelPumpSwitch, Effect::kToggle},
    {kLandingLightToggle, kLandingLightSwitch, Effect::kToggle},
    {kAntiCollisionLightToggle, kAntiCollisionLightSwitch, Effect::kToggle},
    {kPitotHeatToggle, kPitotHeatSwitch, Effect::kToggle},
    {kPanelLightsToggle, kPanelLightsSwitch, Effect::kToggle},
    {kStrobeLightsToggle, kStrobeLightsSwitch, Effect::kToggle},
    {kCarburettorHeatToggle, kCarburettorHeat, Effect::kToggle},
    {kAvionicsMasterToggle, kAvionicsMasterSwitch, Effect::kToggle},
    {kNavigationLightsToggle, kNavigationLightsSwitch, Effect::kToggle},
    {kNavigationSourceToggle, kNavigationSource, Effect::kToggle},

    // Engine control levers: throttle, mixture and propeller move a 64th of
    // their travel (0 to 16383) a step, the flaps a notch of a third of theirs
    // (up 0, 5461, 10922, down 16383). The events tell only the direction.
    {kThrottleIncrease, kThrottleLever, Effect::kStep, kLeverStep, 0, kLeverTravel},
    {kThrottleDecrease, kThrottleLever, Effect::kStep, -kLeverStep, 0, kLeverTravel},
    {kMixtureRicher, kMixtureLever, Effect::kStep, kLeverStep, 0, kLeverTravel},
    {kMixtureLeaner, kMixtureLever, Effect::kStep, -kLeverStep, 0, kLeverTravel},
    {kPropellerIncrease, kPropellerLever, Effect::kStep, kLeverStep, 0, kLeverTravel},
    {kPropellerDecrease, kPropellerLever, Effect::kStep, -kLeverStep, 0, kLeverTravel},
    {kFlapsRetract, kFlapPosition, Effect::kNotch, -kFlapNotch, 0, kLeverTravel},
    {kFlapsExtend, kFlapPosition, Effect::kNotch, kFlapNotch, 0, kLeverTravel},

    // Clock: the field's halves step its value by a hundredth within what the
    // five characters show; the knob sets the time a whole minute back or
    // forward, the hour following across the hour.
    {kClockDisplayDown, kClockDisplay, Effect::kStep, -0.01, -9.99, 99.99, Range::kClamp},
    {kClockDisplayUp, kClockDisplay, Effect::kStep, 0.01, -9.99, 99.99, Range::kClamp},
    {kClockMinuteBack, kClockMinute, Effect::kClockMinute, -1},
    {kClockMinuteForward, kClockMinute, Effect::kClockMinute, 1},

    // Navigation instruments: each course knob turns its receiver's course a
    // degree at a time, all the way round. The course card shows the course at
    // its top (the host turns a card counterclockwise by its value), so the
    // card's token is the course. The ADF card knob turns its card likewise.
    {kVor1CourseDown, kVor1CardRotation, Effect::kStep, -1, 0, 360, Range::kWrap},
    {kVor1CourseUp, kVor1CardRotation, Effect::kStep, 1, 0, 360, Range::kWrap},
    {kVor2CourseDown, kVor2CardRotation, Effect::kStep, -1, 0, 360, Range::kWrap},
    {kVor2CourseUp, kVor2CardRotation, Effect::kStep, 1, 0, 360, Range::kWrap},
    {kAdfCardDown, kAdfCardRotation, Effect::kStep, -1, 0, 360, Range::kWrap},
    {kAdfCardUp, kAdfCardRotation, Effect::kStep, 1, 0, 360, Range::kWrap},
};

// Keeps a stepped value in its range. NaN and infinities start again from the low end.
double in_range(double value, const EventEffect& effect) {
    if (!std::isfinite(value)) return effect.low;
    if (effect.range == Range::kClamp) return std::fmin(std::fmax(value, effect.low), effect.high);
    const double span = effect.high - effect.low;
    if (!(span > 0)) return effect.low;
    double offset = std::fmod(value - effect.low, span);
    if (offset < 0) offset += span;
    return effect.low + offset;
}

// Steps of hundredths must not drift: 29.92 + 0.01 is 29.93, not 29.930000000000003.
double on_step_grid(double value) {
    return std::round(value * 1e6) / 1e6;
}

// The next notch above (or below, for a negative amount) the value, from the
// low end in whole notches; a value between notches goes to the nearer one on
// the way. Kept within the range like a step.
double next_notch(double value, const EventEffect& effect) {
    if (!std::isfinite(value)) return effect.low;
    const double notch = std::fabs(effect.amount);
    const double at = (value - effect.low) / notch;
    const double next = effect.amount > 0 ? std::floor(at) + 1 : std::ceil(at) - 1;
    return in_range(effect.low + next * notch, effect);
}

std::uint32_t advance_bcd_digit(std::uint32_t value, const EventEffect& effect) {
    const bands::Band band{static_cast<int>(effect.low), static_cast<int>(effect.high)};
    return bands::advance_digit(value, static_cast<int>(effect.amount), band);
}

// A clock reading as a whole number within [0, span): anything not finite
// starts again from 0.
double whole_within(double value, double span) {
    if (!std::isfinite(value)) return 0;
    const double wrapped = std::fmod(std::floor(value), span);
    return wrapped < 0 ? wrapped + span : wrapped;
}

void set_clock_minute(HostVariables& variables, const EventEffect& effect) {
    constexpr double kMinutesPerHour = 60, kHoursPerDay = 24;
    const double minute = whole_within(variables.number(effect.token), kMinutesPerHour);
    const double moved = minute + effect.amount;
    const double carry = std::floor(moved / kMinutesPerHour);
    variables.set_number(effect.token, whole_within(moved, kMinutesPerHour));
    if (carry != 0) {
        const double hour = whole_within(variables.number(kClockHour), kHoursPerDay);
        variables.set_number(kClockHour, whole_within(hour + carry, kHoursPerDay));
    }
}

}  // namespace

const EventEffect* find_effect(std::uint32_t id) {
    for (const EventEffect& effect : kEffects)
        if (effect.id == id) return &effect;
    return nullptr;
}

bool carry_out(const KeyEvent& event, HostVariables& variables) {
    const EventEffect* effect = find_effect(event.id);
    if (effect == nullptr) return false;
    const std::uint32_t token = effect->token;
    const bool whole = token_kind(token) == TokenKind::kWhole;
    switch (effect->effect) {
        case Effect::kSetValue:
            if (whole)
                variables.set_whole(token, event.value);
            else
                variables.set_number(token, event.value);
            break;
        case Effect::kStep: {
            if (whole) {
                const double value = static_cast<std::int32_t>(variables.whole(token));
                const double next = in_range(value + effect->amount, *effect);
                variables.set_whole(token,
                                    static_cast<std::uint32_t>(gauge::truncate_to_int32(next)));
            } else {
                variables.set_number(
                    token,
                    on_step_grid(in_range(variables.number(token) + effect->amount, *effect)));
            }
            break;
        }
        case Effect::kNotch:
            variables.set_number(token, next_notch(variables.number(token), *effect));
            break;
        case Effect::kToggle:
            if (whole)
                variables.set_whole(token, variables.whole(token) == 0 ? 1 : 0);
            else
                variables.set_number(token, variables.number(token) == 0 ? 1 : 0);
            break;
        case Effect::kBcdDigit:
            variables.set_whole(token, advance_bcd_digit(variables.whole(token), *effect));
            break;
        case Effect::kSetFixed:
            if (whole)
                variables.set_whole(
                    token, static_cast<std::uint32_t>(gauge::truncate_to_int32(effect->amount)));
            else
                variables.set_number(token, effect->amount);
            break;
        case Effect::kCount:
            break;
        case Effect::kClockMinute:
            set_clock_minute(variables, *effect);
            break;
    }
    return true;
}

}  // namespace host
