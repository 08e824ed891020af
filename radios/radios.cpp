// The Radios module: the radio stack, in the order the panel configuration and
// the gauge routines rely on (the routines act on the first gauge).
#include "adf.h"
#include "audio.h"
#include "autopilot.h"
#include "comnav.h"
#include "declare.h"
#include "dme.h"
#include "services.h"
#include "transponder.h"

GAUGE_EXPORT constinit gauge::LinkageRecord Linkage = gauge::declare_linkage(
    gauge::kLinkageVersionRadios,
    {&radios::comnav1.record, &radios::comnav2.record, &radios::transponder.record,
     &radios::adf.record, &radios::autopilot.record, &radios::dme.record, &radios::audio.record});
