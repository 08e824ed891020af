// The background of one panel window, painted from where its configuration
// places the gauges: a panel face with a recess and shadow under each gauge,
// and a labelled push spot under each invisible window button, so the button
// lies over something a pilot can see and read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image.h"

namespace art {

struct GaugeBox {
    std::string gauge;  // Module!Gauge
    int x{}, y{}, width{}, height{};
};

struct WindowButton {
    int x{}, y{}, width{}, height{};
    std::string label;  // the title of the window it opens and closes
};

struct BackgroundPlan {
    int width{}, height{};
    std::vector<GaugeBox> gauges;       // recessed, except the buttons
    std::vector<WindowButton> buttons;  // painted spots with their labels
};

RgbImage paint_background(const BackgroundPlan& plan);

}  // namespace art
