/*
 * Draws the viewer's overlays over a panel picture with cairo: the stale mark, then hotspot
 * outlines with the one under the pointer filled and labelled, then a tooltip label on top.
 * Overlays compare field by field, with two empty pointers counting as equal, so two overlay
 * states can be compared to see whether anything drawn would differ.
 */
#include "overlay.h"

#include <algorithm>

#include "stale_mark.h"

namespace viewer {
namespace {

constexpr double kTextSize = 14;
constexpr double kPadding = 4;

// A label box at the point, kept inside the picture.
void draw_label(cairo_t* cr, int picture_width, int picture_height, view::PicturePoint at,
                const std::string& text, double red, double green, double blue) {
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kTextSize);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double width = extents.x_advance + 2 * kPadding;
    const double height = kTextSize + 2 * kPadding;
    // Clamping keeps the box inside the picture. In a 200-pixel-wide picture, an 80-wide label
    // asked at x 150 moves left to 120. A label wider than the picture gets an upper bound of 0
    // through max, so it sits at 0 and clamp's low-not-above-high precondition holds.
    const double left = std::clamp(at.x, 0.0, std::max(0.0, picture_width - width));
    const double top = std::clamp(at.y, 0.0, std::max(0.0, picture_height - height));
    cairo_rectangle(cr, left, top, width, height);
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The baseline sits about 0.8 of the text size below the padded top, so the glyphs fall inside
    // the box.
    cairo_move_to(cr, left + kPadding, top + kPadding + kTextSize * 0.8);
    cairo_show_text(cr, text.c_str());
}

// The box is half-open: its right and bottom edges belong to the next box, not to this one.
bool holds(const view::Box& box, view::PicturePoint point) {
    return point.x >= box.left && point.x < box.left + box.width && point.y >= box.top &&
           point.y < box.top + box.height;
}

bool same_point(const std::optional<view::PicturePoint>& a,
                const std::optional<view::PicturePoint>& b) {
    // Two empty points are equal; one empty and one set are not.
    if (!a || !b) return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y;
}

// Outlines every hotspot; the one under the pointer, if any, is filled and
// labelled with its cursor, help id name and event or function.
void draw_hotspots(cairo_t* cr, int width, int height, const std::vector<view::Hotspot>& spots,
                   std::optional<view::PicturePoint> pointer) {
    const view::Hotspot* hovered = nullptr;
    for (const view::Hotspot& spot : spots) {
        // The half-pixel offset and the one-pixel-smaller size put the one-pixel line on whole
        // pixels just inside the box.
        cairo_rectangle(cr, spot.box.left + 0.5, spot.box.top + 0.5, spot.box.width - 1,
                        spot.box.height - 1);
        cairo_set_source_rgba(cr, 0, 1, 1, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Later spots overwrite earlier ones, so where boxes overlap the last one in the list is
        // the one labelled.
        if (pointer && holds(spot.box, *pointer)) hovered = &spot;
    }
    if (hovered != nullptr) {
        cairo_rectangle(cr, hovered->box.left, hovered->box.top, hovered->box.width,
                        hovered->box.height);
        cairo_set_source_rgba(cr, 0, 1, 1, 0.35);
        cairo_fill(cr);
        // The label sits 12 pixels right of and 16 below the pointer; the tooltip below uses 12
        // and 20.
        draw_label(cr, width, height, {pointer->x + 12, pointer->y + 16}, hovered->text(), 0.75, 1,
                   1);
    }
}

}  // namespace

bool operator==(const Overlays& a, const Overlays& b) {
    return a.stale == b.stale && a.hotspots == b.hotspots && same_point(a.pointer, b.pointer) &&
           a.tooltip == b.tooltip && a.tooltip_at.x == b.tooltip_at.x &&
           a.tooltip_at.y == b.tooltip_at.y;
}

void draw_overlays(cairo_t* cr, int width, int height, const Overlays& overlays,
                   const std::vector<view::Hotspot>& spots) {
    // The stale mark is drawn first and the tooltip last, so the tooltip stays on top.
    if (overlays.stale) render::mark_stale(cr, width, height);
    if (overlays.hotspots) draw_hotspots(cr, width, height, spots, overlays.pointer);
    if (!overlays.tooltip.empty())
        draw_label(cr, width, height, {overlays.tooltip_at.x + 12, overlays.tooltip_at.y + 20},
                   overlays.tooltip, 1, 1, 0.75);
}

}  // namespace viewer
