// The viewer's loop: SDL events to the session, the session's pictures to the
// panel windows, panel windows opened and closed as the host's windows are,
// the tool panels, and the settings kept between runs. It rests between
// things to do: it sleeps until the next event or the next thing due (the
// host's update 18 times a second unless paused, the live feed's poll, the
// tooltip), and draws only what changed.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "cursors.h"
#include "overlay.h"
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
    // Waits for the next event, at most until the next thing due; returns
    // whether an event came.
    bool wait(SDL_Event& event);
    // The tick of the milliseconds clock when the next thing is due without an
    // event: the host's update, the live feed's poll, the tooltip; none: wait
    // for events only.
    std::optional<std::uint64_t> next_due() const;
    // Time passed since the last wake, then the updates and polls due now.
    void advance(std::uint64_t now);
    void handle(const SDL_Event& event);
    void handle_key(const SDL_KeyboardEvent& key);
    void drag(const SDL_MouseMotionEvent& motion);
    void sync_windows();
    void draw_windows(std::uint64_t now);
    Overlays overlays_of(const PanelWindow& window, std::uint64_t now);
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

    // What is due: the clock ticks (SDL_GetTicks64) of the last wake, the
    // next host update and the next feed poll.
    std::uint64_t last_wake_ = 0;
    double next_update_ = 0;
    std::uint64_t next_poll_ = 0;
    std::optional<feed::FeedStatus> feed_seen_;  // as of the last poll
    // The panel windows are drawn at the end of this wake: something changed,
    // or may have (an update, an event, the last drawing still moving).
    bool panel_due_ = true;
    bool panel_moving_ = false;     // the last drawing painted something
    bool tooltip_checked_ = false;  // the pointer has been still long enough
    // Dear ImGui frames still to draw: its own events need a frame or two to
    // settle; a tick keeps the readings it shows fresh.
    int tools_frames_ = 2;
    std::uint64_t next_tools_ = 0;
};

}  // namespace viewer
