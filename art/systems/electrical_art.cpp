#include "electrical_art.h"

#include <cmath>
#include <numbers>
#include <string>

#include "control_parts.h"
#include "flight/dial_art.h"
#include "switch_parts.h"
#include "systems/electrical_bitmaps.h"
#include "systems/window_buttons.h"

namespace art::systems {
namespace {

using namespace ::systems::bitmap;
using art::flight::Scale;

constexpr int kDialSize = 302;
constexpr int kNeedleLength = 140, kNeedleHeight = 10;
// The needle's inner part is left out: it shows from here to its tip.
constexpr int kNeedleFirstColumn = 49;

// The ammeter: graduations every 5 A on the arc the needle's table points
// along, numbered every 20 outside the arc, clear of the needle's sweep; the
// pivot low on the dial under a round cover, the caption below it.
void paint_ammeter_dial(cairo_t* cr, const Scale& scale) {
    const double cx = scale.pivot_x(), cy = scale.pivot_y();
    flight::draw_round_face(cr, kDialSize / 2.0, kDialSize / 2.0, kDialSize / 2.0 - 1);
    const double inner = 132, major_outer = 152, minor_outer = 143;
    flight::draw_arc_band(cr, cx, cy, scale.degrees(0), scale.degrees(60), 131, 134, kWhite);
    flight::draw_arc_band(cr, cx, cy, scale.degrees(0), scale.degrees(10), 135, 141,
                          flight::kArcYellow);
    flight::draw_arc_band(cr, cx, cy, scale.degrees(10), scale.degrees(50), 135, 141,
                          flight::kArcGreen);
    for (int amps = 0; amps <= 60; amps += 5) {
        const bool major = amps % 20 == 0;
        flight::draw_tick(cr, cx, cy, scale.degrees(amps), inner, major ? major_outer : minor_outer,
                          major ? 3.5 : 2);
        if (major)
            flight::draw_label(cr, std::to_string(amps),
                               flight::polar(cx, cy, 168, scale.degrees(amps)), 19);
    }
    // The cover over the pivot, where the needle's inner part would be.
    cairo_arc(cr, cx, cy, 40, 0, 2 * std::numbers::pi);
    cairo_pattern_t* cover = cairo_pattern_create_linear(0, cy - 40, 0, cy + 40);
    cairo_pattern_add_color_stop_rgb(cover, 0, 0.30, 0.30, 0.32);
    cairo_pattern_add_color_stop_rgb(cover, 1, 0.10, 0.10, 0.11);
    cairo_set_source(cr, cover);
    cairo_fill(cr);
    cairo_pattern_destroy(cover);
    draw_screw(cr, cx, cy, 5);
    flight::draw_label(cr, "AMPS", {cx, cy + 54}, 15);
}

constexpr int kPanelWidth = 204, kPanelHeight = 61;

struct Lamp {
    std::uint32_t lit_bitmap;
    const char* caption;
    int width, height;
};

constexpr Lamp kLamps[] = {
    {kVacuumLit, "VAC", 48, 46},
    {kAlternatorLit, "ALT", 48, 46},
    {kOilLit, "OIL", 47, 48},
};

// A square annunciator: a dark amber face with a dim caption when unlit, a
// glowing amber face with a bright yellow caption when lit.
void paint_lamp(cairo_t* cr, const Box& box, const char* caption, bool lit) {
    rounded_rectangle(cr, box.x + 0.5, box.y + 0.5, box.width - 1, box.height - 1, 4);
    cairo_set_source_rgb(cr, 0.30, 0.30, 0.32);
    cairo_fill(cr);
    const double x = box.x + 4, y = box.y + 4, w = box.width - 8, h = box.height - 8;
    rounded_rectangle(cr, x, y, w, h, 2);
    if (lit) {
        cairo_pattern_t* glow =
            cairo_pattern_create_radial(x + w / 2, y + h / 2, 2, x + w / 2, y + h / 2, w * 0.75);
        cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.82, 0.35);
        cairo_pattern_add_color_stop_rgb(glow, 1, 0.90, 0.45, 0.05);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
        draw_text(cr, caption, x + w / 2, y + h / 2, 13, {1.0, 1.0, 0.55});
    } else {
        cairo_set_source_rgb(cr, 0.20, 0.13, 0.05);
        cairo_fill(cr);
        draw_text(cr, caption, x + w / 2, y + h / 2, 13, {0.42, 0.33, 0.16});
    }
}

Box lamp_box(const GaugeInfo& gauge, const Lamp& lamp) {
    for (const ElementInfo& element : gauge.elements)
        if (element.bitmap == lamp.lit_bitmap)
            return {element.x, element.y, lamp.width, lamp.height};
    return {};
}

void paint_warning_panel(cairo_t* cr, const GaugeInfo& gauge) {
    rounded_rectangle(cr, 0.5, 0.5, kPanelWidth - 1, kPanelHeight - 1, 5);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.35, 0.35, 0.37);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (const Lamp& lamp : kLamps) paint_lamp(cr, lamp_box(gauge, lamp), lamp.caption, false);
}

