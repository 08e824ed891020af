// The Ostrel1 module: the navigation instruments and the clock, in the order
// the panel configuration and the gauge routines rely on (the routines act on
// the first gauge, Vor1).
#include "adf_indicator.h"
#include "clock.h"
#include "declare.h"
#include "services.h"
#include "tachometer_overlay.h"
#include "vor_indicators.h"

GAUGE_EXPORT constinit gauge::LinkageRecord Linkage = gauge::declare_linkage(
    0, {&navclock::vor1, &navclock::adf, &navclock::panel_clock, &navclock::vor2, &navclock::rpm2});
