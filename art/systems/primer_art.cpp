// The primer knob: a round chrome cap, at rest in the upper left of its
// picture; pulled out it comes towards the pilot, lower right, on its plunger.
// Both lie inside the 50-pixel square a click works in, at the picture's
// upper left: the knob is taken hold of wherever it is drawn.
#include "control_parts.h"
#include "engine_control_bitmaps.h"
#include "engine_controls_art.h"

namespace art::systems {
namespace {

using namespace ::systems::bitmap;

constexpr int kSize = 70;
constexpr double kRestX = 20, kRestY = 20, kCapRadius = 16;
constexpr double kPulledX = 31, kPulledY = 31, kPulledRadius = 17;
constexpr double kTurn = 6.283185307179586;

void paint_at_rest(cairo_t* cr) {
    // The collar the cap sits in.
    cairo_arc(cr, kRestX + 1, kRestY + 1, kCapRadius + 2, 0, kTurn);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
    cairo_fill(cr);
    draw_chrome_disc(cr, kRestX, kRestY, kCapRadius);
}

void paint_pulled(cairo_t* cr) {
    cairo_arc(cr, kRestX + 1, kRestY + 1, kCapRadius + 2, 0, kTurn);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.13);
    cairo_fill(cr);
    // The plunger, out of the collar towards the cap.
    cairo_move_to(cr, kRestX - 4, kRestY + 4);
    cairo_line_to(cr, kRestX + 4, kRestY - 4);
    cairo_line_to(cr, kPulledX + 4, kPulledY - 4);
    cairo_line_to(cr, kPulledX - 4, kPulledY + 4);
    cairo_close_path(cr);
    fill_shaded(cr, kRestX - 5, kRestY - 5, kRestX + 5, kRestY + 5, {0.92, 0.92, 0.94},
                {0.35, 0.35, 0.37});
    cairo_arc(cr, kPulledX + 1, kPulledY + 1.5, kPulledRadius, 0, kTurn);
    cairo_set_source_rgba(cr, 0.03, 0.03, 0.03, 0.6);
    cairo_fill(cr);
    draw_chrome_disc(cr, kPulledX, kPulledY, kPulledRadius);
}

}  // namespace

std::vector<BitmapArt> primer_art(const GaugeSet&) {
    return {
        {kPrimerSurface, kSize, kSize, 8, [](cairo_t*) {}},
        {kPrimerAtRest, kSize, kSize, 8, paint_at_rest},
        {kPrimerPulled, kSize, kSize, 8, paint_pulled},
    };
}

}  // namespace art::systems
