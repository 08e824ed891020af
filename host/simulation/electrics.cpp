/*
 * Advances the battery and bus by one time step. step_electrics first works out which sources are
 * live from the cockpit switches and the engine rpm, then adds up the switched loads. The
 * alternator then carries them and refills the battery, or else the battery drains by their
 * ampere-hours. The alternator needs the battery master on but not a charged battery.
 */
#include "electrics.h"

#include <algorithm>

namespace aircraft {
namespace {

double load(const AircraftState& s, const Cockpit& c) {
    double amperes = 3;
    if (c.avionics) amperes += 6;
    if (c.navigation_lights) amperes += 3;
    if (c.landing_light) amperes += 8;
    if (c.strobe) amperes += 4;
    if (c.beacon) amperes += 2;
    if (c.pitot_heat) amperes += 9;
    if (c.panel_lights) amperes += 1;
    if (c.fuel_pump) amperes += 2;
    if (c.ignition == 4 && !s.running) amperes += 150;
    return amperes;
}

}  // namespace

void step_electrics(AircraftState& s, const Cockpit& c, double seconds) {
    const double hours = seconds / 3600;
    const bool battery = c.battery && s.battery_charge > 0;
    s.alternator_online = c.alternator && c.battery && s.rpm >= 500;
    s.bus_powered = battery || s.alternator_online;
    s.avionics_powered = s.bus_powered && c.avionics;
    const double amperes = s.bus_powered ? load(s, c) : 0;
    if (s.alternator_online) {
        // Example: with 34.5 Ah held, the 0.5 Ah missing asks 20 A; with 1 Ah missing, the 40 A
        // asked is cut to 25.
        const double recharge = std::min(25.0, 40 * (kBatteryCapacity - s.battery_charge));
        s.alternator_current = std::min(60.0, amperes + recharge);
        s.battery_charge = std::min(kBatteryCapacity, s.battery_charge + recharge * hours);
    } else {
        s.alternator_current = 0;
        if (battery) s.battery_charge = std::max(0.0, s.battery_charge - amperes * hours);
    }
}

}  // namespace aircraft
