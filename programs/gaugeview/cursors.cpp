/*
 * Builds four SDL cursors once: the system arrow and hand, and up and down arrows drawn with cairo
 * into a 24-pixel image. show maps a gauge's cursor code to one of them and calls SDL_SetCursor
 * only when it differs from the one last set. The destructor frees every cursor that was created.
 */
#include "cursors.h"

#include <cairo.h>

#include <initializer_list>

namespace viewer {
namespace {

// A white arrow with a black edge pointing up or down, hot spot at its tip.
SDL_Cursor* arrow_cursor(bool up) {
    constexpr int kSize = 24;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(image);
    // The up arrow has its tip at y 1, its base at 11 and its tail at 22. The down arrow mirrors
    // it with tip 23, base 13 and tail 2.
    const double tip = up ? 1 : kSize - 1;
    const double base = up ? 11 : kSize - 11;
    const double tail = up ? kSize - 2 : 2;
    cairo_move_to(cr, 12, tip);
    cairo_line_to(cr, 22, base);
    cairo_line_to(cr, 16, base);
    cairo_line_to(cr, 16, tail);
    cairo_line_to(cr, 8, tail);
    cairo_line_to(cr, 8, base);
    cairo_line_to(cr, 2, base);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    // The SDL surface borrows cairo's pixels, so it is freed before the cairo image is destroyed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(image), kSize, kSize, 32,
        cairo_image_surface_get_stride(image), SDL_PIXELFORMAT_ARGB8888);
    SDL_Cursor* cursor =
        surface != nullptr ? SDL_CreateColorCursor(surface, 12, static_cast<int>(tip)) : nullptr;
    SDL_FreeSurface(surface);
    cairo_surface_destroy(image);
    // If the drawn cursor could not be made, the system's up-down sizing cursor stands in.
    return cursor != nullptr ? cursor : SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZENS);
}

}  // namespace

Cursors::Cursors()
    : arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)),
      up_(arrow_cursor(true)),
      down_(arrow_cursor(false)) {}

Cursors::~Cursors() {
    for (SDL_Cursor* cursor : {arrow_, hand_, up_, down_})
        if (cursor != nullptr) SDL_FreeCursor(cursor);
}

void Cursors::show(std::int32_t code) {
    // Code -1 gives the arrow, 1 up and 2 down; any other code, such as 0 or 7, gives the hand.
    SDL_Cursor* wanted = code == -1 ? arrow_ : code == 1 ? up_ : code == 2 ? down_ : hand_;
    // A cursor that failed to be created leaves the current one on screen.
    if (wanted == nullptr || wanted == shown_) return;
    SDL_SetCursor(wanted);
    shown_ = wanted;
}

}  // namespace viewer
