// What one element shows in one drawing and where: the picture to paint, the
// transformation that places it, and the pixels it may touch. Two looks that
// are the same() paint the same pixels, which is how a frame finds what changed.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>

#include "image.h"

namespace render {

// A rectangle of pixels: x0 <= x < x1, y0 <= y < y1.
struct Box {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool intersects(const Box& other) const {
        return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
    }
    // True when the boxes overlap or touch along an edge.
    bool touches(const Box& other) const {
        return x0 <= other.x1 && other.x0 <= x1 && y0 <= other.y1 && other.y0 <= y1;
    }
    Box united(const Box& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1),
                std::max(y1, other.y1)};
    }
    Box clipped(const Box& bounds) const {
        Box box{std::max(x0, bounds.x0), std::max(y0, bounds.y0), std::min(x1, bounds.x1),
                std::min(y1, bounds.y1)};
        return box.empty() ? Box{} : box;
    }
    friend bool operator==(const Box&, const Box&) = default;
};

// Where a gauge lands in a picture: its pixel (0, 0) at (x, y), each gauge
// pixel scale_x by scale_y picture pixels.
struct GaugeView {
    double x = 0;
    double y = 0;
    double scale_x = 1;
    double scale_y = 1;
    bool scales() const { return scale_x != 1.0 || scale_y != 1.0; }
};

struct ElementLook {
    // None: the element draws nothing (hidden, failed, an icon at -1).
    const Image* picture = nullptr;
    // Changes whenever the renderer redraws `picture` in place (texts, moving
    // images and sprites keep one picture each and draw it again on change).
    std::uint64_t version = 0;
    // From the picture's pixels to the target's.
    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
    // The target pixels the picture may touch.
    Box box;

    bool drawn() const { return picture != nullptr; }
    bool same(const ElementLook& other) const {
        if (picture != other.picture) return false;
        if (picture == nullptr) return true;
        return version == other.version && matrix.xx == other.matrix.xx &&
               matrix.yx == other.matrix.yx && matrix.xy == other.matrix.xy &&
               matrix.yy == other.matrix.yy && matrix.x0 == other.matrix.x0 &&
               matrix.y0 == other.matrix.y0;
    }
};

// Paints a look onto `cr` (whose own transformation is the identity).
void paint_look(cairo_t* cr, const ElementLook& look);

// Paints `picture` with its top-left corner at the current origin, through the
// current transformation. The source is padded (its edge pixels extend) and
// only its own rectangle is filled, so a turned or scaled bitmap gets no dark
// or faded fringe from sampling outside its pixels.
void paint_picture(cairo_t* cr, const Image& picture);

}  // namespace render
