/*
 * Publishes the model's state to the gauge tokens, converting each quantity to its token's unit;
 * it only writes and reads nothing back from the variables. The turn coordinator's flag and the
 * three annunciators all depend on s.bus_powered, so an unpowered panel shows the OFF flag and no
 * lamps.
 */
#include "instruments.h"

#include "autopilot.h"
#include "engine.h"
#include "ids.h"
#include "units.h"

namespace aircraft {

using namespace ids::token;

void write_instruments(const AircraftState& s, const Cockpit& c, host::HostVariables& v) {
    v.set_number(kAirspeed, s.airspeed);
    v.set_number(kAltitude, indicated_altitude(s, c));
    v.set_number(kVerticalSpeed, vertical_speed_token(s.vertical_speed));
    v.set_number(kTurnRate, turn_rate_token(s.turn_rate));
    v.set_number(kInclinometerBall, 64 * s.slip);
    v.set_number(kTurnCoordinatorFlag, s.bus_powered ? 1 : 0);  // 0 shows the OFF flag
    v.set_number(kGyroHeading, wrap360(s.heading + s.gyro_offset));
    v.set_number(kCompassHeading, s.heading);
    v.set_number(kOutsideAirTemperature, air_temperature_token(outside_air_celsius(s.altitude)));

    v.set_number(kEngineSpeed, s.rpm);
    v.set_number(kOilTemperature, rankine_from_fahrenheit(s.oil_temperature));
    v.set_number(kOilPressure, psf_from_psi(s.oil_pressure));
    v.set_number(kFuelPressure, fuel_pressure_token(s.fuel_pressure));
    v.set_number(kLeftMainTank, c.left_tank);
    v.set_number(kRightMainTank, c.right_tank);

    v.set_number(kAmmeterCurrent, s.alternator_current);
    const bool lamps = s.bus_powered;
    v.set_number(kAlternatorWarning, lamps && !s.alternator_online ? 1 : 0);
    // The vacuum pump is engine-driven, so engine rpm below 500 stands for low suction.
    v.set_number(kVacuumWarning, lamps && s.rpm < 500 ? 1 : 0);
    v.set_number(kOilPressureWarning, lamps && s.oil_pressure < 20 ? 1 : 0);
}

}  // namespace aircraft
