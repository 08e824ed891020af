// The Ostrel4 module: the engine control levers, then the switch strip and the
// carburettor heat knob built again from the systems panel's source, in the
// order the panel configuration and the gauge routines rely on (the routines
// act on the first gauge, Flaps).
#include "../systems/switch_panel.h"
#include "declare.h"
#include "lever_areas.h"
#include "services.h"

GAUGE_EXPORT constinit gauge::LinkageRecord Linkage = gauge::declare_linkage(
    0, {&levers::flaps, &levers::throttle, &levers::mixture, &levers::propeller,
        &systems::switch_strip, &systems::carburettor_heat});
