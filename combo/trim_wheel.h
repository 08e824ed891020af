// TrimMove: the trim wheel's edge, rolling while the trim changes.
#pragma once

#include "gauge.h"

namespace combo {

extern gauge::GaugeHeader trim_wheel;  // TrimMove

}  // namespace combo
