// Each dial's needles on its graduations: for every point of every needle's
// calibration table, the needle drawn at that value points its tip at the
// table's point, and the dial has a graduation there that the tip lies on,
// within a pixel, at the dial's own size and at twice it (a deviation bar's
// graduation is where it crosses the dial's scale across its travel). The tables below are
// those the instruments are made to (the gauges' declared tables are checked
// against them first), not read from the modules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "known_faults.h"
#include "panel_sweep.h"

namespace {

namespace fs = std::filesystem;

struct TablePoint {
    int x, y;
    double value;
};

// A deviation bar is read where it crosses the dial's dotted scale across
// its travel, not at its tip: that scale is a row or a column of the dial.
struct ScaleLine {
    enum { kNone, kRow, kColumn } along = kNone;
    double at = 0;
};

struct DialNeedle {
    const char* gauge;  // Module!Gauge
    const char* needle;
    std::uint32_t bitmap;
    int pivot_x, pivot_y;
    std::vector<TablePoint> points;
    ScaleLine reads_on = {};
};

const std::vector<TablePoint> kCdi1 = {{232, 190, 1}, {147, 200, 0}, {57, 190, -1}};
const std::vector<TablePoint> kGs1 = {{215, 93, -1}, {220, 151, 0}, {213, 205, 1}};
const std::vector<TablePoint> kCdi2 = {{210, 192, 127}, {149, 200, 0}, {78, 192, -128}};
const std::vector<TablePoint> kTachometer = {{114, 260, 0},   {45, 192, 500},  {56, 86, 1000},
                                             {147, 32, 1500}, {239, 78, 2000}, {263, 179, 2500},
                                             {193, 258, 3000}};
const std::vector<TablePoint> kAltitude = {{156, 41, 0}, {155, 41, 999}};

const std::vector<DialNeedle> kDials = {
    {"Ostrel0!Asi",
     "airspeed needle",
     0x111,
     150,
     150,
     {{152, 52, 0},
      {206, 44, 40},
      {261, 98, 60},
      {268, 192, 80},
      {173, 272, 100},
      {66, 241, 120},
      {27, 154, 140},
      {46, 80, 160},
      {74, 50, 180}}},
    {"Ostrel0!Vsi",
     "vertical speed needle",
     0x101,
     155,
     151,
     {{268, 166, -2000},
      {226, 245, -1500},
      {126, 270, -1000},
      {50, 220, -500},
      {28, 152, 0},
      {53, 83, 500},
      {131, 31, 1000},
      {228, 58, 1500},
      {269, 136, 2000}}},
    {"Ostrel0!Rpm", "tachometer needle", 0x121, 150, 150, kTachometer},
    {"Ostrel1!Rpm2", "tachometer needle", 0x182, 150, 150, kTachometer},
    {"Ostrel3!Vor2rpm", "tachometer needle", 0x122, 150, 150, kTachometer},
    {"Ostrel3!Vor2rpm", "course deviation needle", 0x112, 149, 50, kCdi2},
    {"Ostrel1!Vor2", "course deviation needle", 0x162, 149, 50, kCdi2},
    // VOR 1's scales cross at the centre circle, where both bars' zero lines meet.
    {"Ostrel1!Vor1", "course deviation needle", 0x101, 147, 50, kCdi1, {ScaleLine::kRow, 151}},
    {"Ostrel1!Vor1", "glideslope needle", 0x101, 55, 151, kGs1, {ScaleLine::kColumn, 147}},
    {"Ostrel0!Altimetro", "ten-thousands pointer", 0x131, 156, 154, kAltitude},
    {"Ostrel0!Altimetro", "thousands needle", 0x132, 156, 154, kAltitude},
    {"Ostrel0!Altimetro", "hundreds needle", 0x133, 156, 154, kAltitude},
    {"Ostrel1!Clock", "hour hand", 0x151, 154, 148, {{157, 35, 0}, {101, 51, 11}}},
    {"Ostrel1!Clock", "minute hand", 0x152, 154, 148, {{157, 35, 0}, {145, 37, 59}}},
    {"Ostrel1!Clock", "second hand", 0x153, 154, 148, {{157, 35, 0}, {145, 37, 59}}},
    {"Ostrel0!Turn",
     "aircraft symbol",
     0x155,
     155,
     146,
     {{205, 76, -900}, {237, 108, -546}, {240, 180, 546}, {213, 220, 900}}},
    {"Ostrel2!EngineL",
     "oil temperature needle",
     0x106,
     242,
     94,
     {{219, 24, 75}, {248, 24, 180}, {298, 24, 260}}},
    {"Ostrel2!EngineL",
     "oil pressure needle",
     0x106,
     554,
     94,
     {{502, 24, 25}, {555, 24, 60}, {608, 24, 90}}},
    {"Ostrel2!EngineR",
     "left tank needle",
     0x106,
     85,
     94,
     {{33, 24, 0}, {79, 24, 10}, {115, 24, 20}, {138, 24, 25}}},
    {"Ostrel2!EngineR",
     "fuel pressure needle",
     0x106,
     398,
     94,
     {{342, 24, 0}, {397, 24, 5}, {430, 24, 8}, {450, 24, 10}}},
    {"Ostrel2!EngineR",
     "right tank needle",
     0x106,
     710,
     94,
     {{655, 24, 0}, {698, 24, 10}, {735, 24, 20}, {761, 24, 25}}},
    {"Ostrel2!Amps",
     "ammeter needle",
     0x151,
     151,
     220,
     {{63, 105, 0}, {120, 80, 20}, {183, 80, 40}, {241, 106, 60}}},
    {"Ostrel2!TempAir",
     "air temperature needle",
     0x136,
     150,
     150,
     {{92, 237, -60}, {52, 118, 0}, {156, 50, 60}, {250, 132, 120}, {229, 216, 160}}},
};

// The tip is at most this far from where the table points, across the needle.
constexpr double kMostOff = 1.0;
// The graduation is looked for within this many dial pixels of the table point,
// against the face this far around it.
constexpr double kMarkRadius = 3.0;
constexpr double kFaceInner = 5.0;
constexpr double kFaceOuter = 8.0;
// A mark's luminance differs from the face's by at least this much.
constexpr int kMarkContrast = 60;

struct Point {
    double x, y;
};

// Distance of `p` from the line through `a` towards `b`.
double off_line(Point a, Point b, Point p) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
}

