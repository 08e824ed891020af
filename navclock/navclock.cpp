// The Ostrel1 module: the navigation instruments and the clock, in the order
// the panel configuration and the gauge routines rely on.
#include "clock.h"
#include "declare.h"
#include "services.h"
#include "tachometer_overlay.h"

GAUGE_EXPORT constinit gauge::LinkageRecord Linkage =
    gauge::declare_linkage(0, {&navclock::panel_clock, &navclock::rpm2});
