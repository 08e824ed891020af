#include "panel_window.h"

#include <stdexcept>

namespace viewer {

PanelWindow::PanelWindow(const panel::Window& window, const view::WindowPlace& place)
    : window_(&window) {
    const std::string title =
        "gaugeview: " +
        (window.title.empty() ? "window " + std::to_string(window.number) : window.title);
    sdl_window_ = SDL_CreateWindow(title.c_str(), place.x, place.y, place.width, place.height,
                                   SDL_WINDOW_RESIZABLE);
    if (sdl_window_ == nullptr)
        throw std::runtime_error("cannot open window '" + title + "': " + SDL_GetError());
    renderer_ = SDL_CreateRenderer(sdl_window_, -1, 0);
    if (renderer_ == nullptr) {
        SDL_DestroyWindow(sdl_window_);
        throw std::runtime_error("cannot draw into window '" + title + "': " + SDL_GetError());
    }
}

PanelWindow::~PanelWindow() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(sdl_window_);
}

view::WindowPlace PanelWindow::place() const {
    view::WindowPlace place;
    SDL_GetWindowPosition(sdl_window_, &place.x, &place.y);
    SDL_GetWindowSize(sdl_window_, &place.width, &place.height);
    return place;
}

view::PicturePoint PanelWindow::picture_point(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(sdl_window_, &width, &height);
    return view::picture_point(x, y, width, height, texture_width_, texture_height_);
}

bool PanelWindow::make_texture(int width, int height) {
    if (texture_ != nullptr && texture_width_ == width && texture_height_ == height) return true;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    // Cairo's ARGB32 is SDL's ARGB8888: 32-bit words in native byte order.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    texture_width_ = width;
    texture_height_ = height;
    whole_ = true;
    if (texture_ == nullptr) return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    return true;
}

void PanelWindow::upload(const render::Image& source, const render::Box& box) {
    cairo_surface_t* surface = source.surface();
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface) +
                                  static_cast<std::ptrdiff_t>(box.y0) * stride + 4 * box.x0;
    const SDL_Rect rect{box.x0, box.y0, box.width(), box.height()};
    SDL_UpdateTexture(texture_, &rect, pixels, stride);
}

bool PanelWindow::show(const render::Image& picture, const std::vector<render::Box>& damage,
                       const Overlays& overlays, const std::vector<view::Hotspot>& spots) {
    if (!make_texture(picture.width(), picture.height())) return false;
    const render::Box all{0, 0, picture.width(), picture.height()};
    // Overlays that changed are drawn again whole: they change at the pace of a
    // hand on the mouse, the picture under them at the gauges'.
    const bool whole = whole_ || !(overlays == shown_overlays_);
    const std::vector<render::Box> whole_damage{all};
    const std::vector<render::Box>& boxes = whole ? whole_damage : damage;
    if (boxes.empty() && !exposed_) return false;
    if (overlays.any()) {
        if (!composed_ || composed_->width() != picture.width() ||
            composed_->height() != picture.height())
            composed_.emplace(picture.width(), picture.height());
        render::ContextPtr context = composed_->context();
        cairo_t* cr = context.get();
        for (const render::Box& box : boxes) {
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
        context.reset();
        for (const render::Box& box : boxes) upload(*composed_, box);
    } else {
        composed_.reset();
        for (const render::Box& box : boxes) upload(picture, box);
    }
    shown_overlays_ = overlays;
    whole_ = false;
    exposed_ = false;
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return true;
}

}  // namespace viewer
