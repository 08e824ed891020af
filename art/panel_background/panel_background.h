// The background of one panel window, painted from where its configuration
// places the gauges: a panel face with a recess and shadow under each gauge,
// a labelled push spot under each invisible window button and a lever under
// each invisible lever area, so that every invisible gauge lies over something
// a pilot can see and read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"
#include "lever_layer.h"

namespace art {

struct GaugeBox {
    std::string gauge;  // Module!Gauge
    int x{}, y{}, width{}, height{};
};

struct WindowButton {
    int x{}, y{}, width{}, height{};
    std::string label;  // the title of the window it opens and closes
};

// The invisible drag areas over the engine control levers: the panel paints
// the lever under each, in its slot on a quadrant.
using LeverKind = render::Lever;

struct LeverArea {
    render::AreaBox area{};  // the drag area, in the window's pixels
    LeverKind kind{};
};

struct BackgroundPlan {
    int width{}, height{};
    std::vector<GaugeBox> gauges;       // recessed, except the buttons and levers
    std::vector<WindowButton> buttons;  // painted spots with their labels
    std::vector<LeverArea> levers;      // levers on their quadrant
};

RgbImage paint_background(const BackgroundPlan& plan);

}  // namespace art
