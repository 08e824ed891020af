#include "engines_art.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine_bitmaps.h"
#include "flight/dial_art.h"

namespace art::systems {
namespace {

using namespace ::systems::bitmap;
using flight::Scale;

constexpr int kStripWidth = 800;
constexpr int kStripHeight = 109;
// The needles point at graduations standing on this row.
constexpr double kGraduationRow = 24;
constexpr double kNumeralRow = 11;
constexpr double kFaceTop = 3;
constexpr double kFaceBottom = 102;
// A dial's face reaches at least this far either side of its pivot.
constexpr double kFaceHalfWidth = 72;

constexpr Colour kPanel = {0.17, 0.17, 0.18};
constexpr Colour kUnitGrey = {0.70, 0.70, 0.70};
// Captions keep this far from the needle's sweep and the face's edge.
constexpr double kNeedleClearance = 5;
constexpr double kEdgeClearance = 5;
// The captions' lowest line, centred on this row just above the pivot's hub.
constexpr double kLowestCaptionRow = 87;

struct Arc {
    double from, to;
    Colour colour;
};

struct Mark {
    double value;
    const char* numeral;
};

// One small dial of a strip: what it says and where its marks and arcs go, in
// the dial's own readings. The needle sweeps a fan from its pivot at the
// bottom; the caption stands left of the fan and the unit right of it, both
// low beside the pivot, where the needle never passes.
struct StripDial {
    std::vector<const char*> caption;  // lines, top first
    std::vector<const char*> unit;
    std::vector<Mark> marks;    // long, numbered
    std::vector<double> ticks;  // short
    std::vector<Arc> arcs;
    double lowest, highest;  // the readings the needle's callback lets through
};

// Where on the strip the needle of `scale` points for `value`: the point of
// row `row` on the line from the pivot at the needle's angle.
double x_on_row(const Scale& scale, double value, double row) {
    const double radians = scale.degrees(value) * std::numbers::pi / 180.0;
    return scale.pivot_x() + (scale.pivot_y() - row) * std::tan(radians);
}

// How far along the needle's line, from the pivot, the graduation row lies.
double reach_of_row(const Scale& scale, double value) {
    const double radians = scale.degrees(value) * std::numbers::pi / 180.0;
    return (scale.pivot_y() - kGraduationRow) / std::cos(radians);
}

struct Span {
    double left, right;
};

Span face_span(const Scale& scale, const StripDial& dial) {
    const double first = x_on_row(scale, dial.marks.front().value, kNumeralRow);
    const double last = x_on_row(scale, dial.marks.back().value, kNumeralRow);
    return {std::min(scale.pivot_x() - kFaceHalfWidth, first - 16),
            std::max(scale.pivot_x() + kFaceHalfWidth, last + 16)};
}

void paint_panel(cairo_t* cr) {
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, kStripHeight);
    cairo_pattern_add_color_stop_rgb(shade, 0, 0.22, 0.22, 0.23);
    cairo_pattern_add_color_stop_rgb(shade, 1, kPanel.r, kPanel.g, kPanel.b);
    cairo_rectangle(cr, 0, 0, kStripWidth, kStripHeight);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

// Between the dials: the panel itself, drilled with a field of staggered
// ventilation holes, a screw at each end.
void paint_ornament(cairo_t* cr, Span span) {
    const double left = span.left + 8, right = span.right - 8;
    if (right - left < 30) return;
    constexpr double kPitch = 8, kRowPitch = 7, kHole = 2.1;
    const double field_left = left + 22, field_right = right - 22;
    const int columns = static_cast<int>((field_right - field_left) / kPitch);
    const double first_x = (field_left + field_right - (columns - 1) * kPitch) / 2;
    int row = 0;
    for (double y = 25; y <= 82; y += kRowPitch, ++row) {
        const double shift = row % 2 == 0 ? 0 : kPitch / 2;
        for (int column = 0; column < columns - (row % 2); ++column) {
            const double x = first_x + shift + column * kPitch;
            // The hole, and the light catching its lower rim.
            cairo_arc(cr, x, y + 0.6, kHole, 0, 2 * std::numbers::pi);
            set_colour(cr, {0.27, 0.27, 0.28});
            cairo_fill(cr);
            cairo_arc(cr, x, y, kHole, 0, 2 * std::numbers::pi);
            set_colour(cr, {0.04, 0.04, 0.045});
            cairo_fill(cr);
        }
    }
    draw_screw(cr, left + 8, 53, 5);
    draw_screw(cr, right - 8, 53, 5);
}

// The fan the needle sweeps: its edge's column on `row`, left or right.
double sweep_edge(const Scale& scale, const StripDial& dial, double row, bool left) {
    const double a = x_on_row(scale, dial.lowest, row), b = x_on_row(scale, dial.highest, row);
    return left ? std::min(a, b) : std::max(a, b);
}

struct TextSize {
    double width, height;
};
TextSize text_size(cairo_t* cr, const char* text, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    return {extents.width, extents.height};
}

// Lines stacked up from the lowest caption row, centred together in the room
// between the face's edge and the needle's sweep on their rows; the text
// shrinks until every line fits.
void paint_caption_block(cairo_t* cr, const Scale& scale, const StripDial& dial, Span span,
                         const std::vector<const char*>& lines, double size, Colour colour,
                         bool left) {
    for (; size > 6; size -= 0.5) {
        const double pitch = size * 1.2;
        auto row_of = [&](std::size_t i) {
            return kLowestCaptionRow - pitch * static_cast<double>(lines.size() - 1 - i);
        };
        double from = span.left + kEdgeClearance, to = span.right - kEdgeClearance, widest = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const TextSize text = text_size(cr, lines[i], size);
            const double edge = sweep_edge(scale, dial, row_of(i) - text.height / 2, left);
            if (left)
                to = std::min(to, edge - kNeedleClearance);
            else
                from = std::max(from, edge + kNeedleClearance);
            widest = std::max(widest, text.width);
        }
        if (to - from < widest) continue;
        for (std::size_t i = 0; i < lines.size(); ++i)
            flight::draw_label(cr, lines[i], {(from + to) / 2, row_of(i)}, size, colour);
        return;
    }
    throw std::runtime_error(std::string("engine strip: no room beside the needle for ") +
                             lines.front());
}

void paint_dial(cairo_t* cr, const Scale& scale, const StripDial& dial, Span span) {
    rounded_rectangle(cr, span.left, kFaceTop, span.right - span.left, kFaceBottom - kFaceTop, 8);
    set_colour(cr, {0.40, 0.40, 0.41});
    cairo_fill(cr);
    rounded_rectangle(cr, span.left + 2, kFaceTop + 2, span.right - span.left - 4,
                      kFaceBottom - kFaceTop - 4, 7);
    set_colour(cr, flight::kFaceBlack);
    cairo_fill(cr);

    // Coloured ranges just below the graduation row.
    for (const Arc& arc : dial.arcs) {
        const double from = x_on_row(scale, arc.from, kGraduationRow);
        const double to = x_on_row(scale, arc.to, kGraduationRow);
        cairo_rectangle(cr, from, kGraduationRow + 1, to - from, 5);
        set_colour(cr, arc.colour);
        cairo_fill(cr);
    }
    // Each mark lies along the needle's line and crosses the graduation row
    // where the needle points for its reading.
    const double cx = scale.pivot_x(), cy = scale.pivot_y();
    for (double value : dial.ticks) {
        const double reach = reach_of_row(scale, value);
        flight::draw_tick(cr, cx, cy, scale.degrees(value), reach - 4, reach + 5, 1.6);
    }
    for (const Mark& mark : dial.marks) {
        const double reach = reach_of_row(scale, mark.value);
        flight::draw_tick(cr, cx, cy, scale.degrees(mark.value), reach - 9, reach + 6, 2.6);
        flight::draw_label(cr, mark.numeral,
                           {x_on_row(scale, mark.value, kNumeralRow), kNumeralRow}, 10);
    }
    paint_caption_block(cr, scale, dial, span, dial.caption, 9, kWhite, true);
    paint_caption_block(cr, scale, dial, span, dial.unit, 8.5, kUnitGrey, false);
    cairo_arc(cr, cx, cy, 6, 0, 2 * std::numbers::pi);
    set_colour(cr, {0.30, 0.30, 0.31});
    cairo_fill(cr);
}

const StripDial kOilTemperature = {{"OIL", "TEMP"},
                                   {"\u00b0F"},
                                   {{75, "75"}, {180, "180"}, {260, "260"}},
                                   {100, 120, 140, 160, 200, 220, 240},
                                   {{100, 245, flight::kArcGreen}, {245, 260, flight::kArcRed}},
                                   75,
                                   260};
const StripDial kOilPressure = {
    {"OIL", "PRESS"},
    {"PSI"},
    {{25, "25"}, {60, "60"}, {90, "90"}},
    {30, 35, 40, 45, 50, 55, 65, 70, 75, 80, 85},
    {{25, 50, flight::kArcYellow}, {50, 85, flight::kArcGreen}, {85, 90, flight::kArcRed}},
    25,
    90};
// The tank needles pass F: their callback lets 30 gallons through.
const StripDial kLeftTank = {{"FUEL", "LEFT MAIN"},
                             {"US GAL"},
                             {{0, "0"}, {10, "10"}, {20, "20"}, {25, "F"}},
                             {5, 15},
                             {},
                             0,
                             30};
const StripDial kFuelPressure = {{"FUEL", "PRESS"},
                                 {},
                                 {{0, "0"}, {5, "5"}, {8, "8"}, {10, "10"}},
                                 {1, 2, 3, 4, 6, 7, 9},
                                 {{0.5, 8, flight::kArcGreen}},
                                 0,
                                 10};
const StripDial kRightTank = {{"FUEL", "RIGHT MAIN"},
                              {"US GAL"},
                              {{0, "0"}, {10, "10"}, {20, "20"}, {25, "F"}},
                              {5, 15},
                              {},
                              0,
                              30};

// The strip's needles in drawing order, each with its dial.
using Dials = std::vector<std::pair<Scale, const StripDial*>>;

Dials dials_of(const GaugeInfo& strip, std::initializer_list<const StripDial*> faces) {
    Dials dials;
    auto face = faces.begin();
    for (const ElementInfo& element : strip.elements) {
        if (element.kind != gauge::kNeedle || face == faces.end()) continue;
        dials.emplace_back(Scale(*reinterpret_cast<const gauge::Needle*>(element.record)), *face++);
    }
    return dials;
}

// The dials in their sections, ornaments in the wide gaps between them.
void paint_strip(cairo_t* cr, const Dials& dials) {
    paint_panel(cr);
    double gap_left = 0;
    for (const auto& [scale, dial] : dials) {
        const Span span = face_span(scale, *dial);
        paint_ornament(cr, {gap_left, span.left});
        paint_dial(cr, scale, *dial, span);
        gap_left = span.right;
    }
    paint_ornament(cr, {gap_left, kStripWidth});
}

// Black (transparent) but for a thin grey line along the bottom edge and a dark
// band below it.
void paint_glass(cairo_t* cr) {
    cairo_rectangle(cr, 0, kStripHeight - 6, kStripWidth, 1);
    set_colour(cr, {0.55, 0.55, 0.55});
    cairo_fill(cr);
    cairo_rectangle(cr, 0, kStripHeight - 5, kStripWidth, 5);
    set_colour(cr, {0.07, 0.07, 0.08});
    cairo_fill(cr);
}

}  // namespace

std::vector<BitmapArt> engines_art(const GaugeSet& gauges) {
    const Dials oil = dials_of(gauge_named(gauges, "EngineL"), {&kOilTemperature, &kOilPressure});
    const Dials fuel =
        dials_of(gauge_named(gauges, "EngineR"), {&kLeftTank, &kFuelPressure, &kRightTank});
    const gauge::Needle& needle =
        flight::needle_drawing(gauge_named(gauges, "EngineL"), kStripNeedle);
    const double pivot_x = needle.common.offset_x, pivot_y = needle.common.offset_y;
    return {
        {kOilStrip, kStripWidth, kStripHeight, 8, [oil](cairo_t* cr) { paint_strip(cr, oil); }},
        {kStripGlass, kStripWidth, kStripHeight, 8, paint_glass},
        {kStripNeedle, 72, 10, 8,
         [=](cairo_t* cr) { flight::draw_needle(cr, pivot_x, pivot_y, 1, 71, 4, 3); }},
        {kFuelStrip, kStripWidth, kStripHeight, 8, [fuel](cairo_t* cr) { paint_strip(cr, fuel); }},
    };
}

}  // namespace art::systems
