// Switch and Carbheat: the electrical switch strip and the carburettor heat
// knob. The module of the engine control levers builds the same source again.
#pragma once

#include "gauge.h"

namespace systems {

extern gauge::GaugeHeader switch_strip;
extern gauge::GaugeHeader carburettor_heat;

}  // namespace systems
