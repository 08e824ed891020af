// Rpm2: a tachometer that a click shows over the panel and hides again.
#pragma once

#include "gauge.h"

namespace navclock {

extern gauge::GaugeHeader rpm2;

}  // namespace navclock
