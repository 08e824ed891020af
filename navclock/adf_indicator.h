// Adf: the ADF bearing indicator.
#pragma once

#include "gauge.h"

namespace navclock {

extern gauge::GaugeHeader adf;

}  // namespace navclock
