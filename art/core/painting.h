// Runs a module's painter list over its declarations.
#pragma once

#include <string>
#include <vector>

#include "module_art.h"

namespace art {

// The bitmaps of `module` as its painter list paints them. Throws naming the
// module and the bitmap when a line names a gauge the module does not declare,
// a gauge is named by no line, a bitmap is painted twice or at a depth other
// than 8 or 24 bits, or a bitmap the declarations draw is painted by none.
std::vector<BitmapArt> paint_module(const std::string& module, const std::vector<GaugeInfo>& gauges,
                                    const std::vector<PainterUse>& painters);

}  // namespace art
