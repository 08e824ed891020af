#include "gauge_surrounds.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <numbers>
#include <utility>

#include "control_parts.h"
#include "drawing.h"

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Colour kPaint = {0.88, 0.88, 0.84};
constexpr Colour kPlate = {0.11, 0.11, 0.12};
constexpr Colour kSlot = {0.03, 0.03, 0.035};

// Positions in a surround are those of the gauge's own bitmap; `scale` maps
// them onto the box the panel gives the gauge.
struct Frame {
    const GaugeBox& box;
    double scale;
    double x(double gauge_x) const { return box.x + gauge_x * scale; }
    double y(double gauge_y) const { return box.y + gauge_y * scale; }
    double d(double length) const { return length * scale; }
};

void soft_shadow(cairo_t* cr, const std::function<void(double)>& path) {
    for (int step = 5; step >= 1; --step) {
        cairo_set_source_rgba(cr, 0, 0, 0, 0.08);
        path(step);
        cairo_fill(cr);
    }
}

constexpr Colour kBevelLight = {0.42, 0.43, 0.45};
constexpr Colour kBevelDark = {0.05, 0.05, 0.06};

// A plate with a bevelled edge: lit along the top and left, dark below.
void bevelled_plate(cairo_t* cr, double x, double y, double width, double height, double radius,
                    Colour fill) {
    soft_shadow(cr, [&](double shift) {
        rounded_rectangle(cr, x + shift, y + shift, width, height, radius);
    });
    rounded_rectangle(cr, x, y, width, height, radius);
    systems::fill_shaded(cr, x, y, x + width, y + height, kBevelLight, kBevelDark);
    rounded_rectangle(cr, x + 1.5, y + 1.5, width - 3, height - 3, std::max(0.0, radius - 1.5));
    set_colour(cr, fill);
    cairo_fill(cr);
}

void slot(cairo_t* cr, double x, double y, double width, double height) {
    rounded_rectangle(cr, x, y, width, height, std::min(width, height) / 2);
    set_colour(cr, kSlot);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void tick(cairo_t* cr, double x0, double x1, double y) {
    set_colour(cr, kPaint);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    cairo_stroke(cr);
}

void plain_text(cairo_t* cr, const std::string& text, double x, double baseline, double size,
                bool centred) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double left = centred ? x - extents.width / 2 - extents.x_bearing : x;
    cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
    cairo_move_to(cr, left + 0.8, baseline + 0.8);
    cairo_show_text(cr, text.c_str());
    set_colour(cr, kPaint);
    cairo_move_to(cr, left, baseline);
    cairo_show_text(cr, text.c_str());
}

// The compass housing: a dark case with the card's window.
void compass(cairo_t* cr, const Frame& f) {
    soft_shadow(cr, [&](double shift) {
        rounded_rectangle(cr, f.x(4) + shift, f.y(8) + shift, f.d(110), f.d(96), f.d(16));
    });
    cairo_pattern_t* body = cairo_pattern_create_linear(0, f.y(8), 0, f.y(104));
    cairo_pattern_add_color_stop_rgb(body, 0, 0.24, 0.24, 0.26);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.08, 0.08, 0.09);
    rounded_rectangle(cr, f.x(4), f.y(8), f.d(110), f.d(96), f.d(16));
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The card is seen through (22,41)-(97,71); its bezel frames it.
    rounded_rectangle(cr, f.x(17), f.y(36), f.d(85), f.d(40), f.d(6));
    set_colour(cr, {0.02, 0.02, 0.02});
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    draw_screw(cr, f.x(14), f.y(20), f.d(4));
    draw_screw(cr, f.x(104), f.y(20), f.d(4));
    plain_text(cr, "COMPASS", f.x(59), f.y(94), f.d(9), true);
}

// A console plate shaped as an L: the upper part from (narrow_left, top) to
// (right, bottom), widened to `wide_left` from `shoulder` down. Each corner
// moves `inset` inwards, so the plate's face is the same L a little smaller.
void console_path(cairo_t* cr, double wide_left, double narrow_left, double right, double top,
                  double shoulder, double bottom, double inset) {
    cairo_move_to(cr, narrow_left + inset, top + inset);
    cairo_line_to(cr, right - inset, top + inset);
    cairo_line_to(cr, right - inset, bottom - inset);
    cairo_line_to(cr, wide_left + inset, bottom - inset);
    cairo_line_to(cr, wide_left + inset, shoulder + inset);
    cairo_line_to(cr, narrow_left + inset, shoulder + inset);
    cairo_close_path(cr);
}

