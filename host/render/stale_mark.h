// The mark a panel picture carries when its live feed has stopped: the
// readings it shows are old.
#pragma once

#include "image.h"

namespace render {

// Draws a red-bordered "FEED STALE" label across the top of the picture.
void mark_stale(Image& picture);
// The same through a context of a picture `width` x `height` (the viewer draws
// it over its window, clipped to what it repaints).
void mark_stale(cairo_t* cr, int width, int height);

}  // namespace render
