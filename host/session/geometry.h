// Points between the screen, a window's picture and a gauge's own pixels.
#pragma once

#include <cstdint>

#include "mouse_map.h"
#include "panel_scene.h"

namespace view {

// A point in a window's picture, in the window's units (its picture's pixels).
struct PicturePoint {
    double x = 0;
    double y = 0;
};

// The picture point under screen pixel (x, y) of a window `screen_width` x
// `screen_height` that shows a `picture_width` x `picture_height` picture
// stretched over it. Sizes of 0 or less give (0, 0).
PicturePoint picture_point(double x, double y, int screen_width, int screen_height,
                           int picture_width, int picture_height);

// True when the picture point lies in the gauge's box on its window.
bool in_box(const render::PlacedGauge& gauge, PicturePoint point);

// The gauge pixel under a picture point, the gauge drawn from its own
// `own_width` x `own_height` pixels scaled to its box. Points outside the box
// (a drag that left it) map outside the gauge; NaN, infinities and huge values
// are clamped to what a pixel coordinate holds.
host::Point gauge_pixel(const render::PlacedGauge& gauge, int own_width, int own_height,
                        PicturePoint point);

// The box of gauge pixels (left, top, width, height) in picture units.
struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
Box picture_box(const render::PlacedGauge& gauge, int own_width, int own_height, double left,
                double top, double width, double height);

// A double as a pixel coordinate: truncated toward minus infinity, clamped to
// +/- 2^30, NaN as 0.
std::int32_t to_pixel(double value);

}  // namespace view
