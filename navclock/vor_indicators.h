// Vor1 and Vor2: the two VOR course indicators.
#pragma once

#include "gauge.h"

namespace navclock {

extern gauge::GaugeHeader vor1;
extern gauge::GaugeHeader vor2;

}  // namespace navclock
