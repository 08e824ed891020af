// The tool panels, in a window of their own with Dear ImGui: time, options and
// windows; failures; flight controls; the inspector (variables, key events,
// the selected gauge's element tree, faults of the modules).
#pragma once

#include <SDL.h>

#include <deque>
#include <string>

#include "panel_session.h"
#include "settings.h"

namespace viewer {

// What the tool panels change besides the session.
struct ViewState {
    bool hotspots = false;
    std::deque<std::string> messages;  // newest last, a few kept

    void say(std::string message);
};

class ToolsWindow {
  public:
    // Throws std::runtime_error with SDL's reason when the window cannot be made.
    explicit ToolsWindow(const view::WindowPlace& place);
    ~ToolsWindow();
    ToolsWindow(const ToolsWindow&) = delete;
    ToolsWindow& operator=(const ToolsWindow&) = delete;

    std::uint32_t id() const { return SDL_GetWindowID(window_); }
    view::WindowPlace place() const;
    // Hands the event to Dear ImGui when it is this window's or no window's,
    // and says whether it did.
    bool process(const SDL_Event& event);
    // True while a text field has the keyboard.
    bool wants_keyboard() const;

    void draw(view::PanelSession& session, ViewState& state);

  private:
    void draw_status(view::PanelSession& session, ViewState& state);
    void draw_failures(view::PanelSession& session);
    void draw_controls(view::PanelSession& session);
    void draw_inspector(view::PanelSession& session);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string gauge_;  // the inspected placement's alias
    char filter_[64] = {};
    std::string edited_;  // the value being typed, for `edited_token_`
    std::uint32_t edited_token_ = 0;
    std::string edit_error_;
};

}  // namespace viewer
