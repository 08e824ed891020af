/*
 * Steps the engine once per call. step_engine decides stopping and starting, then moves rpm, oil
 * temperature, oil pressure and fuel pressure toward targets taken from the cockpit and the
 * aircraft state. Last, it burns the step's fuel from the tanks the selector feeds, writing the
 * levels back into the Cockpit. It reads s.bus_powered, so step_electrics has to run first within
 * a step.
 */
#include "engine.h"

#include <algorithm>
#include <cmath>

#include "units.h"

namespace aircraft {
namespace {

// kSecondsToCatch is how long the start conditions must hold without a break, since any step that
// misses one resets the count.
constexpr double kCrankingRpm = 250;
constexpr double kSecondsToCatch = 1.0;
constexpr double kWarmOil = 100;  // degrees Fahrenheit

// Relative density, 1 at or below sea level because negative altitudes clamp to 0; at 6000 ft,
// exp(-0.2) gives about 0.82.
double density(double altitude) {
    return std::exp(-std::max(altitude, 0.0) / 30000.0);
}

// Example: 0.05 (cut-off) gives 0, 0.325 gives 0.5, and 0.6 or richer gives 1.
double mixture_factor(double mixture) {
    return std::clamp((mixture - 0.05) / 0.55, 0.0, 1.0);
}

// Fuel the selector lets through to the engine.
bool fuel_available(const Cockpit& c) {
    switch (c.fuel_selector) {
        case 0:
            return c.left_tank > 0;
        case 1:
            return c.left_tank > 0 || c.right_tank > 0;
        case 3:
            return c.right_tank > 0;
        // Selector values other than 0, 1 and 3 feed nothing, so a running engine stops at its
        // next step.
        default:
            return false;
    }
}

void burn(Cockpit& c, double gallons) {
    double* left = &c.left_tank;
    double* right = &c.right_tank;
    if (c.fuel_selector == 0) {
        *left = std::max(0.0, *left - gallons);
    } else if (c.fuel_selector == 3) {
        *right = std::max(0.0, *right - gallons);
    } else if (c.fuel_selector == 1) {
        // Half from each while the right holds fuel, the left's share capped at what it holds;
        // with the right empty, all is taken from the left. Example: 0.01 gal with the left at 0
        // and the right full takes all 0.01 from the right.
        const double from_left = *right > 0 ? std::min(*left, gallons / 2) : gallons;
        *left = std::max(0.0, *left - from_left);
        *right = std::max(0.0, *right - (gallons - from_left));
    }
}

double running_rpm(const AircraftState& s, const Cockpit& c) {
    const double magnetos = c.ignition >= 3 ? 1.0 : 0.96;
    const double heat = c.carburettor_heat ? 0.97 : 1.0;
    const double power = (600 + 2100 * c.throttle * density(s.altitude)) *
                             mixture_factor(c.mixture) * magnetos * heat +
                         1.5 * s.airspeed;
    // Example: full throttle at sea level, mixture 0.6 or richer, both magnetos, no heat and
    // standing still gives 2700, and the propeller at 1 also caps at 2700; with the propeller at
    // 0, the 1900 cap wins.
    const double governor = 1900 + 800 * c.propeller;
    return std::min(power, governor);
}

}  // namespace

double outside_air_celsius(double altitude) {
    return 15 - 1.98 * altitude / 1000;
}

double engine_power(const AircraftState& s, const Cockpit& c) {
    if (!s.running) return 0;
    return std::clamp(c.throttle * density(s.altitude) * mixture_factor(c.mixture), 0.0, 1.0);
}

void step_engine(AircraftState& s, Cockpit& c, double seconds) {
    const bool fuel = fuel_available(c) && c.mixture >= 0.05;
    const bool cranking = c.ignition == 4 && s.bus_powered;

    // Clearing the primer strokes means a restart needs fresh priming unless the oil is still at
    // 100 F or more.
    if (s.running && (c.ignition == 0 || !fuel)) {
        s.running = false;
        s.primer_strokes = 0;
    }
    if (!s.running) {
        const bool primed = s.primer_strokes > 0 || s.oil_temperature >= kWarmOil;
        // Starting needs a mixture of 0.2, richer than the 0.05 that keeps a running engine going.
        if (cranking && fuel && c.mixture >= 0.2 && primed) {
            s.cranking_seconds += seconds;
            if (s.cranking_seconds >= kSecondsToCatch) s.running = true;
        } else {
            s.cranking_seconds = 0;
        }
    }
    if (s.running) s.cranking_seconds = 0;

    const double target = s.running ? running_rpm(s, c) : cranking ? kCrankingRpm : 0;
    s.rpm = approach(s.rpm, target, 0.7, seconds);
    // Snaps the lag's tail to exactly 0, which the oil pressure check below relies on to settle to
    // 0 as well.
    if (!s.running && !cranking && s.rpm < 10) s.rpm = 0;  // stopped

    const double outside = fahrenheit_from_celsius(outside_air_celsius(s.altitude));
    // Example: at sea level the outside air is 59 F, so 2700 rpm aims the oil at 229 F.
    const double oil_target = s.running ? outside + 60 + 110 * s.rpm / 2700 : outside;
    s.oil_temperature = approach(s.oil_temperature, oil_target, 90, seconds);

    const bool turning = s.rpm >= 50;
    // Cold oil adds 0.1 psi per degree below 120 F, at most 6, reached with oil at 60 F or colder.
    const double cold = std::clamp((120 - s.oil_temperature) * 0.1, 0.0, 6.0);
    const double pressure_target = turning ? 10 + 50 * s.rpm / 2300 + cold : 0;
    s.oil_pressure = approach(s.oil_pressure, std::min(pressure_target, 100.0), 0.5, seconds);
    if (s.rpm == 0 && s.oil_pressure < 0.1) s.oil_pressure = 0;

    const double engine_pump = turning ? std::min(5 * s.rpm / 2300, 6.0) : 0;
    const double electric_pump = c.fuel_pump && s.bus_powered ? 4 : 0;
    const double fuel_target = fuel_available(c) ? std::max(engine_pump, electric_pump) : 0;
    s.fuel_pressure = approach(s.fuel_pressure, fuel_target, 0.5, seconds);
    if (fuel_target == 0 && s.fuel_pressure < 0.01) s.fuel_pressure = 0;

    s.fuel_flow = s.running ? 2 + 9 * c.throttle * density(s.altitude) : 0;
    burn(c, s.fuel_flow * seconds / 3600);
}

}  // namespace aircraft