// The throttle and mixture: a console under the whole sweep of both grips,
// the slots their shafts run in and labels where no grip ever passes. In the
// gauge's pixels the throttle's grip spans x 8 to 92, from y 21 at full power
// down to 283 at idle; the mixture knob x 125 to 157, from y 21 (full rich)
// to 253 (lean). Each slot runs under its grip's middle.
void controls(cairo_t* cr, const Frame& f) {
    const double left = f.x(-6), right = f.x(172);
    const double top = f.y(-24), bottom = f.y(310);
    soft_shadow(cr, [&](double shift) {
        console_path(cr, left + shift, left + shift, right + shift, top + shift, top + shift,
                     bottom + shift, 0);
    });
    console_path(cr, left, left, right, top, top, bottom, 0);
    systems::fill_shaded(cr, left, top, right, bottom, kBevelLight, kBevelDark);
    console_path(cr, left, left, right, top, top, bottom, 1.5);
    set_colour(cr, kPlate);
    cairo_fill(cr);
    lit_guide(cr, f.x(38), f.y(14), f.d(24), f.d(276), f.d(6));
    slot(cr, f.x(43), f.y(19), f.d(14), f.d(266));
    lit_guide(cr, f.x(129), f.y(14), f.d(24), f.d(246), f.d(6));
    slot(cr, f.x(134), f.y(19), f.d(14), f.d(236));
    plain_text(cr, "THROTTLE", f.x(50), f.y(-8), f.d(11), true);
    plain_text(cr, "FULL", f.x(50), f.y(12), f.d(9), true);
    plain_text(cr, "IDLE", f.x(50), f.y(300), f.d(10), true);
    plain_text(cr, "MIXTURE", f.x(141), f.y(-8), f.d(11), true);
    plain_text(cr, "RICH", f.x(141), f.y(12), f.d(9), true);
    plain_text(cr, "LEAN", f.x(141), f.y(272), f.d(10), true);
}

// The knob's plate with a lit guide round the slot its shaft is pulled along.
void carburettor_heat(cairo_t* cr, const Frame& f) {
    bevelled_plate(cr, f.box.x - 3, f.box.y - 3, f.box.width + 6, f.box.height + 6, 8, kPlate);
    lit_guide(cr, f.x(12), f.y(6), f.d(25), f.d(200), f.d(6));
    slot(cr, f.x(20), f.y(14), f.d(9), f.d(184));
}

// The fuel selector placard: the handle turns about (120,118) to the left
// tank, both tanks (up) or the right tank.
void fuel_selector(cairo_t* cr, const Frame& f) {
    const double cx = f.x(120), cy = f.y(118), r = f.d(108);
    soft_shadow(cr, [&](double shift) { cairo_arc(cr, cx + shift, cy + shift, r, 0, 2 * kPi); });
    cairo_pattern_t* rim = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(rim, 0, 0.62, 0.63, 0.65);
    cairo_pattern_add_color_stop_rgb(rim, 1, 0.16, 0.16, 0.17);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_arc(cr, cx, cy, r - f.d(5), 0, 2 * kPi);
    set_colour(cr, {0.07, 0.07, 0.08});
    cairo_fill(cr);
    // Arrows from the hub to each tank.
    set_colour(cr, kPaint);
    cairo_set_line_width(cr, f.d(2));
    for (const double degrees : {-90.0, 0.0, 90.0}) {
        const double a = degrees * kPi / 180 - kPi / 2;
        cairo_arc(cr, cx, cy, r - f.d(14), a - 0.22, a + 0.22);
        cairo_stroke(cr);
    }
    plain_text(cr, "LEFT", f.x(44), f.y(156), f.d(15), true);
    plain_text(cr, "24 GAL", f.x(44), f.y(172), f.d(11), true);
    plain_text(cr, "BOTH", f.x(172), f.y(40), f.d(15), true);
    plain_text(cr, "RIGHT", f.x(196), f.y(156), f.d(15), true);
    plain_text(cr, "24 GAL", f.x(196), f.y(172), f.d(11), true);
    plain_text(cr, "FUEL", f.x(120), f.y(196), f.d(17), true);
}

