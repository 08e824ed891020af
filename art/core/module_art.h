// The bitmaps of one module: painters, and the module's list of which painter
// paints which of its gauges.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "declarations.h"
#include "image.h"

namespace art {

struct BitmapArt {
    std::uint32_t id{};
    int width{};
    int height{};
    int bits_per_pixel{};  // 8 (palette) or 24
    // Paints on a fully transparent surface of width x height. Empty for a
    // bitmap the declarations name but the module deliberately does not carry
    // (an icon state that shows nothing).
    std::function<void(cairo_t*)> paint;
    // The colour of the pixels the painting leaves uncovered. Cairo never leaves
    // an opaque pixel darker than near-black, but a window whose see-through
    // part is one exact dark colour needs it.
    Rgb uncovered = kTransparent;
};

// The gauges handed to a painter: those its line of the module's list names,
// in that order. They live until every bitmap is painted.
using GaugeSet = std::vector<const GaugeInfo*>;

// A painter paints the bitmaps of one gauge, or of a family of gauges that
// share pictures, from their declarations.
using Painter = std::vector<BitmapArt> (*)(const GaugeSet& gauges);

// Whether a line's painter paints the root images of its gauges. A module that
// declares another module's gauge again with pictures of its own for the roots
// leaves them to another line.
enum class Roots { kPainted, kLeftOut };

struct PainterUse {
    std::vector<std::string> gauges;  // by name, as the declarations give them
    Painter painter{};
    Roots roots = Roots::kPainted;
};

// Defined in art/modules/<Module>.cpp: the module's painters. Every bitmap its
// declarations draw must be painted by exactly one line.
std::vector<PainterUse> module_painters();

}  // namespace art
