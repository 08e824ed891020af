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

void PanelWindow::show(const render::Image& picture) {
    if (texture_ == nullptr || texture_width_ != picture.width() ||
        texture_height_ != picture.height()) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        // Cairo's ARGB32 is SDL's ARGB8888: 32-bit words in native byte order.
        texture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              picture.width(), picture.height());
        texture_width_ = picture.width();
        texture_height_ = picture.height();
        if (texture_ == nullptr) return;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    cairo_surface_flush(picture.surface());
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(picture.surface()),
                      cairo_image_surface_get_stride(picture.surface()));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace viewer
