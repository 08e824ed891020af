// The Ostrel0 module: the flight instruments, in the order the panel
// configuration and the gauge routines rely on (the routines act on the first
// gauge, Vsi).
#include "altimeter.h"
#include "declare.h"
#include "dials.h"
#include "gyro.h"
#include "services.h"
#include "turn_coordinator.h"

GAUGE_EXPORT constinit gauge::LinkageRecord Linkage =
    gauge::declare_linkage(0, {&flight::vsi, &flight::asi, &flight::rpm, &flight::altimeter,
                               &flight::turn_coordinator, &flight::gyro});
