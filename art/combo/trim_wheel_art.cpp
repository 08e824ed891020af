#include "trim_wheel_art.h"

#include <cmath>
#include <numbers>

#include "drawing.h"
#include "trim_wheel_bitmaps.h"

namespace art::combo {
namespace {

using namespace ::combo::bitmap;

constexpr int kStripWidth = 10;
constexpr int kStripHeight = 93;
// The strip shows the wheel's rim seen edge-on, from 70 degrees above the
// axis to 70 below: ribs crowd together toward both ends.
constexpr double kRimRadius = kStripHeight / 2.0 / std::sin(70 * std::numbers::pi / 180);
constexpr double kRibSpacingDegrees = 10;
constexpr double kVisibleDegrees = 70;

// Frame `frame` turns the rim by a fifth of the rib spacing more than the
// frame before, so frames 0, 1, 2, 3, 4, 0 ... move the ribs steadily up the
// strip and the reverse order down.
void paint_frame(cairo_t* cr, int frame) {
    const double centre = kStripHeight / 2.0;
    // The rim, darker toward its ends where it turns away.
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, 0, kStripHeight);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.09, 0.09, 0.10);
    cairo_pattern_add_color_stop_rgb(rim, 0.5, 0.20, 0.20, 0.21);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.09, 0.09, 0.10);
    cairo_rectangle(cr, 0, 0, kStripWidth, kStripHeight);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);

    const double phase = -frame * kRibSpacingDegrees / kTrimWheelFrameCount;
    const int ribs_each_way = static_cast<int>(kVisibleDegrees / kRibSpacingDegrees) + 1;
    for (int rib = -ribs_each_way; rib <= ribs_each_way; ++rib) {
        const double degrees = phase + rib * kRibSpacingDegrees;
        if (std::abs(degrees) > kVisibleDegrees) continue;
        const double radians = degrees * std::numbers::pi / 180;
        // Lit from the front: ribs facing the pilot are the brightest and widest.
        const double light = 0.35 + 0.45 * std::cos(radians);
        const double thickness = 2.2 * std::cos(radians) + 0.6;
        const double y = centre + kRimRadius * std::sin(radians);
        cairo_rectangle(cr, 1, y - thickness / 2, kStripWidth - 2, thickness);
        cairo_set_source_rgb(cr, light, light, light * 1.02);
        cairo_fill(cr);
    }
}

void paint_nothing(cairo_t*) {}

}  // namespace

std::vector<BitmapArt> trim_wheel_art(const GaugeSet&) {
    std::vector<BitmapArt> art;
    art.push_back({kTrimWheelBackground, kStripWidth, kStripHeight, 8, paint_nothing});
    for (std::uint32_t frame = 0; frame < kTrimWheelFrameCount; ++frame) {
        art.push_back({kTrimWheelFrames + frame, kStripWidth, kStripHeight, 8,
                       [frame](cairo_t* cr) { paint_frame(cr, static_cast<int>(frame)); }});
    }
    return art;
}

}  // namespace art::combo
