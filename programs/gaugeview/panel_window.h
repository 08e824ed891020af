// One panel window on the screen: an SDL window that shows the window's
// picture stretched over it, with the overlays over it. It draws into the
// window's own surface, which the window system shows: at the picture's size
// only the changed rectangles are copied and sent to the screen, and nothing
// is sent when nothing changed. (A renderer would draw the whole window at
// every present, which without a graphics card is a software rasteriser's
// work for every pixel.)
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

    // The window system lost, resized or showed again what the window shows:
    // the next show draws and sends the whole window.
    void expose() { whole_ = true; }

    // Brings the window up to date with the picture, of which `damage` says
    // what changed since the last show, and the overlays; sends to the screen
    // only what changed. `spots`: the window's hotspots, when the overlays
    // show them. Returns true when it sent anything.
    bool show(const render::Image& picture, const std::vector<render::Box>& damage,
              const Overlays& overlays, const std::vector<view::Hotspot>& spots);

  private:
    // Copies the rectangles of `source` to the window (scaled when the window
    // is not at the picture's size) and sends them to the screen.
    bool present(const render::Image& source, const std::vector<render::Box>& boxes);

    const panel::Window* window_;
    SDL_Window* sdl_window_ = nullptr;
    int picture_width_ = 0;
    int picture_height_ = 0;
    // The picture with the overlays drawn over it, kept only while there are
    // overlays; without them the texture takes the picture's own pixels.
    std::optional<render::Image> composed_;
    Overlays shown_overlays_;
    bool whole_ = true;
};

}  // namespace viewer
