// The viewer's loop: SDL events to the session, the session's pictures to the
// panel windows, panel windows opened and closed as the host's windows are,
// the tool panels, and the settings kept between runs.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "cursors.h"
#include "panel_session.h"
#include "panel_window.h"
#include "settings.h"
#include "tools_window.h"
#include "viewer_arguments.h"

namespace viewer {

class Viewer {
  public:
    Viewer(view::PanelSession& session, const view::ViewerArguments& arguments,
           view::Settings settings);
    ~Viewer();
    // Runs until the last window closes or the program is asked to quit.
    void run();
    // The settings as they stand, window places included.
    view::Settings settings() const;

  private:
    void handle(const SDL_Event& event);
    void handle_key(const SDL_KeyboardEvent& key);
    void sync_windows();
    void draw_windows();
    void screenshot();
    PanelWindow* window_with_id(std::uint32_t id);
    view::WindowPlace first_place(const panel::Window& window) const;

    view::PanelSession& session_;
    view::Settings settings_;
    ViewState state_;
    Cursors cursors_;
    std::unique_ptr<ToolsWindow> tools_;
    std::map<int, std::unique_ptr<PanelWindow>> windows_;  // by window number
    // The pointer: over which panel window, where, and since when still.
    PanelWindow* pointer_window_ = nullptr;
    PanelWindow* pressed_window_ = nullptr;  // where the held button went down
    view::PicturePoint pointer_;
    std::uint64_t pointer_still_since_ = 0;
    bool running_ = true;
    int screenshots_ = 0;
};

}  // namespace viewer