int luminance(const render::Rgba& p) {
    return (p.r * 299 + p.g * 587 + p.b * 114) / 1000;
}

// How far along the needle its end is taken, in drawn pixels: the tip is the
// middle of the needle's ink within this distance of its farthest reach.
constexpr double kTipDepth = 1.5;

// The needle's tip as drawn, to a fraction of a pixel: the needle is painted
// alone at the dial's scale, and the tip is the farthest reach of its ink
// along the picture's own direction (the picture points right, away from its
// pivot), and across it the alpha-weighted middle of the ink at that end.
std::optional<Point> tip_of(const render::ElementLook& look, int width, int height) {
    render::Image drawn(width, height);
    {
        render::ContextPtr context = drawn.context();
        render::paint_look(context.get(), look);
    }
    cairo_surface_flush(drawn.surface());
    const double length = std::hypot(look.matrix.xx, look.matrix.yx);
    if (length == 0) return std::nullopt;
    const Point along{look.matrix.xx / length, look.matrix.yx / length};
    const Point across{-along.y, along.x};
    struct Ink {
        double reach, side, alpha;
    };
    std::vector<Ink> inks;
    double farthest = -1e300;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int alpha = drawn.pixel(x, y).a;
            if (alpha == 0) continue;
            const double dx = x + 0.5 - look.matrix.x0;
            const double dy = y + 0.5 - look.matrix.y0;
            const Ink ink{dx * along.x + dy * along.y, dx * across.x + dy * across.y,
                          alpha / 255.0};
            inks.push_back(ink);
            // A faint fringe pixel is not the needle's reach.
            if (alpha >= 128) farthest = std::max(farthest, ink.reach);
        }
    double weight = 0, side = 0;
    for (const Ink& ink : inks)
        if (ink.reach >= farthest - kTipDepth) {
            weight += ink.alpha;
            side += ink.alpha * ink.side;
        }
    if (weight == 0) return std::nullopt;
    side /= weight;
    return Point{look.matrix.x0 + farthest * along.x + side * across.x,
                 look.matrix.y0 + farthest * along.y + side * across.y};
}