// A chrome ring the primer knob sits in, round its cap at rest.
void primer(cairo_t* cr, const Frame& f) {
    const double cx = f.x(21), cy = f.y(21), r = f.d(23);
    soft_shadow(cr, [&](double shift) { cairo_arc(cr, cx + shift, cy + shift, r, 0, 2 * kPi); });
    cairo_pattern_t* ring = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    cairo_pattern_add_color_stop_rgb(ring, 0, 0.80, 0.81, 0.82);
    cairo_pattern_add_color_stop_rgb(ring, 1, 0.22, 0.22, 0.24);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, ring);
    cairo_fill(cr);
    cairo_pattern_destroy(ring);
    cairo_arc(cr, cx, cy, r - f.d(5), 0, 2 * kPi);
    set_colour(cr, {0.05, 0.05, 0.05});
    cairo_fill(cr);
}

// A flat plate behind a control that draws only its moving part.
void plate(cairo_t* cr, const Frame& f) {
    bevelled_plate(cr, f.box.x - 3, f.box.y - 3, f.box.width + 6, f.box.height + 6, 8, kPlate);
}

// The placard of speed limits a pilot checks before lowering the flaps, on
// the panel below the flap position.
void limitations_placard(cairo_t* cr, double left, double top) {
    constexpr double kWidth = 176, kHeight = 112;
    bevelled_plate(cr, left, top, kWidth, kHeight, 4, {0.07, 0.07, 0.075});
    for (const double x : {left + 7, left + kWidth - 7})
        for (const double y : {top + 7, top + kHeight - 7}) draw_screw(cr, x, y, 2.5);
    const double cx = left + kWidth / 2;
    const std::array<std::pair<const char*, double>, 6> lines = {{
        {"MANEUVERING SPEED", 9},
        {"99 KIAS", 11},
        {"MAX FLAP EXTENDED", 9},
        {"85 KIAS", 11},
        {"NORMAL CATEGORY", 8},
        {"NO ACROBATIC MANEUVERS", 8},
    }};
    double baseline = top + 20;
    for (const auto& [text, size] : lines) {
        plain_text(cr, text, cx, baseline, size, true);
        baseline += size + 6;
    }
}

// The flap position: the mark's top edge runs from 0 (up) to 95 (full) down
// a slot, with the notches marked at the right.
void flap_scale(cairo_t* cr, const Frame& f) {
    slot(cr, f.x(-2), f.y(-4), f.d(20), f.d(108));
    const std::array<const char*, 4> notches = {"UP", "10°", "20°", "FULL"};
    for (std::size_t at = 0; at < notches.size(); ++at) {
        const double y = f.y(95.0 * static_cast<double>(at) / 3 + (at == 3 ? 0 : 5));
        tick(cr, f.x(20), f.x(26), y);
        plain_text(cr, notches[at], f.x(29), y + 3.5, 9, false);
    }
    limitations_placard(cr, f.box.x - 12, f.box.y + f.box.height + 40);
}

// The trim position: the mark rests at 44 (take-off) and runs up and down.
void trim_scale(cairo_t* cr, const Frame& f) {
    slot(cr, f.x(8), f.y(-4), f.d(18), f.d(102));
    for (int step = -4; step <= 4; ++step) {
        const double y = f.y(49 + step * 10);
        tick(cr, f.x(28), f.x(step == 0 ? 38 : 33), y);
    }
    plain_text(cr, "T.O.", f.x(42), f.y(49) + 3.5, 9, false);
    // The mark moves down as the trim raises the nose.
    plain_text(cr, "NOSE DN", f.x(22), f.y(-9), 8, true);
    plain_text(cr, "NOSE UP", f.x(22), f.y(110), 8, true);
}

