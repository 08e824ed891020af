// The engine control quadrant under Ostrel4's invisible lever areas: a plate
// around them all, and in each area a slot with its travel and ends named.
#pragma once

#include <cairo.h>

#include <vector>

#include "panel_background.h"

namespace art {

void paint_quadrant(cairo_t* cr, const std::vector<LeverArea>& levers);

}  // namespace art
