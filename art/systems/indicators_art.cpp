#include "indicators_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "flight/dial_art.h"
#include "indicator_bitmaps.h"

namespace art::systems {
namespace {

using namespace ::systems::bitmap;
using flight::Scale;

constexpr Colour kPureWhite = {1, 1, 1};

// --- Compass card: 1.6 pixels per degree, headings falling to the right.

constexpr int kCardWidth = 651;
constexpr int kCardHeight = 30;
constexpr int kWindowWidth = 75;
constexpr int kLubberFirstColumn = 36;
constexpr int kLubberColumns = 3;
constexpr double kPixelsPerDegree = 1.6;
constexpr double kLabelRow = 9.5;
constexpr double kLabelSize = 15.5;

// The label centres the card is known by; the labels between them share the
// distance evenly (about 48 pixels, 30 degrees).
struct CardAnchor {
    int label;  // counted from the left, 0 to 12
    double x;
};
constexpr CardAnchor kAnchors[] = {{0, 39}, {3, 180}, {9, 469}, {12, 614}};
constexpr const char* kCardLabels[] = {"N",  "33", "30", "W", "24", "21", "S",
                                       "15", "12", "E",  "6", "3",  "N"};

double label_centre(int label) {
    for (std::size_t i = 0; i + 1 < std::size(kAnchors); ++i) {
        const CardAnchor& a = kAnchors[i];
        const CardAnchor& b = kAnchors[i + 1];
        if (label >= a.label && label <= b.label)
            return a.x + (b.x - a.x) * (label - a.label) / (b.label - a.label);
    }
    return kAnchors[0].x;
}

void paint_card(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kCardWidth, kCardHeight);
    set_colour(cr, kDisplayBlack);
    cairo_fill(cr);
    // One-pixel graduations every 5 degrees in step with the first N, longer
    // every 10.
    const int north = static_cast<int>(kAnchors[0].x);
    const int step = static_cast<int>(5 * kPixelsPerDegree);
    set_colour(cr, kPureWhite);
    for (int x = north % step; x < kCardWidth; x += step) {
        const bool longer = (x - north) % (2 * step) == 0;
        const int top = longer ? 18 : 23;
        cairo_rectangle(cr, x, top, 1, kCardHeight - top);
    }
    cairo_fill(cr);
    // Large figures filling the card above the graduations, wide enough that
    // the lubber line hides little of one, narrow enough that two show side
    // by side in the window, either side of the line.
    for (int label = 0; label < static_cast<int>(std::size(kCardLabels)); ++label)
        flight::draw_label(cr, kCardLabels[label], {label_centre(label) + 0.5, kLabelRow},
                           kLabelSize, kPureWhite);
}

// The window shows the card through its one dark colour; the white bar is the
// lubber line.
void paint_card_window(cairo_t* cr) {
    cairo_rectangle(cr, kLubberFirstColumn, 0, kLubberColumns, kCardHeight);
    set_colour(cr, kPureWhite);
    cairo_fill(cr);
}
constexpr Rgb kWindowHole = {1, 1, 1};

// --- Air temperature: degrees Fahrenheit outside, Celsius inside.

constexpr int kDialSize = 302;
constexpr double kBezelRadius = 150;
constexpr double kFaceRadius = 137;

double fahrenheit(double celsius) {
    return celsius * 1.8 + 32;
}

void paint_chrome_bezel(cairo_t* cr, double cx, double cy) {
    cairo_arc(cr, cx, cy, kBezelRadius, 0, 2 * std::numbers::pi);
    cairo_pattern_t* chrome = cairo_pattern_create_linear(cx - kBezelRadius, cy - kBezelRadius,
                                                          cx + kBezelRadius, cy + kBezelRadius);
    cairo_pattern_add_color_stop_rgb(chrome, 0, 0.93, 0.93, 0.95);
    cairo_pattern_add_color_stop_rgb(chrome, 0.35, 0.58, 0.59, 0.62);
    cairo_pattern_add_color_stop_rgb(chrome, 0.55, 0.85, 0.86, 0.88);
    cairo_pattern_add_color_stop_rgb(chrome, 1, 0.30, 0.30, 0.33);
    cairo_set_source(cr, chrome);
    cairo_fill(cr);
    cairo_pattern_destroy(chrome);
    cairo_arc(cr, cx, cy, kFaceRadius + 3, 0, 2 * std::numbers::pi);
    set_colour(cr, {0.22, 0.22, 0.24});
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, kFaceRadius, 0, 2 * std::numbers::pi);
    set_colour(cr, flight::kFaceBlack);
    cairo_fill(cr);
}

