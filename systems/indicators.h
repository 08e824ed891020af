// Display-only indicators: the magnetic compass, the outside air temperature
// dial, and the flap and trim position marks.
#pragma once

#include "gauge.h"

namespace systems {

extern gauge::GaugeHeader compass;          // Wiskey
extern gauge::GaugeHeader air_temperature;  // TempAir
extern gauge::GaugeHeader flap_marks;       // Flap
extern gauge::GaugeHeader trim_marks;       // trim

}  // namespace systems
