// The Ostrel3 module: the combined VOR 2 and tachometer, then the trim wheel,
// in the order the panel configuration and the gauge routines rely on (the
// routines act on the first gauge, Vor2rpm).
#include "declare.h"
#include "services.h"
#include "trim_wheel.h"
#include "vor2_tachometer.h"

GAUGE_EXPORT constinit gauge::LinkageRecord Linkage =
    gauge::declare_linkage(0, {&combo::vor2rpm, &combo::trim_wheel});
