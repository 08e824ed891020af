// Toggle20, Toggle10, Toggle75, Toggle125, Toggle200 and Toggle30: invisible
// buttons that open and close the panel window whose identifier is in the name.
#pragma once

#include <cstdint>

#include "gauge.h"

namespace systems {

namespace bitmap {
inline constexpr std::uint32_t kWindowButton = 0x160;  // 50 x 50, all black
}

extern gauge::GaugeHeader toggle20;
extern gauge::GaugeHeader toggle10;
extern gauge::GaugeHeader toggle75;
extern gauge::GaugeHeader toggle125;
extern gauge::GaugeHeader toggle200;
extern gauge::GaugeHeader toggle30;

}  // namespace systems
