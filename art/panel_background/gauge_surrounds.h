// What the panel paints under and around particular gauges: the parts of the
// aircraft a gauge does not draw itself (its background bitmap is wholly
// transparent, so only a knob, handle or mark of its own shows), and the
// engraved label a pilot reads beside a control.
#pragma once

#include <cairo.h>

#include <string>

#include "panel_background.h"

namespace art {

// Paints the surround of `box` and answers true when the gauge has one of its
// own; false leaves the gauge to the common cut-out.
bool paint_gauge_surround(cairo_t* cr, const GaugeBox& box);

// Paints the placard naming the positions of a control whose picture shows
// only its handle (the fuel selector's tanks; the throttle and mixture's
// console with their slots and ends) and answers true; false for every other
// gauge.
bool paint_position_placard(cairo_t* cr, const GaugeBox& box);

// The engraved label under (or beside) a gauge, if it has one.
void paint_gauge_label(cairo_t* cr, const GaugeBox& box);

// A brushed metal guide, lit from the left, that a lever's slot is cut in.
void lit_guide(cairo_t* cr, double x, double y, double width, double height, double radius);

// Text painted into the panel: light paint with a dark edge below it, as
// filled engraving, centred on cx with its baseline at `baseline`.
void engraved_text(cairo_t* cr, const std::string& text, double cx, double baseline, double size);

}  // namespace art
