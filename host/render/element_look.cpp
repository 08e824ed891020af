#include "element_look.h"

#include <cmath>

namespace render {

void paint_picture(cairo_t* cr, const Image& picture) {
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, 0, 0, picture.width(), picture.height());
    cairo_fill(cr);
}

void paint_look(cairo_t* cr, const ElementLook& look) {
    if (look.picture == nullptr) return;
    const cairo_matrix_t& m = look.matrix;
    if (m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0 && m.x0 == std::floor(m.x0) &&
        m.y0 == std::floor(m.y0)) {
        // A whole-pixel move samples no pixel outside the picture: a plain copy.
        cairo_set_source_surface(cr, look.picture->surface(), m.x0, m.y0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_rectangle(cr, m.x0, m.y0, look.picture->width(), look.picture->height());
        cairo_fill(cr);
        return;
    }
    // Turned (needles): the picture, transformed, over the pixels of its box;
    // beyond its edges it is transparent.
    cairo_set_source_surface(cr, look.picture->surface(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_matrix_t to_picture = look.matrix;
    if (cairo_matrix_invert(&to_picture) != CAIRO_STATUS_SUCCESS) return;
    cairo_pattern_set_matrix(pattern, &to_picture);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    cairo_rectangle(cr, look.box.x0, look.box.y0, look.box.width(), look.box.height());
    cairo_fill(cr);
}

}  // namespace render
