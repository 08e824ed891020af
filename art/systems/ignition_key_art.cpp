// The ignition lock with its positions OFF, R, L, BOTH and START, and the key
// in it at each position, turning clockwise about the lock's centre. The lock
// sits high in the picture and the key's bow stands above it, so that the key
// a pilot takes hold of lies over the two areas that turn it, which end a
// little below the lock's centre.
#include <algorithm>
#include <array>
#include <cmath>

#include "control_parts.h"
#include "engine_control_bitmaps.h"
#include "engine_controls_art.h"
#include "print_log.h"

namespace art::systems {
namespace {

using namespace ::systems::bitmap;

constexpr double kTurn = 6.283185307179586;
constexpr int kLockWidth = 81, kLockHeight = 95;
constexpr int kKeyWidth = 47, kKeyHeight = 58;
constexpr std::array<const char*, 5> kPositions = {"OFF", "R", "L", "BOTH", "START"};
constexpr std::array<double, 5> kDegrees = {-60, -30, 0, 30, 60};  // clockwise from twelve
constexpr double kMarkInner = 24, kMarkOuter = 28;
// The bow's centre above the axis, and the axis in the key's picture: the bow
// just fits below the picture's top edge at every angle.
constexpr double kBowCentre = -12.5;
// The names keep this far from the lock's centre, clear of the marks.
constexpr double kNameClearance = kMarkOuter + 3;
constexpr double kNameSize = 8.5;
constexpr const char* kNameFont = "DejaVu Sans Condensed";
// The outer names first: the inner ones rise above them where they would meet.
constexpr std::array<std::size_t, 5> kPlacingOrder = {0, 4, 1, 3, 2};

double radians(double degrees) {
    return degrees * kTurn / 360;
}

// The key turns about this point of its picture: that is the lock's centre.
struct Pivot {
    double x, y;
};
constexpr Pivot kAxisInKey = {25, 19};

// A name's ink box, centred on (x, y).
struct NameBox {
    double x, y, width, height;
    double left() const { return x - width / 2; }
    double right() const { return x + width / 2; }
    double top() const { return y - height / 2; }
    double bottom() const { return y + height / 2; }
    bool meets(const NameBox& other, double gap) const {
        return left() < other.right() + gap && other.left() < right() + gap &&
               top() < other.bottom() + gap && other.top() < bottom() + gap;
    }
    double distance_from(Pivot p) const {
        const double dx = std::max({left() - p.x, 0.0, p.x - right()});
        const double dy = std::max({top() - p.y, 0.0, p.y - bottom()});
        return std::hypot(dx, dy);
    }
};

cairo_text_extents_t name_extents(cairo_t* cr, const char* name) {
    cairo_select_font_face(cr, kNameFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, kNameSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, name, &extents);
    return extents;
}

// Each name stands out along its mark's direction, clear of the marks and of
// the names already placed, inside the picture: a name the edge would cut
// slides in and rises until it is clear again.
std::array<NameBox, 5> place_names(cairo_t* cr, Pivot centre) {
    std::array<NameBox, 5> boxes{};
    for (std::size_t n = 0; n < kPlacingOrder.size(); ++n) {
        const std::size_t i = kPlacingOrder[n];
        const cairo_text_extents_t extents = name_extents(cr, kPositions[i]);
        const double a = radians(kDegrees[i]);
        NameBox box{0, 0, extents.width, extents.height};
        for (double r = kNameClearance;; r += 0.5) {
            box.x = std::clamp(centre.x + std::sin(a) * r, 1 + box.width / 2,
                               kLockWidth - 1 - box.width / 2);
            box.y = centre.y - std::cos(a) * r;
            bool clear = box.distance_from(centre) >= kNameClearance;
            for (std::size_t m = 0; m < n && clear; ++m)
                clear = !box.meets(boxes[kPlacingOrder[m]], 2);
            if (clear || box.top() < 1) break;
        }
        boxes[i] = box;
    }
    return boxes;
}

// A position's name, light with a dark rim, so that it reads on any panel.
void draw_position_name(cairo_t* cr, const char* name, const NameBox& box) {
    const cairo_text_extents_t extents = name_extents(cr, name);
    cairo_move_to(cr, box.left() - extents.x_bearing, box.top() - extents.y_bearing);
    note_print(cr, name);
    cairo_text_path(cr, name);
    cairo_set_line_width(cr, 1.8);
    cairo_set_source_rgb(cr, 0.08, 0.08, 0.09);
    cairo_stroke_preserve(cr);
    set_colour(cr, kWhite);
    cairo_fill(cr);
}

void paint_lock(cairo_t* cr, Pivot centre) {
    const std::array<NameBox, 5> names = place_names(cr, centre);
    for (std::size_t i = 0; i < kPositions.size(); ++i) {
        const double a = radians(kDegrees[i]);
        const double s = std::sin(a), c = std::cos(a);
        cairo_move_to(cr, centre.x + s * kMarkInner, centre.y - c * kMarkInner);
        cairo_line_to(cr, centre.x + s * kMarkOuter, centre.y - c * kMarkOuter);
        cairo_set_line_width(cr, 2.5);
        cairo_set_source_rgb(cr, 0.08, 0.08, 0.09);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.5);
        set_colour(cr, kWhite);
        cairo_stroke(cr);
        draw_position_name(cr, kPositions[i], names[i]);
    }
    draw_chrome_disc(cr, centre.x, centre.y, 22);
    cairo_arc(cr, centre.x, centre.y, 14, 0, kTurn);
    cairo_set_source_rgb(cr, 0.10, 0.10, 0.11);
    cairo_fill(cr);
}

// The key's head seen end on: a flat bow towards `degrees` and the blade's
// root in the keyhole; nothing of it reaches more than a pixel past the axis.
void paint_key(cairo_t* cr, Pivot centre, double degrees) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, radians(degrees));
    auto outline = [cr] {
        cairo_move_to(cr, -3, 1);
        cairo_line_to(cr, -3, -7);
        cairo_line_to(cr, -6, -10);
        cairo_arc(cr, 0, kBowCentre, 6.5, radians(-180 - 30), radians(30));
        cairo_line_to(cr, 3, -7);
        cairo_line_to(cr, 3, 1);
        cairo_close_path(cr);
    };
    outline();
    fill_shaded(cr, -7, 0, 7, 0, {0.98, 0.92, 0.70}, {0.55, 0.45, 0.22});
    outline();
    cairo_set_line_width(cr, 1);
    cairo_set_source_rgb(cr, 0.25, 0.20, 0.08);
    cairo_stroke(cr);
    cairo_arc(cr, 0, kBowCentre - 0.5, 2, 0, kTurn);  // the hole for the key ring
    cairo_set_source_rgb(cr, 0.10, 0.10, 0.11);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

std::vector<BitmapArt> ignition_key_art(const GaugeSet& gauges) {
    const ElementInfo& key = element_drawing(gauge_named(gauges, "start"), kIgnitionKeyOff);
    const Pivot in_key = kAxisInKey;
    const Pivot in_lock = {key.x + in_key.x, key.y + in_key.y};
    std::vector<BitmapArt> art = {
        {kIgnitionLock, kLockWidth, kLockHeight, 8,
         [in_lock](cairo_t* cr) { paint_lock(cr, in_lock); }},
    };
    for (std::size_t i = 0; i < kDegrees.size(); ++i)
        art.push_back({kIgnitionKeyOff + static_cast<std::uint32_t>(i), kKeyWidth, kKeyHeight, 8,
                       [in_key, i](cairo_t* cr) { paint_key(cr, in_key, kDegrees[i]); }});
    return art;
}

}  // namespace art::systems