constexpr int kToggleWidth = 75, kToggleHeight = 73;
constexpr int kKeyWidth = 20, kKeyHeight = 19;

void paint_key(cairo_t* cr, const char* letter) {
    rounded_rectangle(cr, 0.5, 0.5, kKeyWidth - 1, kKeyHeight - 1, 3);
    cairo_set_source_rgb(cr, 0.17, 0.17, 0.18);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.45, 0.45, 0.47);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    draw_text(cr, letter, kKeyWidth / 2.0, kKeyHeight / 2.0, 12);
}

}  // namespace

std::vector<BitmapArt> ammeter_art(const GaugeSet& gauges) {
    const GaugeInfo& gauge = *gauges.front();
    const Scale scale(flight::needle_drawing(gauge, kAmmeterNeedle));
    return {
        {kAmmeterDial, kDialSize, kDialSize, 8,
         [scale](cairo_t* cr) { paint_ammeter_dial(cr, scale); }},
        {kAmmeterNeedle, kNeedleLength, kNeedleHeight, 8,
         [](cairo_t* cr) {
             flight::draw_needle(cr, 1, kNeedleHeight / 2.0, kNeedleFirstColumn, kNeedleLength - 1,
                                 4, 0);
         }},
    };
}

std::vector<BitmapArt> warning_art(const GaugeSet& gauges) {
    const GaugeInfo& gauge = *gauges.front();
    std::vector<BitmapArt> art = {{kWarningPanel, kPanelWidth, kPanelHeight, 8,
                                   [&gauge](cairo_t* cr) { paint_warning_panel(cr, gauge); }}};
    for (const Lamp& lamp : kLamps) {
        art.push_back({lamp.lit_bitmap, lamp.width, lamp.height, 8, [lamp](cairo_t* cr) {
                           paint_lamp(cr, {0, 0, lamp.width, lamp.height}, lamp.caption, true);
                       }});
    }
    return art;
}

// The lever is drawn in the square a click works in, so that its shaft and
// ball, up or down, lie where a pilot's click takes.
std::vector<BitmapArt> toggle_switch_art(const GaugeSet& gauges) {
    const Box whole = child_area(gauge_named(gauges, "SWavionics"), 0).box;
    return {
        {kToggleBackground, kToggleWidth, kToggleHeight, 24, [](cairo_t*) {}},
        {kToggleDown, kToggleWidth, kToggleHeight, 8,
         [whole](cairo_t* cr) { draw_toggle_lever(cr, whole, false); }},
        {kToggleDown + 1, kToggleWidth, kToggleHeight, 24,
         [whole](cairo_t* cr) { draw_toggle_lever(cr, whole, true); }},
    };
}

std::vector<BitmapArt> nav_source_art(const GaugeSet&) {
    return {
        {kNavSourceN, kKeyWidth, kKeyHeight, 8, [](cairo_t* cr) { paint_key(cr, "N"); }},
        {kNavSourceN + 1, kKeyWidth, kKeyHeight, 24, [](cairo_t* cr) { paint_key(cr, "G"); }},
    };
}

std::vector<BitmapArt> window_button_art(const GaugeSet&) {
    // Only a clickable square: the panel's artwork shows through.
    return {{kWindowButton, 50, 50, 8, [](cairo_t*) {}}};
}

}  // namespace art::systems
