#include "clock_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "clock_bitmaps.h"
#include "flight/dial_art.h"

namespace art::navclock {
namespace {

using namespace ::navclock::bitmap;
using flight::Scale;

constexpr int kDialWidth = 306;
constexpr int kDialHeight = 302;
constexpr double kFaceRadius = 140;
constexpr Colour kHubGrey = {0.22, 0.22, 0.23};

// The minute track lies where the hands' tables put their points (about 111
// pixels out), just beyond the reach of the minute and second hands; the
// numerals stand inside it.
constexpr double kTrackOuter = 121;
constexpr double kMinuteInner = 105;
constexpr double kFiveMinuteInner = 97;
constexpr double kNumeralRadius = 84;

// The dial centres on the hands' pivot; the minute table places every
// graduation, the hour table the numerals.
void paint_dial(cairo_t* cr, const Scale& minutes, const Scale& hours, const Box& field,
                const Box& knob) {
    const double cx = minutes.pivot_x(), cy = minutes.pivot_y();
    flight::draw_round_face(cr, cx, cy, kFaceRadius);
    for (int minute = 1; minute < 60; ++minute) {
        const bool five = minute % 5 == 0;
        flight::draw_tick(cr, cx, cy, minutes.degrees(minute),
                          five ? kFiveMinuteInner : kMinuteInner, kTrackOuter, five ? 4 : 2);
    }
    // The index at twelve: a white wedge pointing at the pivot.
    const flight::Point tip = flight::polar(cx, cy, kFiveMinuteInner, minutes.degrees(0));
    const flight::Point left = flight::polar(cx, cy, kTrackOuter + 2, minutes.degrees(0) - 2.6);
    const flight::Point right = flight::polar(cx, cy, kTrackOuter + 2, minutes.degrees(0) + 2.6);
    cairo_move_to(cr, tip.x, tip.y);
    cairo_line_to(cr, left.x, left.y);
    cairo_line_to(cr, right.x, right.y);
    cairo_close_path(cr);
    set_colour(cr, kWhite);
    cairo_fill(cr);
    for (int hour : {3, 6, 9})
        flight::draw_numeral(cr, hours, hour, std::to_string(hour), kNumeralRadius, 26);
    flight::draw_numeral(cr, hours, 0, "12", kNumeralRadius - 2, 26);
    flight::draw_label(cr, "QUARTZ", {cx, cy - 52}, 10);
    draw_display_window(cr, field);
    // The window shows hours with their hundredths, not a time of day: 12.60
    // is not 12:60.
    flight::draw_label(cr, "HRS", {field.x - 12.0, field.centre_y()}, 8);

    // The setting knob in the lower left corner, outside the face, filling
    // most of its area.
    draw_pointer_knob(cr, knob.centre_x(), knob.centre_y(), knob.width / 2.0 - 6, 0);
}

// A white hand along the pivot's row with a dark hub over the pivot; the
// second hand also has a counterweight tail left of the pivot.
struct HandArt {
    std::uint32_t bitmap;
    int width, height;
    double tail_x, tip_x, shaft_width, hub_radius;
};

// The hand's axis is the pivot's row line, on which the host turns it.
void paint_hand(cairo_t* cr, const HandArt& hand, double pivot_x, double pivot_y) {
    flight::draw_needle(cr, pivot_x, pivot_y, hand.tail_x, hand.tip_x, hand.shaft_width, 0);
    if (hand.tail_x < pivot_x - hand.hub_radius) {
        // The counterweight: a broader bar at the end of the tail.
        cairo_rectangle(cr, hand.tail_x, pivot_y - hand.shaft_width * 1.5, 14,
                        hand.shaft_width * 3);
        set_colour(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_arc(cr, pivot_x, pivot_y, hand.hub_radius, 0, 2 * std::numbers::pi);
    set_colour(cr, kHubGrey);
    cairo_fill(cr);
}

// The minute and second hands reach to the minute track's inner end; the
// pictures' last columns stay clear.
constexpr HandArt kHands[] = {
    {kHourHand, 88, 23, 6, 82, 9, 6},
    {kMinuteHand, 116, 23, 6, 114, 6, 6},
    {kSecondHand, 155, 15, 4, 153, 2, 4},
};

}  // namespace

std::vector<BitmapArt> clock_art(const GaugeSet& gauges) {
    const GaugeInfo& clock = gauge_named(gauges, "Clock");
    const Scale minutes(flight::needle_drawing(clock, kMinuteHand));
    const Scale hours(flight::needle_drawing(clock, kHourHand));
    const Box field = element_of_kind(clock, gauge::kString).string_box;
    // The knob is the second parent under the whole gauge's.
    Box knob;
    int parents = 0;
    for (const AreaInfo& area : clock.areas)
        if (area.parent && ++parents == 3) knob = area.box;

    std::vector<BitmapArt> art;
    art.push_back({kClockDial, kDialWidth, kDialHeight, 8,
                   [=](cairo_t* cr) { paint_dial(cr, minutes, hours, field, knob); }});
    for (const HandArt& hand : kHands) {
        const gauge::Needle& needle = flight::needle_drawing(clock, hand.bitmap);
        const double pivot_x = needle.common.offset_x, pivot_y = needle.common.offset_y;
        art.push_back({hand.bitmap, hand.width, hand.height, 8,
                       [=](cairo_t* cr) { paint_hand(cr, hand, pivot_x, pivot_y); }});
    }
    return art;
}

}  // namespace art::navclock
