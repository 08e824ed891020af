// The bitmaps of RenderFixture, the renderer's test module.
#pragma once

#include <vector>

#include "module_art.h"

namespace art {

std::vector<BitmapArt> render_fixture_art(const GaugeSet& gauges);

}  // namespace art
