// The strip is a dark bezel with the switches painted in their off positions
// where the icons sit, the master slot left empty (the master icon draws no
// image for values it does not know), and the legends around them.
#include "switch_art.h"

#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>
#include <string>

#include "switch_parts.h"
#include "systems/switch_bitmaps.h"

namespace art::systems {
namespace {

using namespace ::systems::bitmap;

constexpr int kStripWidth = 453;
constexpr int kStripHeight = 116;
constexpr int kKnobWidth = 49;
constexpr int kKnobHeight = 212;

// Where the icon showing `bitmap` first sits on the strip.
Box icon_box(const GaugeInfo& gauge, std::uint32_t bitmap, int width, int height) {
    for (const ElementInfo& element : gauge.elements)
        if (element.kind == gauge::kIcon && element.bitmap == bitmap)
            return {element.x, element.y, width, height};
    throw std::runtime_error("switch art: no icon draws " + std::to_string(bitmap));
}

struct Rocker {
    std::uint32_t off_bitmap;
    int width, height;
    const char* caption;  // on the paddle
    const char* legend;   // below it on the strip
};

constexpr Rocker kRockers[] = {
    {kFuelPumpOff, 41, 66, "PUMP", "FUEL PUMP"},
    {kLandingLightOff, 38, 61, "LDG", "LANDING LIGHT"},
    {kAntiCollisionOff, 39, 62, "ACL", "ANTI COLL LIGHT"},
    {kPitotHeatOff, 41, 63, "PITOT", "PITOT HEAT"},
};

constexpr int kMasterWidth = 41, kMasterHeight = 66;
constexpr int kWheelWidth = 29, kWheelHeight = 71;
constexpr int kLeverSize = 37, kLeverHeight = 36;

constexpr Colour kLegend = {0.85, 0.85, 0.82};

void vertical_text(cairo_t* cr, const char* text, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -std::numbers::pi / 2);
    draw_text(cr, text, 0, 0, size, kLegend);
    cairo_restore(cr);
}

// Legends that wrap onto two lines at their last space.
void legend(cairo_t* cr, const std::string& text, double cx, double top) {
    const auto space = text.rfind(' ');
    if (space == std::string::npos) {
        draw_text(cr, text, cx, top + 4, 6.5, kLegend);
        return;
    }
    draw_text(cr, text.substr(0, space), cx, top + 4, 6.5, kLegend);
    draw_text(cr, text.substr(space + 1), cx, top + 11.5, 6.5, kLegend);
}

// The master slot and the four rockers with their legends, as Ostrel2 shows
// them: the switches in their off positions under the icons.
void paint_switch_row(cairo_t* cr, const GaugeInfo& gauge) {
    // The master slot, empty: the rocker icon fills it.
    const Box master = icon_box(gauge, kMasterBothOff, kMasterWidth, kMasterHeight);
    rounded_rectangle(cr, master.x, master.y, master.width, master.height, 4);
    cairo_set_source_rgb(cr, 0.05, 0.05, 0.06);
    cairo_fill(cr);
    draw_text(cr, "MASTER", master.centre_x(), master.bottom() + 8, 7, kLegend);

    for (const Rocker& rocker : kRockers) {
        const Box box = icon_box(gauge, rocker.off_bitmap, rocker.width, rocker.height);
        draw_text(cr, "ON", box.centre_x(), box.y - 5, 6, kLegend);
        draw_rocker(cr, box, false, kRockerWhite, rocker.caption);
        draw_text(cr, "OFF", box.centre_x(), box.bottom() + 4, 5.5, kLegend);
        legend(cr, rocker.legend, box.centre_x(), box.bottom() + 8);
    }
}

// The same stretch as one flat field of the bezel's grey, from the master slot
// to the pitot heat rocker, over the bezel's inner height.
void paint_plain_row(cairo_t* cr, const GaugeInfo& gauge) {
    const Box master = icon_box(gauge, kMasterBothOff, kMasterWidth, kMasterHeight);
    const Rocker& last = kRockers[std::size(kRockers) - 1];
    const Box pitot = icon_box(gauge, last.off_bitmap, last.width, last.height);
    cairo_rectangle(cr, master.x - 4, 4, pitot.right() + 4 - (master.x - 4), kStripHeight - 8);
    set_colour(cr, kBezelGrey);
    cairo_fill(cr);
}

}  // namespace

void paint_strip(cairo_t* cr, const GaugeInfo& gauge, StripRow row) {
    // The bezel: a brushed dark plate with a lighter edge and four screws.
    rounded_rectangle(cr, 1, 1, kStripWidth - 2, kStripHeight - 2, 8);
    cairo_pattern_t* plate = cairo_pattern_create_linear(0, 0, 0, kStripHeight);
    cairo_pattern_add_color_stop_rgb(plate, 0, 0.22, 0.22, 0.23);
    cairo_pattern_add_color_stop_rgb(plate, 1, 0.11, 0.11, 0.12);
    cairo_set_source(cr, plate);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(plate);
    cairo_set_source_rgb(cr, 0.42, 0.42, 0.44);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (const double x : {10.0, kStripWidth - 10.0})
        for (const double y : {10.0, kStripHeight - 10.0}) draw_screw(cr, x, y, 4);

    // The navigation and radio light wheel at the left.
    draw_thumbwheel(cr, {40, 23, kWheelWidth, kWheelHeight}, false);
    vertical_text(cr, "NAV LIGHT", 26, 58, 7);
    vertical_text(cr, "RAD LIGHT", 80, 58, 7);

    if (row == StripRow::kSwitches)
        paint_switch_row(cr, gauge);
    else
        paint_plain_row(cr, gauge);

    const Box wheel = icon_box(gauge, kPanelLightsOff, kWheelWidth, kWheelHeight);
    draw_thumbwheel(cr, wheel, false);
    vertical_text(cr, "PANEL LIGHTS", wheel.right() + 9, wheel.centre_y(), 7);

    // The strobe toggle itself is its icon's: a lever painted here would
    // show a second ball below the icon's when the switch is up.
    const Box strobe = icon_box(gauge, kStrobeOff, kLeverSize, kLeverHeight);
    draw_text(cr, "STROB", strobe.centre_x(), strobe.bottom() + 14, 8, kLegend);
    draw_text(cr, "LIGHTS", strobe.centre_x(), strobe.bottom() + 25, 8, kLegend);
}

