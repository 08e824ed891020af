// One panel window on the screen: an SDL window that shows the window's
// picture stretched over it, with the overlays over it. Only what changed
// reaches the texture, and the window is presented only when something did
// or the window system asked for it.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

#include "geometry.h"
#include "hotspots.h"
#include "image.h"
#include "overlay.h"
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

    // The window system lost or resized what the window shows: the next show
    // presents it again.
    void expose() { exposed_ = true; }
    // The whole picture goes to the texture at the next show (it changed
    // in a way its damage does not say).
    void invalidate() { whole_ = true; }

    // Brings the texture up to date with the picture, of which `damage` says
    // what changed since the last show, and the overlays, then presents the
    // window if anything changed or it was exposed. `spots`: the window's
    // hotspots, when the overlays show them. Returns true when it presented.
    bool show(const render::Image& picture, const std::vector<render::Box>& damage,
              const Overlays& overlays, const std::vector<view::Hotspot>& spots);

  private:
    bool make_texture(int width, int height);
    void upload(const render::Image& source, const render::Box& box);

    const panel::Window* window_;
    SDL_Window* sdl_window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texture_width_ = 0;
    int texture_height_ = 0;
    // The picture with the overlays drawn over it, kept only while there are
    // overlays; without them the texture takes the picture's own pixels.
    std::optional<render::Image> composed_;
    Overlays shown_overlays_;
    bool exposed_ = true;
    bool whole_ = true;
};

}  // namespace viewer
