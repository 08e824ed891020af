#include "altimeter_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "bitmaps.h"
#include "dial_art.h"

namespace art::flight {
namespace {

using namespace ::flight::bitmap;

constexpr int kDialSize = 302;

constexpr double kNumeralRadius = 94;
constexpr double kNumeralSize = 26;

bool overlaps(const Box& box, Point centre, double half) {
    return centre.x + half > box.x && centre.x - half < box.right() && centre.y + half > box.y &&
           centre.y - half < box.bottom();
}

// Numerals 0 to 9 clockwise with 0 at twelve o'clock, 50 graduations (one per
// 20 feet on the hundreds needle), ALT and 100 FEET left of the pivot. The barometric
// window is the string's own box; the face paints none, and a numeral the
// window would cover moves round the dial, away from the window, until it
// clears it: moving out along its radius would run it into its own tick.
void paint_face(cairo_t* cr, const Scale& scale, const Box& window, double hub) {
    const double cx = scale.pivot_x(), cy = scale.pivot_y();
    draw_round_face(cr, kDialSize / 2.0, kDialSize / 2.0, 150);
    for (int i = 0; i < 50; ++i) {
        const bool numbered = i % 5 == 0;
        draw_tick(cr, cx, cy, scale.degrees(i * 20.0), numbered ? 112 : 122, 134,
                  numbered ? 3.4 : 1.8);
    }
    const double window_degrees =
        std::atan2(window.centre_x() - cx, cy - window.centre_y()) * 180 / std::numbers::pi;
    for (int digit = 0; digit <= 9; ++digit) {
        double degrees = scale.degrees(digit * 100.0);
        const double away = std::remainder(degrees - window_degrees, 360) < 0 ? -1 : 1;
        for (int step = 0; step < 30 && overlaps(window, polar(cx, cy, kNumeralRadius, degrees),
                                                 kNumeralSize / 2 - 2);
             ++step)
            degrees += away;
        draw_label(cr, std::to_string(digit), polar(cx, cy, kNumeralRadius, degrees), kNumeralSize);
    }
    // Left of the pivot: the ten-thousands pointer comes there only above
    // 70,000 feet, the long needles only between x700 and x900 feet.
    draw_label(cr, "ALT", {cx - 46, cy - 38}, 13);
    draw_label(cr, "100 FEET", {cx - 46, cy - 20}, 10);
    cairo_arc(cr, cx, cy, hub, 0, 6.2832);
    cairo_set_source_rgb(cr, 0.30, 0.30, 0.31);
    cairo_fill(cr);
}

// The ten-thousands pointer: a thin shaft from x 66 to a wide triangle whose
// blunt point fills the right edge's column on the pivot's row.
void paint_ten_thousands(cairo_t* cr, const gauge::Needle& needle, int width) {
    const double y = needle.common.offset_y;
    cairo_rectangle(cr, 66, y - 1.5, width - 24 - 66, 3);
    set_colour(cr, kWhite);
    cairo_fill(cr);
    cairo_move_to(cr, width - 26, y - 12);
    cairo_line_to(cr, width, y - 1);
    cairo_line_to(cr, width, y + 1);
    cairo_line_to(cr, width - 26, y + 12);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A hand whose shaft starts at column `tail_x`, `width` wide, ending in a point
// in the bitmap's last column.
void paint_hand(cairo_t* cr, const gauge::Needle& needle, double tail_x, int bitmap_width,
                double width) {
    draw_needle(cr, needle.common.offset_x, needle.common.offset_y, tail_x, bitmap_width - 1, width,
                0);
}

}  // namespace

// The hundreds needle's shaft starts at this column of its picture.
constexpr int kHundredsTail = 65;

std::vector<BitmapArt> altimeter_art(const GaugeSet& gauges) {
    const GaugeInfo& altimeter = gauge_named(gauges, "Altimetro");
    const gauge::Needle& hundreds = needle_drawing(altimeter, kHundredsNeedle);
    const gauge::Needle& thousands = needle_drawing(altimeter, kThousandsNeedle);
    const gauge::Needle& ten_thousands = needle_drawing(altimeter, kTenThousandsPointer);
    const Scale scale(hundreds);
    const Box window = element_of_kind(altimeter, gauge::kString).string_box;
    // The hundreds needle, the longest, starts on the hub's rim.
    const double hub = hub_reaching(hundreds.common.offset_x, kHundredsTail);
    return {
        {kAltimeterDial, kDialSize, kDialSize, 8,
         [scale, window, hub](cairo_t* cr) { paint_face(cr, scale, window, hub); }},
        {kTenThousandsPointer, 187, 128, 8,
         [&ten_thousands](cairo_t* cr) { paint_ten_thousands(cr, ten_thousands, 187); }},
        {kThousandsNeedle, 104, 27, 8,
         [&thousands](cairo_t* cr) { paint_hand(cr, thousands, 52, 104, 13); }},
        {kHundredsNeedle, 174, 17, 8,
         [&hundreds](cairo_t* cr) { paint_hand(cr, hundreds, kHundredsTail, 174, 6); }},
    };
}

}  // namespace art::flight