// The numbered Fahrenheit graduations reach in past the needle's table points,
// about 100 pixels out; their numerals stand inside them and the Celsius
// scale inside those.
void paint_air_temperature_dial(cairo_t* cr, const Scale& scale) {
    const double cx = scale.pivot_x(), cy = scale.pivot_y();
    paint_chrome_bezel(cr, cx, cy);
    // Freezing and below, on the Fahrenheit scale.
    flight::draw_arc_band(cr, cx, cy, scale.degrees(-60), scale.degrees(32), 128, 133,
                          {0.20, 0.45, 0.90});
    for (int f = -60; f <= 160; f += 10) {
        const bool numbered = f % 20 == 0;
        flight::draw_tick(cr, cx, cy, scale.degrees(f), numbered ? 96 : 118, 133,
                          numbered ? 3 : 1.8);
        if (numbered)
            flight::draw_label(cr, std::to_string(f), flight::polar(cx, cy, 82, scale.degrees(f)),
                               14);
    }
    const Colour celsius_colour = {0.95, 0.80, 0.35};
    // Only over the numbered span: beyond it the scale would reach the caption.
    for (int c = -40; c <= 60; c += 10) {
        const double f = fahrenheit(c);
        const bool numbered = c % 20 == 0;
        flight::draw_tick(cr, cx, cy, scale.degrees(f), 56, numbered ? 67 : 63,
                          numbered ? 2.6 : 1.6, celsius_colour);
        if (numbered)
            flight::draw_label(cr, std::to_string(c), flight::polar(cx, cy, 45, scale.degrees(f)),
                               12, celsius_colour);
    }
    flight::draw_label(cr, "AIR TEMP", {cx, cy + 46}, 13);
    flight::draw_label(cr, "\u00b0C", {cx, cy + 72}, 13, celsius_colour);
    flight::draw_label(cr, "\u00b0F", {cx, cy + 108}, 15);
}

// Grey, pointing right from the pivot, with a short wide tail round it.
void paint_air_temperature_needle(cairo_t* cr, double pivot_x, double pivot_y, double tip_x) {
    const double end = tip_x + 1;
    cairo_move_to(cr, 0, pivot_y - 5);
    cairo_line_to(cr, pivot_x + 12, pivot_y - 2.5);
    cairo_line_to(cr, end - 14, pivot_y - 2.5);
    cairo_line_to(cr, end, pivot_y - 1);
    cairo_line_to(cr, end, pivot_y + 1);
    cairo_line_to(cr, end - 14, pivot_y + 2.5);
    cairo_line_to(cr, pivot_x + 12, pivot_y + 2.5);
    cairo_line_to(cr, 0, pivot_y + 5);
    cairo_close_path(cr);
    set_colour(cr, {0.74, 0.75, 0.77});
    cairo_fill(cr);
    cairo_arc(cr, pivot_x, pivot_y, 6, 0, 2 * std::numbers::pi);
    set_colour(cr, {0.45, 0.45, 0.47});
    cairo_fill(cr);
}

// --- Flap and trim: a white bar across the mark's middle rows.

constexpr int kMarkWidth = 14;
constexpr int kMarkHeight = 10;

void paint_mark(cairo_t* cr) {
    cairo_rectangle(cr, 0, 2, kMarkWidth, 6);
    set_colour(cr, kPureWhite);
    cairo_fill(cr);
}

// Painted by nobody: the panel's artwork shows through.
void paint_nothing(cairo_t*) {}

}  // namespace

std::vector<BitmapArt> indicators_art(const GaugeSet& gauges) {
    const gauge::Needle& needle =
        flight::needle_drawing(gauge_named(gauges, "TempAir"), kAirTemperatureNeedle);
    const Scale scale(needle);
    const double pivot_x = needle.common.offset_x, pivot_y = needle.common.offset_y;
    return {
        {kCompassSurface, 118, 124, 8, paint_nothing},
        {kCompassCard, kCardWidth, kCardHeight, 8, paint_card},
        {kCompassWindow, kWindowWidth, kCardHeight, 8, paint_card_window, kWindowHole},
        {kAirTemperatureDial, kDialSize, kDialSize, 8,
         [scale](cairo_t* cr) { paint_air_temperature_dial(cr, scale); }},
        {kAirTemperatureNeedle, 138, 21, 8,
         [=](cairo_t* cr) { paint_air_temperature_needle(cr, pivot_x, pivot_y, 137); }},
        {kFlapSurface, 45, 95, 8, paint_nothing},
        {kFlapMark, kMarkWidth, kMarkHeight, 8, paint_mark},
        {kTrimSurface, 45, 94, 8, paint_nothing},
        {kTrimMark, kMarkWidth, kMarkHeight, 8, paint_mark},
    };
}

}  // namespace art::systems
