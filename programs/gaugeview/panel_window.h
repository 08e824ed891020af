// One panel window on the screen: an SDL window that shows the window's
// picture stretched over it.
#pragma once

#include <SDL.h>

#include <string>

#include "geometry.h"
#include "image.h"
#include "panel_config.h"
#include "settings.h"

namespace viewer {

class PanelWindow {
  public:
    // Throws std::runtime_error with SDL's reason when the window cannot be made.
    PanelWindow(const panel::Window& window, const view::WindowPlace& place);
    ~PanelWindow();
    PanelWindow(const PanelWindow&) = delete;
    PanelWindow& operator=(const PanelWindow&) = delete;

    const panel::Window& window() const { return *window_; }
    std::uint32_t id() const { return SDL_GetWindowID(sdl_window_); }
    // Where the window is now and how large.
    view::WindowPlace place() const;

    // The picture point under a screen pixel of the window.
    view::PicturePoint picture_point(int x, int y) const;
    void show(const render::Image& picture);

  private:
    const panel::Window* window_;
    SDL_Window* sdl_window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texture_width_ = 0;
    int texture_height_ = 0;
};

}  // namespace viewer
