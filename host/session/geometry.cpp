/*
 * Converts points between screen pixels, a window's picture units and a gauge's own pixels by
 * linear scaling; gauge_pixel and picture_box use reciprocal scales, so they map in opposite
 * directions. A zero or negative size never divides: it yields (0, 0) or a scale of 1.
 */
#include "geometry.h"

#include <algorithm>
#include <cmath>

namespace view {

std::int32_t to_pixel(double value) {
    // Clamping to 2^30 before floor keeps the result inside int32, since converting an
    // out-of-range double is undefined; 1e12 gives 1073741824 and -0.5 gives -1.
    constexpr double kLimit = 1 << 30;
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(std::floor(std::clamp(value, -kLimit, kLimit)));
}

PicturePoint picture_point(double x, double y, int screen_width, int screen_height,
                           int picture_width, int picture_height) {
    if (screen_width <= 0 || screen_height <= 0 || picture_width <= 0 || picture_height <= 0)
        return {};
    // For example, screen x 400 on an 800-pixel-wide window showing a 1600-wide picture gives
    // picture x 800.
    return {x * picture_width / screen_width, y * picture_height / screen_height};
}

bool in_box(const render::PlacedGauge& gauge, PicturePoint point) {
    const double left = gauge.entry->x;
    const double top = gauge.entry->y;
    // The box is half-open: its left and top edges count as inside, its right and bottom edges do
    // not.
    return point.x >= left && point.x < left + gauge.width && point.y >= top &&
           point.y < top + gauge.height;
}

host::Point gauge_pixel(const render::PlacedGauge& gauge, int own_width, int own_height,
                        PicturePoint point) {
    // A box 100 wide drawn from 200 own pixels gives scale 2, so a point 50 picture units past the
    // box's left edge maps to gauge pixel 100.
    const double scale_x = gauge.width > 0 ? static_cast<double>(own_width) / gauge.width : 1;
    const double scale_y = gauge.height > 0 ? static_cast<double>(own_height) / gauge.height : 1;
    return {to_pixel((point.x - gauge.entry->x) * scale_x),
            to_pixel((point.y - gauge.entry->y) * scale_y)};
}

Box picture_box(const render::PlacedGauge& gauge, int own_width, int own_height, double left,
                double top, double width, double height) {
    // The same 100-wide box drawn from 200 own pixels gives scale 0.5 here, so a gauge left of 40
    // lands 20 picture units past the box's x.
    const double scale_x = own_width > 0 ? gauge.width / static_cast<double>(own_width) : 1;
    const double scale_y = own_height > 0 ? gauge.height / static_cast<double>(own_height) : 1;
    return {gauge.entry->x + left * scale_x, gauge.entry->y + top * scale_y, width * scale_x,
            height * scale_y};
}

}  // namespace view