// The trim wheel's edge turns only while the trim moves and takes no click:
// it is shown as a reading beside the trim mark, through a glazed window in a
// screwed bezel, not as a wheel standing out of the panel.
void trim_wheel(cairo_t* cr, const Frame& f) {
    const double x = f.box.x, y = f.box.y, width = f.box.width, height = f.box.height;
    bevelled_plate(cr, x - 9, y - 24, width + 18, height + 40, 5, kPlate);
    for (const double sy : {y - 16, y + height + 8}) draw_screw(cr, x + width / 2, sy, 3);
    rounded_rectangle(cr, x - 2, y - 2, width + 4, height + 4, 2);
    set_colour(cr, kSlot);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

using Surround = void (*)(cairo_t*, const Frame&);

struct SurroundUse {
    int native_width;
    Surround paint;
};

const std::map<std::string, SurroundUse>& surrounds() {
    static const std::map<std::string, SurroundUse> table = {
        {"Ostrel2!Wiskey", {118, compass}},
        {"Ostrel2!Controls", {180, controls}},
        {"Ostrel2!Carbheat", {49, carburettor_heat}},
        {"Ostrel2!Fuel_Selector", {240, fuel_selector}},
        {"Ostrel2!Engine primer", {70, primer}},
        {"Ostrel2!start", {81, plate}},
        {"Ostrel2!SWavionics", {75, plate}},
        {"Ostrel2!swnavlight", {75, plate}},
        {"Ostrel2!Flap", {45, flap_scale}},
        {"Ostrel2!trim", {45, trim_scale}},
        {"Ostrel3!TrimMove", {10, trim_wheel}},
    };
    return table;
}

const std::map<std::string, std::string>& labels() {
    static const std::map<std::string, std::string> table = {
        {"Ostrel1!Vor1", "NAV 1"},           {"Ostrel1!Vor2", "NAV 2"},
        {"Ostrel3!Vor2rpm", "NAV 2 / TACH"}, {"Ostrel1!Adf", "ADF"},
        {"Ostrel2!start", "IGNITION"},       {"Ostrel2!Engine primer", "PRIMER"},
        {"Ostrel2!SWavionics", "AVIONICS"},  {"Ostrel2!swnavlight", "NAV LIGHTS"},
        {"Ostrel2!swgpsnav", "NAV/GPS"},     {"Ostrel2!Carbheat", "CARB HEAT"},
        {"Ostrel4!Carbheat", "CARB HEAT"},
    };
    return table;
}

struct Heading {
    std::string text;
    double rise;  // from the gauge's top edge to the baseline
};

// Headings over the groups a gauge gathers: its label goes above it (above
// the trim's NOSE DN, and the flaps' level with it).
const std::map<std::string, Heading>& headings() {
    static const std::map<std::string, Heading> table = {
        {"Ostrel2!Switch", {"ELECTRICAL", 10}},
        {"Ostrel4!Switch", {"ELECTRICAL", 10}},
        {"Ostrel2!Flap", {"FLAPS", 24}},
        {"Ostrel2!trim", {"TRIM", 24}},
    };
    return table;
}

}  // namespace

bool paint_gauge_surround(cairo_t* cr, const GaugeBox& box) {
    const auto found = surrounds().find(box.gauge);
    if (found == surrounds().end() || box.width <= 0) return false;
    const Frame frame{box, static_cast<double>(box.width) / found->second.native_width};
    found->second.paint(cr, frame);
    return true;
}

bool paint_position_placard(cairo_t* cr, const GaugeBox& box) {
    return (box.gauge == "Ostrel2!Fuel_Selector" || box.gauge == "Ostrel2!Controls") &&
           paint_gauge_surround(cr, box);
}

void paint_gauge_label(cairo_t* cr, const GaugeBox& box) {
    const double cx = box.x + box.width / 2.0;
    if (const auto below = labels().find(box.gauge); below != labels().end())
        engraved_text(cr, below->second, cx, box.y + box.height + 16, 10);
    if (const auto above = headings().find(box.gauge); above != headings().end())
        engraved_text(cr, above->second.text, cx, box.y - above->second.rise, 10);
}

void lit_guide(cairo_t* cr, double x, double y, double width, double height, double radius) {
    rounded_rectangle(cr, x, y, width, height, radius);
    systems::fill_shaded(cr, x, 0, x + width, 0, {0.62, 0.63, 0.65}, {0.36, 0.37, 0.39});
}

void engraved_text(cairo_t* cr, const std::string& text, double cx, double baseline, double size) {
    plain_text(cr, text, cx, baseline, size, true);
}

}  // namespace art
