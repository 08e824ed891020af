// What the viewer draws over a window's picture: the stale feed's mark, the
// hotspot overlay and the tooltip of a help id.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <vector>

#include "geometry.h"
#include "hotspots.h"

namespace viewer {

// The overlays of one window as they stand; equal states draw the same
// pixels, so a window draws them again only when its state changes.
struct Overlays {
    bool stale = false;
    bool hotspots = false;
    std::optional<view::PicturePoint> pointer;  // over this window, for the hotspots' label
    std::string tooltip;                        // empty: none
    view::PicturePoint tooltip_at;

    bool any() const { return stale || hotspots || !tooltip.empty(); }
    friend bool operator==(const Overlays& a, const Overlays& b);
};

// Draws the overlays over a picture of `width` x `height` through `cr`
// (clipped as the caller wishes); `spots` are the window's hotspots, used
// when the overlay shows them.
void draw_overlays(cairo_t* cr, int width, int height, const Overlays& overlays,
                   const std::vector<view::Hotspot>& spots);

}  // namespace viewer
