/*
 * Turns one comma-separated datagram of the live feed into a Record of kFieldCount finite values,
 * then writes that Record into host variables in the token units from units.h. parse_datagram must
 * succeed before apply is given its record. apply writes the flight, engine, electrical and
 * navigation tokens directly, then hands each control's reported setting to the controls table,
 * and sets the clock last.
 */
#include "feed_record.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "clock.h"
#include "controls.h"
#include "ids.h"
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
        // The word runs to the next comma, or to the end for the last field; an empty word, as
        // from ",," or a trailing comma, fails to parse.
        const std::string_view word = text.substr(
            start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        // This is checked before parsing, so a datagram with one field too many is reported as
        // long, not as a bad value.
        if (field >= kFieldCount) {
            problem = "more than " + std::to_string(kFieldCount) + " fields";
            return std::nullopt;
        }
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // Out-of-range values, and the spellings of NaN or infinity that from_chars accepts, are
        // refused, so every stored value is finite.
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
    v.set_number(token::kVerticalSpeed, aircraft::vertical_speed_token(r[kVerticalSpeedFpm]));
    v.set_number(token::kGyroHeading, r[kGyroHeadingDeg]);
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

    // Electrics and annunciators: a lamp lights (1) only on a live bus.
    v.set_number(token::kAmmeterCurrent, r[kAmps]);
    // A lamp needs more than 10 volts on the bus: at 24 volts the alternator lamp lights, at 28 it
    // stays dark, and at 0 volts all three stay dark whatever their own readings.
    const bool bus = r[kVolts] > 10.0;
    v.set_number(token::kAlternatorWarning, on_off(bus && r[kVolts] < 26.0));
    v.set_number(token::kOilPressureWarning, on_off(bus && r[kOilPressurePsi] < 20.0));
    v.set_number(token::kVacuumWarning, on_off(bus && r[kSuctionInhg] < 3.0));

    v.set_number(token::kOutsideAirTemperature,
                 aircraft::air_temperature_token(r[kOutsideAirDegc]));
    v.set_number(token::kTrimPosition, r[kElevatorTrim] * 0.3);

    // Navigation.
    v.set_number(token::kVor1Deviation, r[kNav1Deflection]);
    v.set_number(token::kVor1GlideslopeDeviation, r[kNav1Glideslope]);
    v.set_number(token::kVor1GlideslopeReceived, on_off(r[kNav1GlideslopeInRange] != 0));
    // To takes precedence over From; neither gives 0.
    v.set_whole(token::kVor1ToFrom, r[kNav1To] != 0 ? 1 : r[kNav1From] != 0 ? 2 : 0);
    v.set_number(token::kVor2Deviation, r[kNav2Deflection] * 127.0);
    v.set_whole(token::kVor2ToFrom, r[kNav2To] != 0 ? 1 : r[kNav2From] != 0 ? 2 : 0);
    v.set_number(token::kAdfBearing, r[kAdfBearingDeg]);
    // Out of range, the distance token is -1 and the speed is 0.
    v.set_number(token::kDme1Distance, r[kDmeInRange] != 0 ? r[kDmeDistanceNm] : -1.0);
    v.set_number(token::kDme1Speed, r[kDmeInRange] != 0 ? r[kDmeSpeedKt] : 0.0);
    // The innermost marker received wins: inner 3, middle 2, outer 1, none 0.
    v.set_number(token::kMarkerBeacon, r[kMarkerInner] != 0    ? 3.0
                                       : r[kMarkerMiddle] != 0 ? 2.0
                                       : r[kMarkerOuter] != 0  ? 1.0
                                                               : 0.0);

    // The controls, by the table of controls; a radio setting out of its band
    // leaves that radio alone.
    for (std::size_t at = 0; at < controls::kControlCount; ++at) {
        const auto control = static_cast<controls::Control>(at);
        if (const std::optional<double> setting = controls::reported(control, r.values))
            controls::set(control, *setting, v);
    }

    // The clock, as the aircraft model sets it.
    aircraft::write_clock(r[kLocalDaySeconds], v);
}

}  // namespace feed
