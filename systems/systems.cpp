// The Ostrel2 module: the engine, electrical and systems panel, its gauges in
// the order the panel configuration and the gauge routines rely on (the
// routines act on the first gauge, EngineL).
#include "declare.h"
#include "engines.h"
#include "indicators.h"
#include "services.h"

GAUGE_EXPORT constinit gauge::LinkageRecord Linkage = gauge::declare_linkage(
    0, {&systems::engine_l, &systems::compass, &systems::engine_r, &systems::air_temperature,
        &systems::flap_marks, &systems::trim_marks});
