// Reading the cockpit from the host variables. A variable may hold anything
// (NaN, infinities, huge numbers): each reading is held within its control's
// range, and one that is not a number reads as the control at rest.
#pragma once

#include "state.h"
#include "variables.h"

namespace aircraft {

Cockpit read_cockpit(const host::HostVariables& variables, const host::FlightControls& controls);

// The flight controls within -1 to 1; NaN is the control centred, infinities
// rest on the stops.
host::FlightControls sane_controls(const host::FlightControls& controls);

}  // namespace aircraft
