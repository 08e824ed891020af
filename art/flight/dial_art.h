// Round instrument artwork: black faces, graduations and numerals placed where
// a needle's table points, coloured arcs and white needles.
#pragma once

#include <cairo.h>

#include <string_view>

#include "drawing.h"
#include "gauge.h"
#include "module_art.h"
#include "needle_table.h"

namespace art::flight {

inline constexpr Colour kFaceBlack = {0.035, 0.035, 0.04};
inline constexpr Colour kArcGreen = {0.10, 0.72, 0.22};
inline constexpr Colour kArcYellow = {0.95, 0.80, 0.10};
inline constexpr Colour kArcRed = {0.88, 0.12, 0.10};

// The needle element that draws `bitmap` in `gauge`; throws when there is none.
const gauge::Needle& needle_drawing(const GaugeInfo& gauge, std::uint32_t bitmap);

// Where a needle points for a value, as the needle's own table says.
class Scale {
  public:
    explicit Scale(const gauge::Needle& needle);
    double degrees(double value) const { return table_.angle(value); }
    double pivot_x() const { return pivot_x_; }
    double pivot_y() const { return pivot_y_; }

  private:
    records::NeedleTable table_;
    double pivot_x_;
    double pivot_y_;
};

// A point `radius` pixels from (cx, cy) at `degrees` clockwise from twelve.
struct Point {
    double x, y;
};
Point polar(double cx, double cy, double radius, double degrees);

// A bezel ring and a black face round (cx, cy), filling out to `radius`.
void draw_round_face(cairo_t* cr, double cx, double cy, double radius);
// A radial line from `inner` to `outer` at `degrees`.
void draw_tick(cairo_t* cr, double cx, double cy, double degrees, double inner, double outer,
               double width, Colour colour = kWhite);
// Text centred on `at`, upright, in bold DejaVu Sans (or the family given).
void draw_label(cairo_t* cr, std::string_view text, Point at, double size, Colour colour = kWhite,
                const char* family = "DejaVu Sans");
// A band from `inner` to `outer` radius between two angles (clockwise).
void draw_arc_band(cairo_t* cr, double cx, double cy, double from_degrees, double to_degrees,
                   double inner, double outer, Colour colour);

// Graduation radii from the pivot: where the ticks end, where long and short
// ticks begin, and the numerals' centres.
struct TickRadii {
    double outer, major_inner, minor_inner, numerals;
};

// Graduations every `minor` from `first` to `last`, long ones every `major`,
// each where the scale's needle points for its value.
void draw_graduations(cairo_t* cr, const Scale& scale, double first, double last, double minor,
                      double major, const TickRadii& radii);
// A numeral centred `radius` pixels out where the needle points for `value`.
void draw_numeral(cairo_t* cr, const Scale& scale, double value, std::string_view text,
                  double radius, double size);
// The grey cap over a needle's pivot, 9 pixels across its radius unless the
// needle's shaft starts further out (hub_reaching).
inline constexpr double kHubRadius = 9;
void draw_hub(cairo_t* cr, const Scale& scale, double radius = kHubRadius);
// A cap that reaches the shaft of a needle whose picture leaves the pivot in
// the black left of the shaft: the needle then starts on the cap's rim.
double hub_reaching(double pivot_x, double tail_x);

// A white needle pointing right along the row through `pivot_y`: a shaft
// `width` pixels wide that fills the columns from `tail_x` to `tip_x`, both
// included, narrowing to a blunt point, and a hub round the pivot when
// `hub_radius` is not 0.
void draw_needle(cairo_t* cr, double pivot_x, double pivot_y, double tail_x, double tip_x,
                 double width, double hub_radius);

}  // namespace art::flight
