// The Ostrel3 module: the combined VOR 2 and tachometer, then the trim wheel,
// in the order the panel configuration and the gauge routines rely on.
#include "declare.h"
#include "services.h"
#include "trim_wheel.h"

GAUGE_EXPORT constinit gauge::LinkageRecord Linkage =
    gauge::declare_linkage(0, {&combo::trim_wheel});
