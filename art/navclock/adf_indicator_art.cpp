// Orange marks every 45 degrees round the card, on the face and again on the
// card's window, so they stay over the turning card; a yellow arrow for the
// bearing and a white lubber mark over twelve o'clock.
#include "adf_indicator_art.h"

#include <cairo.h>

#include "nav_instrument_parts.h"

namespace art::navclock {
namespace {

constexpr int kWindowWidth = 269, kWindowHeight = 265;
constexpr int kNeedleWidth = 179, kNeedleHeight = 15;

void paint_45_degree_marks(cairo_t* cr, const CardGeometry& card) {
    for (int degrees = 0; degrees < 360; degrees += 45)
        flight::draw_tick(cr, card.centre_x, card.centre_y, degrees, card.radius + 3,
                          card.radius + 17, 4, kMarkOrange);
}

// Points right along row `pivot_y`: a shaft from the tail to the head, which
// fills the last columns; the pivot is a small hub.
void paint_bearing_needle(cairo_t* cr, double pivot_x, double pivot_y) {
    const double head = 26;
    cairo_rectangle(cr, 3, pivot_y - 2, kNeedleWidth - head - 3, 5);
    set_colour(cr, kIndexYellow);
    cairo_fill(cr);
    // A blunt tip, so the arrow reaches the bitmap's last column.
    cairo_move_to(cr, kNeedleWidth, pivot_y - 0.5);
    cairo_line_to(cr, kNeedleWidth, pivot_y + 1.5);
    cairo_line_to(cr, kNeedleWidth - head, kNeedleHeight - 0.5);
    cairo_line_to(cr, kNeedleWidth - head, 0.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The tail: a short crossbar.
    cairo_rectangle(cr, 1, 2, 5, kNeedleHeight - 4);
    cairo_fill(cr);
    cairo_arc(cr, pivot_x + 0.5, pivot_y + 0.5, 6, 0, 6.2832);
    set_colour(cr, {0.25, 0.25, 0.26});
    cairo_fill(cr);
}

// A triangle over the card's rim pointing at it, and a thin line on across the
// ring, over the needle's tip at a bearing of 0: thin, so that the card's
// figure under it still reads.
void paint_lubber_mark(cairo_t* cr, const CardGeometry& card) {
    const double apex = card.centre_y - card.radius - 2;
    fill_triangle(cr, card.centre_x, apex - 16, 180, 16, 16, kWhite);
    cairo_rectangle(cr, card.centre_x - 0.5, apex - 1, 2, card_ring_width(card) + 3);
    set_colour(cr, kWhite);
    cairo_fill(cr);
}

}  // namespace

std::vector<BitmapArt> adf_indicator_art(const GaugeSet& gauges) {
    const GaugeInfo& adf = gauge_named(gauges, "Adf");
    const ElementInfo& sprite = element_of_kind(adf, gauge::kSprite);
    const CardGeometry card = card_geometry(sprite, kWindowWidth, kWindowHeight);
    const ElementInfo& needle = element_of_kind(adf, gauge::kNeedle);
    const auto& record = *reinterpret_cast<const gauge::Needle*>(needle.record);
    const double pivot_x = record.common.offset_x, pivot_y = record.common.offset_y;
    const ElementInfo& lubber = adf.elements.back();
    return {
        {adf.root_bitmap, kFaceSize, kFaceSize, 8,
         [card](cairo_t* cr) {
             paint_round_face(cr);
             paint_45_degree_marks(cr, card);
         }},
        {sprite.bitmap, kCardTextureSize, kCardTextureSize, 8,
         [card](cairo_t* cr) { paint_compass_card(cr, card); }},
        {sprite.bitmap + 1, kWindowWidth, kWindowHeight, 8,
         [card](cairo_t* cr) {
             cairo_translate(cr, -card.window_x, -card.window_y);
             paint_45_degree_marks(cr, card);
         }},
        {needle.bitmap, kNeedleWidth, kNeedleHeight, 24,
         [pivot_x, pivot_y](cairo_t* cr) { paint_bearing_needle(cr, pivot_x, pivot_y); }},
        {lubber.bitmap, kFaceSize, kFaceSize, 8,
         [card](cairo_t* cr) { paint_lubber_mark(cr, card); }},
    };
}

}  // namespace art::navclock