namespace {

// The red split rocker: BAT at the left, ALT at the right, each half its own paddle.
void paint_master(cairo_t* cr, bool battery, bool alternator) {
    const int half = kMasterWidth / 2;
    draw_rocker(cr, {0, 0, half + 1, kMasterHeight}, battery, kRockerRed, "BAT");
    draw_rocker(cr, {half, 0, kMasterWidth - half, kMasterHeight}, alternator, kRockerRed, "ALT");
}

// The carburettor heat knob: a black knob with a white cap on a short shaft,
// pushed in at the top of its travel or pulled out to the bottom.
void paint_knob(cairo_t* cr, bool pulled) {
    const double cx = 16, top = pulled ? 128 : 8;
    // The shaft, showing only when pulled.
    if (pulled) {
        cairo_rectangle(cr, cx - 4, 20, 8, top - 12);
        cairo_pattern_t* shaft = cairo_pattern_create_linear(cx - 4, 0, cx + 4, 0);
        cairo_pattern_add_color_stop_rgb(shaft, 0, 0.40, 0.41, 0.43);
        cairo_pattern_add_color_stop_rgb(shaft, 0.4, 0.92, 0.92, 0.93);
        cairo_pattern_add_color_stop_rgb(shaft, 1, 0.35, 0.36, 0.38);
        cairo_set_source(cr, shaft);
        cairo_fill(cr);
        cairo_pattern_destroy(shaft);
    }
    // The panel bushing the shaft comes out of.
    cairo_arc(cr, cx, 20, 9, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, 0.30, 0.30, 0.32);
    cairo_fill(cr);
    // The knob, seen from the front and a little above.
    rounded_rectangle(cr, cx - 14, top + 8, 28, 64, 10);
    cairo_pattern_t* body = cairo_pattern_create_linear(cx - 14, 0, cx + 14, 0);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.06, 0.06, 0.07);
    cairo_pattern_add_color_stop_rgb(body, 0.35, 0.25, 0.25, 0.27);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.05, 0.05, 0.06);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The white cap with its lettering.
    rounded_rectangle(cr, cx - 11, top + 12, 22, 22, 6);
    cairo_set_source_rgb(cr, 0.93, 0.93, 0.91);
    cairo_fill(cr);
    draw_text(cr, "CARB", cx, top + 19, 5.5, {0.1, 0.1, 0.1});
    draw_text(cr, "HEAT", cx, top + 28, 5.5, {0.1, 0.1, 0.1});
    draw_text(cr, pulled ? "ON" : "OFF", cx, top + 52, 7, kLegend);
}

}  // namespace

std::vector<BitmapArt> switch_art(const GaugeSet& gauges) {
    const GaugeInfo& strip = gauge_named(gauges, "Switch");
    std::vector<BitmapArt> art = {
        {kSwitchStrip, kStripWidth, kStripHeight, 8,
         [&strip](cairo_t* cr) { paint_strip(cr, strip, StripRow::kSwitches); }},
        // Only its size and its clickable surface: the panel shows through.
        {kCarbHeatBackground, kKnobWidth, kKnobHeight, 8, [](cairo_t*) {}},
        {kCarbHeatKnobTop, kKnobWidth, kKnobHeight, 8, [](cairo_t* cr) { paint_knob(cr, false); }},
        {kCarbHeatKnobTop + 1, kKnobWidth, kKnobHeight, 8,
         [](cairo_t* cr) { paint_knob(cr, true); }},
        {kStrobeOff, kLeverSize, kLeverHeight, 8,
         [](cairo_t* cr) {
             draw_toggle_lever(cr, {0, 0, kLeverSize, kLeverHeight}, false);
         }},
        {kStrobeOff + 1, kLeverSize, kLeverHeight, 24,
         [](cairo_t* cr) {
             draw_toggle_lever(cr, {0, 0, kLeverSize, kLeverHeight}, true);
         }},
    };
    for (int image = 0; image < 4; ++image) {
        art.push_back({kMasterBothOff + static_cast<std::uint32_t>(image), kMasterWidth,
                       kMasterHeight, 8,
                       [image](cairo_t* cr) { paint_master(cr, image & 1, image & 2); }});
    }
    for (const Rocker& rocker : kRockers) {
        for (const bool on : {false, true}) {
            art.push_back({rocker.off_bitmap + (on ? 1u : 0u), rocker.width, rocker.height, 8,
                           [rocker, on](cairo_t* cr) {
                               draw_rocker(cr, {0, 0, rocker.width, rocker.height}, on,
                                           kRockerWhite, rocker.caption);
                           }});
        }
    }
    for (const bool on : {false, true}) {
        art.push_back(
            {kPanelLightsOff + (on ? 1u : 0u), kWheelWidth, kWheelHeight, 8, [on](cairo_t* cr) {
                 draw_thumbwheel(cr, {0, 0, kWheelWidth, kWheelHeight}, on);
             }});
    }
    return art;
}

}  // namespace art::systems
