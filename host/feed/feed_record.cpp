#include "feed_record.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "ids.h"
#include "radio_units.h"
#include "units.h"

namespace feed {

namespace {

namespace token = ids::token;

double on_off(bool on) {
    return on ? 1.0 : 0.0;
}

}  // namespace

std::optional<Record> parse_datagram(std::string_view text, std::string& problem) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    Record record;
    std::size_t field = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view word = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (field >= kFieldCount) {
            problem = "more than " + std::to_string(kFieldCount) + " fields";
            return std::nullopt;
        }
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) {
            problem = "field " + std::to_string(field + 1) + " (" +
                      std::string(kFields[field].chunk) + ") is not a finite number: '" +
                      std::string(word.substr(0, 32)) + "'";
            return std::nullopt;
        }
        record.values[field++] = value;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (field < kFieldCount) {
        problem =
            "short: " + std::to_string(field) + " of " + std::to_string(kFieldCount) + " fields";
        return std::nullopt;
    }
    return record;
}

void apply(const Record& r, host::HostVariables& v) {
    // Flight instruments.
    v.set_number(token::kAirspeed, r[kAirspeedKt]);
    v.set_number(token::kAltitude, r[kAltitudeFt]);
    v.set_number(token::kBarometricSetting, r[kAltimeterSettingInhg]);
    v.set_number(token::kVerticalSpeed, aircraft::vertical_speed_token(r[kVerticalSpeedFpm]));
    v.set_number(token::kGyroHeading, r[kGyroHeadingDeg]);
    v.set_number(token::kHeadingMarker, r[kHeadingBugDeg]);
    v.set_number(token::kCompassHeading, r[kMagneticHeadingDeg]);
    // FlightGear's turn rate is 1 at a standard-rate turn.
    v.set_number(token::kTurnRate,
                 aircraft::turn_rate_token(r[kTurnRate] * aircraft::kStandardRateTurn));
    // A full ball deflection (1) puts the ball 22.5 pixels out along its tube.
    v.set_number(token::kInclinometerBall, r[kSlipSkid] * 40.0);

    // Engine and fuel.
    v.set_number(token::kEngineSpeed, r[kEngineRpm]);
    v.set_number(token::kOilTemperature, aircraft::rankine_from_fahrenheit(r[kOilTemperatureDegf]));
    v.set_number(token::kOilPressure, aircraft::psf_from_psi(r[kOilPressurePsi]));
    v.set_number(token::kFuelPressure, aircraft::fuel_pressure_token(r[kFuelPressurePsi]));
    v.set_number(token::kLeftMainTank, r[kLeftTankGal]);
    v.set_number(token::kRightMainTank, r[kRightTankGal]);
    const bool left = r[kLeftTankSelected] != 0;
    const bool right = r[kRightTankSelected] != 0;
    if (left || right) v.set_whole(token::kFuelTankSelector, left && right ? 1 : left ? 0 : 3);

    // Electrics and annunciators: a lamp lights (1) only on a live bus.
    v.set_number(token::kAmmeterCurrent, r[kAmps]);
    const bool bus = r[kVolts] > 10.0;
    v.set_number(token::kAlternatorWarning, on_off(bus && r[kVolts] < 26.0));
    v.set_number(token::kOilPressureWarning, on_off(bus && r[kOilPressurePsi] < 20.0));
    v.set_number(token::kVacuumWarning, on_off(bus && r[kSuctionInhg] < 3.0));

    v.set_number(token::kOutsideAirTemperature,
                 aircraft::air_temperature_token(r[kOutsideAirDegc]));
    v.set_number(token::kFlapPosition, r[kFlapsNorm] * aircraft::kLeverTravel);
    v.set_number(token::kTrimPosition, r[kElevatorTrim] * 0.3);

    // Navigation.
    v.set_number(token::kVor1Deviation, r[kNav1Deflection]);
    v.set_number(token::kVor1GlideslopeDeviation, r[kNav1Glideslope]);
    v.set_number(token::kVor1GlideslopeReceived, on_off(r[kNav1GlideslopeInRange] != 0));
    v.set_whole(token::kVor1ToFrom, r[kNav1To] != 0 ? 1 : r[kNav1From] != 0 ? 2 : 0);
    v.set_number(token::kVor1CardRotation, r[kNav1CourseDeg]);
    v.set_number(token::kVor2Deviation, r[kNav2Deflection] * 127.0);
    v.set_whole(token::kVor2ToFrom, r[kNav2To] != 0 ? 1 : r[kNav2From] != 0 ? 2 : 0);
    v.set_number(token::kVor2CardRotation, r[kNav2CourseDeg]);
    v.set_number(token::kAdfBearing, r[kAdfBearingDeg]);
    v.set_number(token::kDme1Distance, r[kDmeInRange] != 0 ? r[kDmeDistanceNm] : -1.0);
    v.set_number(token::kDme1Speed, r[kDmeInRange] != 0 ? r[kDmeSpeedKt] : 0.0);
    v.set_number(token::kMarkerBeacon, r[kMarkerInner] != 0    ? 3.0
                                       : r[kMarkerMiddle] != 0 ? 2.0
                                       : r[kMarkerOuter] != 0  ? 1.0
                                                               : 0.0);

    // Radios.
    if (const auto bcd = host::frequency_bcd(r[kCom1Mhz])) v.set_whole(token::kCom1Active, *bcd);
    if (const auto bcd = host::frequency_bcd(r[kCom2Mhz])) v.set_whole(token::kCom2Active, *bcd);
    if (const auto bcd = host::frequency_bcd(r[kNav1Mhz])) v.set_whole(token::kNav1Active, *bcd);
    if (const auto bcd = host::frequency_bcd(r[kNav2Mhz])) v.set_whole(token::kNav2Active, *bcd);
    if (const auto bcd = host::transponder_bcd(r[kTransponderCode]))
        v.set_whole(token::kTransponderCode, *bcd);
    if (const auto adf = host::adf_bcd(r[kAdfKhz])) {
        v.set_whole(token::kAdfFrequency, adf->hundreds_tens_units);
        v.set_whole(token::kAdfExtraDigits, adf->thousands_tenths);
    }

    // Controls and switches.
    v.set_number(token::kThrottleLever, r[kThrottle] * aircraft::kLeverTravel);
    v.set_number(token::kMixtureLever, r[kMixture] * aircraft::kLeverTravel);
    v.set_number(token::kPropellerLever, r[kPropeller] * aircraft::kLeverTravel);
    const double magnetos = r[kMagnetos];
    v.set_whole(token::kIgnitionSwitch,
                r[kStarter] != 0
                    ? 4u
                    : static_cast<std::uint32_t>(magnetos >= 0 && magnetos <= 3 ? magnetos : 0));
    v.set_number(token::kBatteryMasterSwitch, on_off(r[kMasterBattery] != 0));
    v.set_number(token::kAlternatorSwitch, on_off(r[kMasterAlternator] != 0));
    v.set_number(token::kAvionicsMasterSwitch, on_off(r[kMasterAvionics] != 0));
    v.set_number(token::kFuelPumpSwitch, on_off(r[kFuelPump] != 0));
    v.set_number(token::kCarburettorHeat, on_off(r[kCarburettorHeat] != 0));
    v.set_number(token::kPitotHeatSwitch, on_off(r[kPitotHeat] != 0));
    v.set_number(token::kNavigationLightsSwitch, on_off(r[kNavLights] != 0));
    v.set_number(token::kAntiCollisionLightSwitch, on_off(r[kBeacon] != 0));
    v.set_number(token::kStrobeLightsSwitch, on_off(r[kStrobe] != 0));
    v.set_number(token::kLandingLightSwitch, on_off(r[kLandingLights] != 0));
    v.set_number(token::kPanelLightsSwitch, on_off(r[kPanelLightsNorm] > 0));

    // The clock: the hour hand on a twelve-hour dial, hour and minute hands
    // moving on between their marks, the second hand stepping.
    const double seconds = std::fmod(std::fabs(r[kLocalDaySeconds]), 86400.0);
    v.set_number(token::kClockHour, std::fmod(seconds / 3600.0, 12.0));
    v.set_number(token::kClockMinute, std::fmod(seconds / 60.0, 60.0));
    v.set_number(token::kClockSecond, std::floor(std::fmod(seconds, 60.0)));
}

}  // namespace feed
