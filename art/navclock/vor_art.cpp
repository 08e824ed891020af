// Each VOR face carries its scales where the needles' own tables point, and
// its card window repeats them over the card, so they stay on top of the
// turning card: the window is black (the card shows) except for them.
#include "vor_art.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "nav_instrument_parts.h"
#include "needle_table.h"

namespace art::navclock {
namespace {

using flight::Point;

constexpr int kNeedleLength = 154, kNeedleHeight = 7;
constexpr int kToFromWidth = 31, kToFromHeight = 28;
constexpr int kGlideslopeWidth = 30, kGlideslopeHeight = 22;
constexpr int kIndexSize = 19;
constexpr int kDotsEachSide = 5;
// The glideslope marks stand this far from the needle's pivot, short of its
// tip and of the card's ring; VOR 2's dotted arc as far from its needle's.
constexpr double kGlideslopeMarkReach = 150;
constexpr double kArcReach = 150;

struct Found {
    const ElementInfo* card = nullptr;
    const ElementInfo* face = nullptr;  // the card's parent
    std::vector<const ElementInfo*> icons;
    std::vector<const ElementInfo*> needles;
    const ElementInfo* index = nullptr;
};

// The card and what hangs below it, in drawing order.
Found parts_of(const GaugeInfo& gauge) {
    Found found;
    for (std::size_t i = 0; i < gauge.elements.size(); ++i) {
        const ElementInfo& element = gauge.elements[i];
        if (found.card == nullptr) {
            if (element.kind == gauge::kSprite) {
                if (i == 0) throw std::runtime_error(gauge.name + ": the card has no face");
                found.card = &element;
                found.face = &gauge.elements[i - 1];
            }
            continue;
        }
        if (element.kind == gauge::kIcon) found.icons.push_back(&element);
        if (element.kind == gauge::kNeedle) found.needles.push_back(&element);
        if (element.kind == gauge::kStaticImage && found.index == nullptr) found.index = &element;
    }
    if (found.card == nullptr) throw std::runtime_error(gauge.name + ": no course card");
    return found;
}

const gauge::Needle& needle_record(const ElementInfo& element) {
    return *reinterpret_cast<const gauge::Needle*>(element.record);
}

// Where a needle's line crosses the row `y` (or column `x`) at a value.
Point crossing_row(const gauge::Needle& needle, double value, double y) {
    const double a = records::needle_table_of(needle).angle(value) * std::numbers::pi / 180;
    const double t = (y - needle.common.y) / -std::cos(a);
    return {needle.common.x + t * std::sin(a), y};
}
Point crossing_column(const gauge::Needle& needle, double value, double x) {
    const double a = records::needle_table_of(needle).angle(value) * std::numbers::pi / 180;
    const double t = (x - needle.common.x) / std::sin(a);
    return {x, needle.common.y - t * std::cos(a)};
}
// The point of the needle's table line at `radius` from its pivot.
Point along(const gauge::Needle& needle, double value, double radius) {
    return flight::polar(needle.common.x, needle.common.y, radius,
                         records::needle_table_of(needle).angle(value));
}

void dot(cairo_t* cr, Point at, double radius, Colour colour = kWhite) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x, at.y, radius, 0, 2 * std::numbers::pi);
    set_colour(cr, colour);
    cairo_fill(cr);
}

void centre_circle(cairo_t* cr, const CardGeometry& card) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, card.centre_x, card.centre_y, 8, 0, 2 * std::numbers::pi);
    set_colour(cr, kWhite);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The course index at the top of the card and its reciprocal at the bottom,
// their bases `out` pixels from the centre, pointing at the card.
struct IndexMarks {
    double out, length, width;
};
// VOR 1's stand outside the card's rim.
IndexMarks outside_rim(const CardGeometry& card) {
    return {card.radius + 2, 14, 16};
}
// VOR 2's index is a picture of its own over the card's ring: the face's
// triangles are the same shape, so the index and the face's triangle coincide.
constexpr double kIndexLength = 3.5, kIndexWidth = 18;

void index_triangles(cairo_t* cr, const CardGeometry& card, const IndexMarks& marks) {
    fill_triangle(cr, card.centre_x, card.centre_y - marks.out, 180, marks.length, marks.width,
                  kIndexYellow);
    fill_triangle(cr, card.centre_x, card.centre_y + marks.out, 0, marks.length, marks.width,
                  kIndexYellow);
}

// The face inside the card's ring, covering the card's black centre.
void inner_disc(cairo_t* cr, const CardGeometry& card) {
    cairo_arc(cr, card.centre_x, card.centre_y, card.radius - card_ring_width(card), 0,
              2 * std::numbers::pi);
    set_colour(cr, flight::kFaceBlack);
    cairo_fill(cr);
}

