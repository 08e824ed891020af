// Whether a rectangle of a panel window shows something a pilot can see: a
// knob, a switch, a lever, a button spot, rather than the plain panel face.
// Something is there when a gauge's picture covers most of the rectangle (a
// radio display, a lever's slot), when a picture or a separate part of one
// lies mostly inside it (a knob, a switch, a position's name printed beside a
// lock; a lever's handle wherever it reaches in), or when the window's background
// bitmap has a thing painted inside it (a button spot, a knob painted on the panel): a patch unlike
// the panel face around it that ends within reach of the rectangle. The rim of a dial or of its
// cut-out that only crosses a corner of the rectangle is none of these.
#pragma once

#include <string>
#include <vector>

#include "element_look.h"
#include "gauge.h"
#include "image.h"

namespace panel_checks {

struct DrawnUnder {
    // The largest share of the rectangle one picture covers.
    double covered = 0;
    // The most pixels inside the rectangle of a picture, or of a separate part
    // of one, lying mostly inside it.
    int inside = 0;
    // The largest patch painted on the background that lies within reach.
    int painted = 0;
    bool empty = false;  // the rectangle lies outside the window

    bool visible() const;
    std::string describe() const;
};

// An element drawn over the window's background, in the window's pixels.
struct LookOf {
    const gauge::Element* element;
    const render::ElementLook* look;
};

// `plain` is the window's background alone; `looks` what is drawn over it.
DrawnUnder drawn_under(const render::Image& plain, const std::vector<LookOf>& looks,
                       const render::Box& box);

}  // namespace panel_checks
