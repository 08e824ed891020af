#include "dials_art.h"

#include <cmath>
#include <string>

#include "bitmaps.h"
#include "dial_art.h"
#include "tachometer_dial_art.h"

namespace art::flight {
namespace {

using namespace ::flight::bitmap;

constexpr int kDialSize = 302;
constexpr double kFaceRadius = 150;
constexpr double kFaceCentre = kDialSize / 2.0;

// 0 at nine o'clock, UP above and DOWN below, 5 to 20 (hundreds of feet per
// minute) on both halves.
void paint_vsi_dial(cairo_t* cr, const Scale& scale, double hub) {
    const double cx = scale.pivot_x(), cy = scale.pivot_y();
    draw_round_face(cr, kFaceCentre, kFaceCentre, kFaceRadius);
    const TickRadii radii{126, 104, 114, 84};
    draw_graduations(cr, scale, -2000, 2000, 100, 500, radii);
    for (int hundreds : {5, 10, 15, 20}) {
        for (int sign : {-1, 1})
            draw_numeral(cr, scale, sign * hundreds * 100.0, std::to_string(hundreds),
                         radii.numerals, 22);
    }
    draw_numeral(cr, scale, 0, "0", radii.numerals, 24);
    draw_label(cr, "UP", polar(cx, cy, 52, scale.degrees(300)), 15);
    draw_label(cr, "DOWN", polar(cx, cy, 50, scale.degrees(-300)), 15);
    draw_label(cr, "VERTICAL SPEED", {cx + 34, cy - 40}, 11);
    draw_label(cr, "100 FEET PER MINUTE", {cx + 34, cy + 42}, 9);
    draw_hub(cr, scale, hub);
}

// Knots, 40 to 160 numbered; white arc (flaps) inside the graduations, green
// (normal) and yellow (caution) arcs round their outer ends, so that every
// graduation stands out against the black face, a red line at the
// never-exceed speed across both, and the stop at 0 reaching in to where the
// needle's table puts it.
void paint_asi_dial(cairo_t* cr, const Scale& scale, double hub) {
    const double cx = scale.pivot_x(), cy = scale.pivot_y();
    draw_round_face(cr, kFaceCentre, kFaceCentre, kFaceRadius);
    const TickRadii radii{124, 107, 116, 86};
    draw_arc_band(cr, cx, cy, scale.degrees(33), scale.degrees(85), 100, 106, kWhite);
    draw_arc_band(cr, cx, cy, scale.degrees(44), scale.degrees(129), 125, 132, kArcGreen);
    draw_arc_band(cr, cx, cy, scale.degrees(129), scale.degrees(163), 125, 132, kArcYellow);
    draw_tick(cr, cx, cy, scale.degrees(163), 104, 133, 4, kArcRed);
    draw_graduations(cr, scale, 40, 180, 5, 10, radii);
    draw_tick(cr, cx, cy, scale.degrees(0), 94, radii.outer, 3.2);
    for (int knots = 40; knots <= 160; knots += 20)
        draw_numeral(cr, scale, knots, std::to_string(knots), radii.numerals, 20);
    // Both captions above the hub: a needle in normal flight (60 to 140 kt)
    // sweeps the right, lower and left of the face, never the top.
    draw_label(cr, "AIRSPEED", {cx, cy - 52}, 14);
    draw_label(cr, "KNOTS", {cx, cy - 32}, 12);
    draw_hub(cr, scale, hub);
}

// The needle pictures: a white shaft lit from column `tail_x` to the tip's
// column `tip_x`.
struct DialArt {
    const char* gauge;
    std::uint32_t dial;
    void (*paint_dial)(cairo_t*, const Scale&, double hub);
    std::uint32_t needle;
    int needle_width, needle_height;
    double tail_x, tip_x;
    bool hub_on_needle;  // the pivot lies on the needle's tail, not in the black left of it
};

constexpr DialArt kDials[] = {
    {"Vsi", kVsiDial, paint_vsi_dial, kVsiNeedle, 138, 21, 29, 136, true},
    {"Asi", kAsiDial, paint_asi_dial, kAsiNeedle, 142, 21, 30, 140, false},
    {"Rpm", kRpmDial, paint_tachometer_dial, kRpmNeedle, 138, 21, 29, 136, false},
};

constexpr double kNeedleShaftWidth = 6;
// The hub stays on the tail, which starts three pixels left of the pivot.
constexpr double kNeedleHubRadius = 3;

}  // namespace

std::vector<BitmapArt> dials_art(const GaugeSet& gauges) {
    std::vector<BitmapArt> art;
    for (const DialArt& dial : kDials) {
        const gauge::Needle& needle = needle_drawing(gauge_named(gauges, dial.gauge), dial.needle);
        const Scale scale(needle);
        const double pivot_x = needle.common.offset_x, pivot_y = needle.common.offset_y;
        // A needle whose shaft starts beyond its pivot starts on the hub's rim.
        const double hub = dial.hub_on_needle ? kHubRadius : hub_reaching(pivot_x, dial.tail_x);
        art.push_back({dial.dial, kDialSize, kDialSize, 8,
                       [scale, hub, &dial](cairo_t* cr) { dial.paint_dial(cr, scale, hub); }});
        art.push_back({dial.needle, dial.needle_width, dial.needle_height, 8, [=](cairo_t* cr) {
                           draw_needle(cr, pivot_x, pivot_y, dial.tail_x, dial.tip_x,
                                       kNeedleShaftWidth,
                                       dial.hub_on_needle ? kNeedleHubRadius : 0);
                       }});
    }
    return art;
}

}  // namespace art::flight
