/*
 * Keeps an SDL window showing one panel window's picture, with the overlays composed over it when
 * there are any. The constructor opens the window at a given place. show works out which
 * rectangles must change and composes the overlays over a copy of the picture. present copies
 * those rectangles into the window's surface and sends them to the screen. Between calls to show,
 * the object carries the picture's size, the overlays last shown and the whole_ flag; an expose or
 * a failed send sets whole_, so the next show repaints everything.
 */
#include "panel_window.h"

#include <stdexcept>

namespace viewer {

// Without a title, the window's number names it: an untitled window 3 becomes "gaugeview: window
// 3".
PanelWindow::PanelWindow(const panel::Window& window, const view::WindowPlace& place)
    : window_(&window) {
    const std::string title =
        "gaugeview: " +
        (window.title.empty() ? "window " + std::to_string(window.number) : window.title);
    sdl_window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height,
                                   SDL_WINDOW_RESIZABLE);
    if (sdl_window_ == nullptr)
        throw std::runtime_error("cannot open window '" + title + "': " + SDL_GetError());
    // The surface is fetched here, so a window that cannot give one fails now and not at the first
    // present. The window is destroyed before the throw because a throwing constructor's
    // destructor does not run.
    if (SDL_GetWindowSurface(sdl_window_) == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(sdl_window_);
        throw std::runtime_error("cannot draw into window '" + title + "': " + reason);
    }
}

PanelWindow::~PanelWindow() {
    SDL_DestroyWindow(sdl_window_);
}

view::WindowPlace PanelWindow::place() const {
    view::WindowPlace place;
    SDL_GetWindowPosition(sdl_window_, &place.x, &place.y);
    SDL_GetWindowSize(sdl_window_, &place.width, &place.height);
    return place;
}

// Reads the window's current size on each call, since the user may have resized it, and maps the
// pixel against the size of the last picture shown.
view::PicturePoint PanelWindow::picture_point(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdl_window_, &width, &height);
    return view::picture_point(x, y, width, height, picture_width_, picture_height_);
}

bool PanelWindow::show(const render::Image& picture, const std::vector<render::Box>& damage,
                       const Overlays& overlays, const std::vector<view::Hotspot>& spots) {
    // A picture of a new size invalidates everything on screen, so this show paints the whole
    // picture.
    if (picture.width() != picture_width_ || picture.height() != picture_height_) {
        picture_width_ = picture.width();
        picture_height_ = picture.height();
        whole_ = true;
    }
    // Overlays that changed are drawn again whole: they change at the pace of a
    // hand on the mouse, the picture under them at the gauges'.
    const bool whole = whole_ || !(overlays == shown_overlays_);
    const std::vector<render::Box> all{{0, 0, picture.width(), picture.height()}};
    const std::vector<render::Box>& boxes = whole ? all : damage;
    // With nothing damaged and nothing to redo whole, nothing is copied or sent, and show reports
    // false.
    if (boxes.empty()) return false;
    const render::Image* source = &picture;
    if (overlays.any()) {
        // composed_ is made anew only when missing or of another size. In both cases whole is true
        // here, so every pixel of the new image is rebuilt below.
        if (!composed_ || composed_->width() != picture.width() ||
            composed_->height() != picture.height())
            composed_.emplace(picture.width(), picture.height());
        render::ContextPtr context = composed_->context();
        cairo_t* cr = context.get();
        for (const render::Box& box : boxes) {
            // Each box is rebuilt in composed_: the picture is copied with SOURCE, which replaces
            // rather than blends, and then the overlays are drawn OVER it. The clip keeps the
            // pixels outside the box as they were composed before.
            cairo_save(cr);
            cairo_rectangle(cr, box.x0, box.y0, box.width(), box.height());
            cairo_clip(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(cr, picture.surface(), 0, 0);
            cairo_paint(cr);
            cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
            draw_overlays(cr, picture.width(), picture.height(), overlays, spots);
            cairo_restore(cr);
        }
        render::check(cr, "drawing the overlays");
        source = &*composed_;
    } else {
        // Without overlays, the picture itself is presented and the composed copy is dropped.
        composed_.reset();
    }
    shown_overlays_ = overlays;
    // A failed present leaves whole_ set, so the next show resends the whole picture rather than
    // only its damage.
    whole_ = !present(*source, boxes);
    return !whole_;
}

bool PanelWindow::present(const render::Image& source, const std::vector<render::Box>& boxes) {
    SDL_Surface* screen = SDL_GetWindowSurface(sdl_window_);
    if (screen == nullptr) return false;
    cairo_surface_t* pixels = source.surface();
    // The flush makes cairo's pending drawing land in the pixel buffer before SDL reads it through
    // a surface that wraps that buffer.
    cairo_surface_flush(pixels);
    // Cairo's ARGB32 is SDL's ARGB8888: 32-bit words in native byte order.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(pixels), source.width(), source.height(), 32,
        cairo_image_surface_get_stride(pixels), SDL_PIXELFORMAT_ARGB8888);
    if (from == nullptr) return false;
    // With no blending, the pixels are copied as they are instead of being mixed with what the
    // window showed.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    bool sent = false;
    // At equal size, each box is blitted, and only the boxes whose blit succeeded are sent to the
    // screen.
    if (screen->w == source.width() && screen->h == source.height()) {
        std::vector<SDL_Rect> rects;
        for (const render::Box& box : boxes) {
            SDL_Rect rect{box.x0, box.y0, box.width(), box.height()};
            SDL_Rect onto = rect;
            if (SDL_BlitSurface(from, &rect, screen, &onto) == 0) rects.push_back(rect);
        }
        sent = SDL_UpdateWindowSurfaceRects(sdl_window_, rects.data(),
                                            static_cast<int>(rects.size())) == 0;
    } else {
        // Stretched: the whole picture, filtered where the surfaces allow it.
        SDL_Surface* same = from;
        // The stretch wants both surfaces in one format, hence the converted copy, which is freed
        // after use. When the linear stretch fails, the plain scaled blit is tried.
        if (screen->format->format != from->format->format)
            same = SDL_ConvertSurface(from, screen->format, 0);
        if (same != nullptr) {
            sent = SDL_SoftStretchLinear(same, nullptr, screen, nullptr) == 0 ||
                   SDL_BlitScaled(same, nullptr, screen, nullptr) == 0;
            if (same != from) SDL_FreeSurface(same);
        }
        sent = sent && SDL_UpdateWindowSurface(sdl_window_) == 0;
    }
    SDL_FreeSurface(from);
    return sent;
}

}  // namespace viewer
