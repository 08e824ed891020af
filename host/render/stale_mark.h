// The mark a panel picture carries when its live feed has stopped: the
// readings it shows are old.
#pragma once

#include "image.h"

namespace render {

// Draws a red-bordered "FEED STALE" label across the top of the picture.
void mark_stale(Image& picture);

}  // namespace render