// The marks both the face and the card window carry, in gauge pixels.
struct Vor1Marks {
    CardGeometry card;
    const gauge::Needle* course;
    const gauge::Needle* glideslope;
    Box to_from, glideslope_window;
};

void paint_vor1_marks(cairo_t* cr, const Vor1Marks& m) {
    inner_disc(cr, m.card);
    for (int k = -kDotsEachSide; k <= kDotsEachSide; ++k) {
        if (k == 0) continue;
        const double value = static_cast<double>(k) / kDotsEachSide;
        dot(cr, crossing_row(*m.course, value, m.card.centre_y), 3);
        dot(cr, crossing_column(*m.glideslope, value, m.card.centre_x), 3);
        // Glideslope marks along the needle's path; the flag window hides those
        // behind it.
        const Point mark = along(*m.glideslope, value, kGlideslopeMarkReach);
        if (m.glideslope_window.contains(mark.x - 5, mark.y - 1) ||
            m.glideslope_window.contains(mark.x + 5, mark.y + 1))
            continue;
        cairo_move_to(cr, mark.x - 5, mark.y);
        cairo_line_to(cr, mark.x + 5, mark.y);
        cairo_set_line_width(cr, 2);
        set_colour(cr, kWhite);
        cairo_stroke(cr);
    }
    centre_circle(cr, m.card);
    index_triangles(cr, m.card, outside_rim(m.card));
    // Each label left of its window, inside the card's ring.
    flight::draw_label(cr, "GS", {m.glideslope_window.x - 12.0, m.glideslope_window.centre_y()},
                       11);
    flight::draw_label(cr, "NAV", {m.to_from.x - 16.0, m.to_from.centre_y()}, 11);
}

void in_window(cairo_t* cr, const CardGeometry& card, auto paint) {
    cairo_save(cr);
    cairo_translate(cr, -card.window_x, -card.window_y);
    paint();
    cairo_restore(cr);
}

Box box_of(const ElementInfo& element, int width, int height) {
    return {element.x, element.y, width, height};
}

void paint_to_from(cairo_t* cr, int image) {
    if (image == 2) return paint_striped_flag(cr, kToFromWidth, kToFromHeight);
    paint_flag_window(cr, kToFromWidth, kToFromHeight);
    const double cx = kToFromWidth / 2.0, cy = kToFromHeight / 2.0;
    fill_triangle(cr, cx, cy + (image == 0 ? 5 : -5), image == 0 ? 0 : 180, 15, 18, kWhite);
}

// The bar stops short of its picture's end, so that the needle near its
// centre reaches no numeral of the card's ring.
constexpr double kNeedleBarLength = 146;

void paint_deviation_needle(cairo_t* cr) {
    cairo_rectangle(cr, 0, 4, kNeedleBarLength, 3);
    set_colour(cr, kWhite);
    cairo_fill(cr);
}

// The knob fills its click area but for a narrow margin, so that it lies
// under both halves a pilot clicks.
void paint_obs_knob(cairo_t* cr, const Box& knob) {
    draw_course_knob(cr, knob.centre_x(), knob.centre_y(), knob.width * 29.0 / 64);
    flight::draw_label(cr, "OBS", {knob.right() + 12.0, knob.y + 26.0}, 10);
}

const AreaInfo& knob_area(const GaugeInfo& gauge) {
    for (const AreaInfo& area : gauge.areas)
        if (area.parent && area.box.width > 0) return area;
    throw std::runtime_error(gauge.name + ": no knob area");
}

}  // namespace

