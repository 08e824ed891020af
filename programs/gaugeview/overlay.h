// What the viewer draws over a window's picture: the hotspot overlay and the
// tooltip of a help id.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "geometry.h"
#include "hotspots.h"
#include "image.h"

namespace viewer {

// Outlines every hotspot; the one under the pointer, if any, is filled and
// labelled with its cursor, help id name and event or function.
void draw_hotspots(render::Image& picture, const std::vector<view::Hotspot>& spots,
                   std::optional<view::PicturePoint> pointer);

// A yellow box with the text just below and right of the point.
void draw_tooltip(render::Image& picture, view::PicturePoint at, const std::string& text);

}  // namespace viewer
