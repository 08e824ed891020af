#include "setting_knobs.h"

#include <array>
#include <string_view>

#include "drawing.h"

namespace art {
namespace {

struct KnobArea {
    std::string_view gauge;
    double native_width;  // of the gauge's face bitmap
    double x, y, side;    // the knob's click area in the face's pixels
    bool pointer;         // a course knob with its index, as VOR 2's painted one
};

// The click areas of the knobs, as the gauges declare them.
constexpr std::array kKnobAreas = {
    KnobArea{"Ostrel0!Altimetro", 302, 6, 241, 64, false},
    KnobArea{"Ostrel1!Vor1", 302, 2, 232, 64, true},
    KnobArea{"Ostrel1!Adf", 302, 3, 232, 64, true},
    KnobArea{"Ostrel3!Vor2rpm", 302, 2, 232, 64, true},
    // The heading knob, whose area reaches past the bezel's right edge.
    KnobArea{"Ostrel0!Gyro", 300, 260, 255, 64, true},
};

}  // namespace

void paint_setting_knob(cairo_t* cr, const GaugeBox& box) {
    for (const KnobArea& area : kKnobAreas) {
        if (box.gauge != area.gauge || box.width <= 0) continue;
        const double scale = box.width / area.native_width;
        const double cx = box.x + (area.x + area.side / 2) * scale;
        const double cy = box.y + (area.y + area.side / 2) * scale;
        // The knob fills its area but for a narrow margin; most of it lies
        // outside the face, which hides the rest.
        const double radius = area.side * 29.0 / 64 * scale;
        if (area.pointer)
            draw_course_knob(cr, cx, cy, radius);
        else
            draw_concentric_knob(cr, cx, cy, radius, radius * 0.5);
    }
}

}  // namespace art
