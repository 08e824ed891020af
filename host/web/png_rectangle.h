// A rectangle of a picture as a PNG file in memory, for the browser: opaque
// 8-bit RGB, compressed quickly rather than tightly (a panel's damaged
// rectangles are small and go out many times a second).
#pragma once

#include <cstdint>
#include <vector>

#include "image.h"
#include "window_frame.h"

namespace web {

// Appends the PNG bytes of `box` of `picture` to `out`. The box is clipped to
// the picture; an empty box gives a 1 x 1 picture. `out` keeps no spare
// capacity beyond the PNG. Throws std::runtime_error when libpng fails.
void append_png(const render::Image& picture, const render::Box& box,
                std::vector<std::uint8_t>& out);

}  // namespace web
