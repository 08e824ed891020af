// Whether a rectangle of a panel picture shows something a pilot can see: a
// knob, a switch, a lever, a button spot, rather than the plain panel face.
#pragma once

#include <string>

#include "element_look.h"
#include "image.h"

namespace panel_checks {

struct DrawnUnder {
    // Luminance between the darkest and the lightest tenth of the rectangle.
    int spread = 0;
    // Share of the rectangle's pixels that differ from the face around it.
    double differing = 0;
    bool empty = false;  // the rectangle lies outside the picture

    bool visible() const;
    std::string describe() const;
};

DrawnUnder drawn_under(const render::Image& picture, const render::Box& box);

}  // namespace panel_checks
