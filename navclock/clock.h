// Clock: hour, minute and second hands and a five-character digital field.
#pragma once

#include "gauge.h"

namespace navclock {

extern gauge::GaugeHeader panel_clock;

}  // namespace navclock
