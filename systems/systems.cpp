// The Ostrel2 module: the engine, electrical and systems panel, in the order the
// panel configuration and the gauge routines rely on.
#include "declare.h"
#include "engine_controls.h"
#include "services.h"

GAUGE_EXPORT constinit gauge::LinkageRecord Linkage = gauge::declare_linkage(
    0, {&systems::controls, &systems::fuel_selector, &systems::engine_primer, &systems::start});
