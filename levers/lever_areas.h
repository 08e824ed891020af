// Flaps, Acelerador, Mescla and Paso: invisible areas over the panel's flap,
// throttle, mixture and propeller levers that turn vertical drags into the
// host's lever events.
#pragma once

#include "gauge.h"

namespace levers {

extern gauge::GaugeHeader flaps;      // "Flaps"
extern gauge::GaugeHeader throttle;   // "Acelerador"
extern gauge::GaugeHeader mixture;    // "Mescla"
extern gauge::GaugeHeader propeller;  // "Paso"

}  // namespace levers
