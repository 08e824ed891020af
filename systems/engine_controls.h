// The pilot's engine controls: throttle and mixture levers, fuel selector,
// primer and ignition key.
#pragma once

#include "gauge.h"

namespace systems {

extern gauge::GaugeHeader controls;       // "Controls": throttle and mixture
extern gauge::GaugeHeader fuel_selector;  // "Fuel_Selector"
extern gauge::GaugeHeader engine_primer;  // "Engine primer"
extern gauge::GaugeHeader start;          // "start": the ignition key

}  // namespace systems
