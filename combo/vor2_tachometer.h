// Vor2rpm: one instrument with two faces, the VOR 2 indicator and the engine
// tachometer, switched by a click in its middle.
#pragma once

#include "gauge.h"

namespace combo {

extern gauge::GaugeHeader vor2rpm;

}  // namespace combo
