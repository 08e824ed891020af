/*
 * Draws the stale-feed label: a dark red band across the top of a picture, with a white line of
 * text centred in it. One overload opens a context on an Image, and the other draws through a
 * context the caller already has.
 */
#include "stale_mark.h"

#include <algorithm>

namespace render {

void mark_stale(Image& picture) {
    const ContextPtr context = picture.context();
    mark_stale(context.get(), picture.width(), picture.height());
}

void mark_stale(cairo_t* cr, int picture_width, int picture_height) {
    cairo_save(cr);
    const double width = picture_width;
    // The band is a twelfth of the picture's height, kept between 14 and 40: 240 gives 20, 120
    // gives 14, 600 gives 40.
    const double height = std::max(14.0, std::min(40.0, picture_height / 12.0));
    cairo_set_source_rgba(cr, 0.55, 0.0, 0.0, 0.85);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_fill(cr);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, height * 0.6);
    const char* text = "FEED STALE: these readings are old";
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // Subtracting the bearings centres the text's ink rather than its origin, both across the band
    // and down its height.
    cairo_move_to(cr, (width - extents.width) / 2 - extents.x_bearing,
                  height / 2 - extents.height / 2 - extents.y_bearing);
    cairo_show_text(cr, text);
    // save and restore keep the caller's source, font and path unchanged.
    cairo_restore(cr);
    check(cr, "marking a picture stale");
}

}  // namespace render