std::vector<BitmapArt> vor1_art(const GaugeSet& gauges) {
    const GaugeInfo& vor1 = gauge_named(gauges, "Vor1");
    const Found parts = parts_of(vor1);
    if (parts.icons.size() != 2 || parts.needles.size() != 2)
        throw std::runtime_error("Vor1: expected two flag windows and two needles");
    const std::uint32_t window_id = parts.card->bitmap + 1;
    const Vor1Marks marks = {card_geometry(*parts.card, 267, 263),
                             &needle_record(*parts.needles[0]), &needle_record(*parts.needles[1]),
                             box_of(*parts.icons[0], kToFromWidth, kToFromHeight),
                             box_of(*parts.icons[1], kGlideslopeWidth, kGlideslopeHeight)};
    const std::uint32_t to_from = parts.icons[0]->bitmap;
    const std::uint32_t glideslope = parts.icons[1]->bitmap;
    std::vector<BitmapArt> art = {
        {parts.face->bitmap, kFaceSize, kFaceSize, 8,
         [marks](cairo_t* cr) {
             paint_round_face(cr);
             paint_vor1_marks(cr, marks);
             for (const Box& window : {marks.to_from, marks.glideslope_window}) {
                 cairo_save(cr);
                 cairo_translate(cr, window.x, window.y);
                 paint_flag_window(cr, window.width, window.height);
                 cairo_restore(cr);
             }
         }},
        {parts.card->bitmap, kCardTextureSize, kCardTextureSize, 8,
         [marks](cairo_t* cr) { paint_compass_card(cr, marks.card); }},
        {window_id, marks.card.window_width, marks.card.window_height, 8,
         [marks](cairo_t* cr) { in_window(cr, marks.card, [&] { paint_vor1_marks(cr, marks); }); }},
        {parts.needles[0]->bitmap, kNeedleLength, kNeedleHeight, 8, paint_deviation_needle},
        {glideslope, kGlideslopeWidth, kGlideslopeHeight, 8,
         [](cairo_t* cr) { paint_striped_flag(cr, kGlideslopeWidth, kGlideslopeHeight); }},
        {glideslope + 1, kGlideslopeWidth, kGlideslopeHeight, 8,
         [](cairo_t* cr) {
             paint_flag_window(cr, kGlideslopeWidth, kGlideslopeHeight);
             rounded_rectangle(cr, 4, 4, kGlideslopeWidth - 8, kGlideslopeHeight - 8, 2);
             set_colour(cr, kWhite);
             cairo_fill(cr);
             // Plain: the face names the window GS beside it already.
         }},
    };
    for (int image = 0; image < 3; ++image)
        art.push_back({to_from + static_cast<std::uint32_t>(image), kToFromWidth, kToFromHeight, 8,
                       [image](cairo_t* cr) { paint_to_from(cr, image); }});
    return art;
}

std::vector<BitmapArt> vor2_art(const GaugeSet& gauges) {
    std::vector<BitmapArt> art;
    for (const GaugeInfo* gauge : gauges) {
        const Found parts = parts_of(*gauge);
        if (parts.icons.empty() || parts.needles.empty() || parts.index == nullptr)
            throw std::runtime_error(gauge->name + ": expected the VOR 2 parts under the card");
        const CardGeometry card = card_geometry(*parts.card, 265, 265);
        const gauge::Needle* needle = &needle_record(*parts.needles.back());
        const Box to_from = box_of(*parts.icons.front(), kToFromWidth, kToFromHeight);
        const bool with_knob = parts.face == &gauge->elements.front();
        const Box knob = knob_area(*gauge).box;
        const IndexMarks index = {card.centre_y - parts.index->y, kIndexLength, kIndexWidth};
        // The dotted arc under the card where the needle's table points.
        auto marks = [card, needle, index](cairo_t* cr) {
            inner_disc(cr, card);
            const double radius = kArcReach;
            for (int k = -kDotsEachSide; k <= kDotsEachSide; ++k) {
                const double value = k * (k < 0 ? 128.0 : 127.0) / kDotsEachSide;
                dot(cr, along(*needle, value, radius), k == 0 ? 4 : 3);
            }
            centre_circle(cr, card);
            index_triangles(cr, card, index);
        };
        auto marks_and_window = [marks, to_from](cairo_t* cr) {
            marks(cr);
            cairo_save(cr);
            cairo_translate(cr, to_from.x, to_from.y);
            paint_flag_window(cr, to_from.width, to_from.height);
            cairo_restore(cr);
        };
        art.push_back({parts.face->bitmap, kFaceSize, kFaceSize, 8,
                       [marks_and_window, with_knob, knob](cairo_t* cr) {
                           paint_round_face(cr);
                           marks_and_window(cr);
                           if (with_knob) paint_obs_knob(cr, knob);
                       }});
        art.push_back({parts.card->bitmap, kCardTextureSize, kCardTextureSize, 8,
                       [card](cairo_t* cr) { paint_compass_card(cr, card); }});
        art.push_back({parts.card->bitmap + 1, card.window_width, card.window_height, 8,
                       [card, marks_and_window](cairo_t* cr) {
                           in_window(cr, card, [&] { marks_and_window(cr); });
                       }});
        const std::uint32_t first = parts.icons.front()->bitmap;
        for (int image = 0; image < 3; ++image)
            art.push_back({first + static_cast<std::uint32_t>(image), kToFromWidth, kToFromHeight,
                           8, [image](cairo_t* cr) { paint_to_from(cr, image); }});
        art.push_back({needle_record(*parts.needles.back()).common.bitmap, kNeedleLength,
                       kNeedleHeight, 8, paint_deviation_needle});
        art.push_back({parts.index->bitmap, kIndexSize, kIndexSize, 8, [](cairo_t* cr) {
                           fill_triangle(cr, kIndexSize / 2.0, 0, 180, kIndexLength, kIndexWidth,
                                         kIndexYellow);
                       }});
    }
    return art;
}

}  // namespace art::navclock