// The centre of the marks drawn within kMarkRadius of `at` (scaled), where
// they stand out from the face around; none when nothing is drawn there.
std::optional<Point> mark_at(const render::Image& face, Point at, double scale) {
    std::vector<int> around;
    const int reach = static_cast<int>(std::ceil(kFaceOuter * scale));
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x) {
            const double r = std::hypot(x, y);
            if (r < kFaceInner * scale || r > kFaceOuter * scale) continue;
            const render::Rgba p =
                face.pixel(static_cast<int>(at.x) + x, static_cast<int>(at.y) + y);
            if (p.a > 0) around.push_back(luminance(p));
        }
    if (around.empty()) return std::nullopt;
    std::nth_element(around.begin(), around.begin() + around.size() / 2, around.end());
    const int plain = around[around.size() / 2];
    double sx = 0, sy = 0, weight = 0;
    const int near = static_cast<int>(std::ceil(kMarkRadius * scale));
    for (int y = -near; y <= near; ++y)
        for (int x = -near; x <= near; ++x) {
            const int px = static_cast<int>(std::floor(at.x)) + x;
            const int py = static_cast<int>(std::floor(at.y)) + y;
            if (std::hypot(px + 0.5 - at.x, py + 0.5 - at.y) > kMarkRadius * scale) continue;
            const render::Rgba p = face.pixel(px, py);
            const int contrast = std::abs(luminance(p) - plain);
            if (p.a == 0 || contrast < kMarkContrast) continue;
            // Weighted by contrast, so a mark's filtered edge counts in part.
            sx += contrast * (px + 0.5);
            sy += contrast * (py + 0.5);
            weight += contrast;
        }
    if (weight == 0) return std::nullopt;
    return Point{sx / weight, sy / weight};
}

// Where the line from the pivot through the table point crosses the scale.
Point crossing(Point pivot, Point target, const ScaleLine& scale_line, double scale) {
    const double at = scale_line.at * scale;
    if (scale_line.along == ScaleLine::kRow) {
        const double t = (at - pivot.y) / (target.y - pivot.y);
        return {pivot.x + t * (target.x - pivot.x), at};
    }
    const double t = (at - pivot.x) / (target.x - pivot.x);
    return {at, pivot.y + t * (target.y - pivot.y)};
}

const host::ElementState* find_needle(const host::Placement& placement, const DialNeedle& dial) {
    for (const host::ElementState& state : placement.elements()) {
        const gauge::Element& element = *state.element;
        if (element.kind == gauge::kNeedle && element.bitmap == dial.bitmap &&
            element.x == dial.pivot_x && element.y == dial.pivot_y)
            return &state;
    }
    return nullptr;
}

// The declared table is the one the dial is made to.
void expect_declared_table(const host::ElementState& state, const DialNeedle& dial) {
    const auto& needle = *reinterpret_cast<const gauge::Needle*>(state.element);
    ASSERT_EQ(needle.table_entries, dial.points.size()) << dial.gauge << " " << dial.needle;
    for (std::size_t at = 0; at < dial.points.size(); ++at) {
        const gauge::NonlinearityEntry& entry = needle.table[at];
        EXPECT_TRUE(entry.x == dial.points[at].x && entry.y == dial.points[at].y &&
                    entry.value == dial.points[at].value)
            << dial.gauge << " " << dial.needle << " table entry " << at + 1 << " is (" << entry.x
            << ", " << entry.y << ") = " << entry.value << ", made for (" << dial.points[at].x
            << ", " << dial.points[at].y << ") = " << dial.points[at].value;
    }
}

// Shows the needle and the dials it hangs from, and hides what hangs from the
// needle: a dial face shown as an icon (a tachometer overlay's) is hidden while
// its face is switched off, and on the combination gauge the other face hangs
// below the tachometer's needle and covers its dial; each dial's graduations
// are probed all the same.
void show_dial_of(std::vector<host::ElementState>& elements, std::size_t needle) {
    elements[needle].hidden = false;
    for (std::size_t at = needle + 1;
         at < elements.size() && elements[at].depth > elements[needle].depth; ++at)
        elements[at].hidden = true;
    int depth = elements[needle].depth;
    for (std::size_t at = needle; at-- > 0 && depth > 0;) {
        host::ElementState& state = elements[at];
        if (state.depth >= depth) continue;
        depth = state.depth;
        state.hidden = false;
        if (state.element->kind == gauge::kIcon && state.image < 0) state.image = 0;
    }
}

