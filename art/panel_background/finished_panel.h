// The finished look of a panel window: a textured satin face, a glare shield
// over the top edge when the compass sits on it, a bezelled cut-out with screw
// heads under every instrument, the fitting surround (placard, slot, housing)
// under each gauge that draws only its moving part, engraved labels, and the
// labelled spots of the window buttons. The plain look of
// paint_background stays what the smaller test panels were painted with.
#pragma once

#include "image.h"
#include "panel_background.h"

namespace art {

RgbImage paint_finished_background(const BackgroundPlan& plan);

}  // namespace art
