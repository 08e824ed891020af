// Pictures the VOR and ADF indicators share: the compass card, the round
// face, flag windows and the geometry read from a gauge's course card.
#pragma once

#include <cairo.h>

#include "dial_art.h"
#include "module_art.h"

namespace art::navclock {

inline constexpr int kFaceSize = 302;
inline constexpr int kCardTextureSize = 256;
inline constexpr Colour kIndexYellow = {0.98, 0.80, 0.12};
inline constexpr Colour kMarkOrange = {0.98, 0.52, 0.10};
inline constexpr Colour kWindowDark = {0.07, 0.07, 0.08};

// Where a gauge's card turns, in gauge pixels, and how large it shows.
struct CardGeometry {
    double centre_x{}, centre_y{};  // the window's centre, where the texture's offset point sits
    double radius{};                // the card's rim on the gauge
    double texture_centre{};        // the offset point inside the texture
    double texture_radius{};
    int window_x{}, window_y{};
    int window_width{}, window_height{};
};

// Reads the card sprite of `gauge`; the window's size comes from the caller,
// which knows its bitmaps.
CardGeometry card_geometry(const ElementInfo& card, int window_width, int window_height);

// The compass card: graduations every 5 degrees, N 3 6 E 12 15 S 21 24 W 30 33,
// a black centre, painted round the texture's offset point. The ring is narrow
// and close to the rim, so that its numerals stay clear of the flag windows,
// labels and scales an instrument keeps inside it.
void paint_compass_card(cairo_t* cr, const CardGeometry& card);
// How wide the card's ring is on the gauge; inside it the card is black.
double card_ring_width(const CardGeometry& card);

// The bezel and dark face of a round instrument filling the bitmap.
void paint_round_face(cairo_t* cr);

// A dark, bevelled window filling the whole bitmap.
void paint_flag_window(cairo_t* cr, int width, int height);
// Red and white diagonal stripes filling the bitmap: no valid indication.
void paint_striped_flag(cairo_t* cr, int width, int height);

// A filled triangle with its apex `length` pixels from (x, y) toward `degrees`
// (clockwise from twelve), its base `width` wide through (x, y).
void fill_triangle(cairo_t* cr, double x, double y, double degrees, double length, double width,
                   Colour colour);

}  // namespace art::navclock