void probe(panel_checks::LoadedPanel& panel, const render::PlacedGauge& placed,
           const DialNeedle& dial, double scale, panel_checks::FaultLedger& ledger) {
    host::Placement& placement = *placed.placement;
    const std::string where =
        "panel " + panel.name() + ", window \"" + placed.window->title + "\", gauge ";
    const host::ElementState* found = find_needle(placement, dial);
    ASSERT_NE(found, nullptr) << dial.gauge << ": no needle of bitmap 0x" << std::hex << dial.bitmap
                              << std::dec << " turning about (" << dial.pivot_x << ", "
                              << dial.pivot_y << ")";
    if (scale == 1) expect_declared_table(*found, dial);
    auto& elements = placement.elements();
    const auto index = static_cast<std::size_t>(found - elements.data());
    const auto [own_width, own_height] = panel.renderer().gauge_size(placement);
    std::vector<std::array<double, 3>> values;
    std::vector<std::int32_t> images;
    std::vector<bool> hidden;
    for (const host::ElementState& state : elements) {
        values.push_back(state.values);
        images.push_back(state.image);
        hidden.push_back(state.hidden);
    }
    const render::GaugeView view{0, 0, scale, scale};
    show_dial_of(elements, index);
    for (const TablePoint& point : dial.points) {
        elements[index].values[0] = point.value;
        std::vector<render::ElementLook> looks;
        panel.renderer().look(placement, view, {}, looks);
        // The face: every element but the needles.
        render::Image face(static_cast<int>(std::round(own_width * scale)),
                           static_cast<int>(std::round(own_height * scale)));
        {
            render::ContextPtr context = face.context();
            for (std::size_t at = 0; at < looks.size(); ++at)
                if (elements[at].element->kind != gauge::kNeedle)
                    render::paint_look(context.get(), looks[at]);
        }
        cairo_surface_flush(face.surface());
        const std::string what = where + dial.gauge + " " + dial.needle + " at value " +
                                 std::to_string(point.value) + " (table point " +
                                 std::to_string(point.x) + ", " + std::to_string(point.y) +
                                 "), drawn at " + std::to_string(static_cast<int>(scale)) + "x";
        std::ostringstream value;
        value << point.value;
        const std::string subject = std::string(dial.needle) + " at " + value.str();
        auto fault = [&](const std::string& message) {
            ledger.report(dial.gauge, subject, what + ": " + message);
        };
        const auto tip = tip_of(looks[index], face.width(), face.height());
        if (!looks[index].drawn() || !tip) {
            fault("the needle draws nothing");
            continue;
        }
        const Point pivot{dial.pivot_x * scale, dial.pivot_y * scale};
        const Point target{point.x * scale, point.y * scale};
        const double off = off_line(pivot, target, *tip);
        if (off > kMostOff) {
            std::ostringstream message;
            message << "the tip at (" << tip->x << ", " << tip->y << ") lies " << off
                    << " px off the line to the table point";
            fault(message.str());
        }
        const bool deviation_bar = dial.reads_on.along != ScaleLine::kNone;
        const auto mark = mark_at(
            face, deviation_bar ? crossing(pivot, target, dial.reads_on, scale) : target, scale);
        if (!mark) {
            fault("no graduation drawn within " + std::to_string(kMarkRadius) +
                  (deviation_bar ? " dial pixels of where the bar crosses its scale"
                                 : " dial pixels of the table point"));
            continue;
        }
        const double mark_off = off_line(pivot, *tip, *mark);
        // A point at most a pixel from the table's first closes a full turn and
        // names the first point's graduation: one mark serves both, so it may
        // lie as far beside this needle as the two points lie apart.
        const TablePoint& first = dial.points.front();
        const double apart = std::hypot(static_cast<double>(point.x - first.x),
                                        static_cast<double>(point.y - first.y));
        const bool closes_turn = &point != &first && apart <= std::sqrt(2.0);
        if (mark_off > kMostOff + (closes_turn ? apart * scale : 0.0)) {
            std::ostringstream message;
            message << "the graduation's centre at (" << mark->x << ", " << mark->y << ") lies "
                    << mark_off << " px beside the needle's line";
            fault(message.str());
        }
    }
    for (std::size_t at = 0; at < elements.size(); ++at) {
        elements[at].values = values[at];
        elements[at].image = images[at];
        elements[at].hidden = hidden[at];
    }
}

class DialGraduations : public testing::TestWithParam<fs::path> {};

TEST_P(DialGraduations, NeedleTipsOnTheirGraduations) {
    panel_checks::LoadedPanel panel(GetParam());
    panel_checks::FaultLedger ledger("graduations", panel.name());
    std::set<std::string> probed;
    for (const render::PlacedGauge& placed : panel.scene().gauges()) {
        const std::string name = placed.entry->module + "!" + placed.entry->gauge;
        if (!probed.insert(name).second) continue;
        for (const DialNeedle& dial : kDials) {
            if (name != dial.gauge) continue;
            for (double scale : {1.0, 2.0}) probe(panel, placed, dial, scale, ledger);
        }
    }
}

std::string test_name(const testing::TestParamInfo<fs::path>& info) {
    return panel_checks::panel_name(info.param);
}

INSTANTIATE_TEST_SUITE_P(CommittedPanels, DialGraduations,
                         testing::ValuesIn(panel_checks::committed_panels()), test_name);

}  // namespace
