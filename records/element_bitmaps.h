// Which bitmap resources an element draws.
#pragma once

#include <cstdint>
#include <vector>

#include "gauge.h"

namespace records {

// Icons R to R+N-1, moving images and sprites R and R+1 (the picture and its
// window), strings none, the other kinds R.
std::vector<std::uint32_t> bitmaps_drawn_by(const gauge::Element& element);

}  // namespace records
