// The electrical system: a 35 ampere-hour battery and an engine-driven
// alternator on one bus, the avionics on their own master switch.
//
// The bus is powered while the battery master is on and the battery holds
// charge, or while the alternator is online: its switch and the battery master
// on (the field needs the battery) and the engine at 500 rpm or more. The
// avionics bus is the bus with the avionics master on; it powers the radios and
// the autopilot.
//
// Loads in amperes: 3 for the instruments, avionics 6, navigation lights 3,
// landing light 8, strobes 4, beacon 2, pitot heat 9, panel lights 1, fuel pump
// 2, starter 150. Online, the alternator carries the loads and recharges the
// battery with 40 A per ampere-hour missing (at most 25 A); otherwise the
// battery gives the loads. The ammeter is a load meter: it reads the
// alternator's current (token 750, 0 to 60 A), 0 when it is offline.
//
// Annunciators, lit only on a powered bus: ALT while the alternator is offline,
// VAC while the engine-driven vacuum pump turns below 500 rpm, OIL below 20 psi.
#pragma once

#include "state.h"

namespace aircraft {

void step_electrics(AircraftState& state, const Cockpit& cockpit, double seconds);

inline constexpr double kBatteryCapacity = 35;  // ampere-hours

}  // namespace aircraft
