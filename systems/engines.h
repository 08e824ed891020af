// EngineL and EngineR: the two engine instrument strips.
#pragma once

#include "gauge.h"

namespace systems {

extern gauge::GaugeHeader engine_l;  // oil temperature and oil pressure
extern gauge::GaugeHeader engine_r;  // fuel quantities and fuel pressure

}  // namespace systems
