/*
 * Runs the viewer's event loop, with one PanelWindow per open panel window and, optionally, a
 * ToolsWindow. run sleeps until the earliest time next_due computes (host update, feed poll,
 * tooltip delay or tools refresh), advances the session by the time slept, handles the queued
 * events, syncs the windows with the session and draws what is due. panel_due_, tools_frames_ and
 * panel_moving_ carry work from one pass to the next. The pointer and pressed-window pointers are
 * cleared whenever their window goes. settings() gathers the current places and options.
 */
#include "viewer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "hotspots.h"
#include "ids.h"
#include "overlay.h"

namespace viewer {
namespace {

// The pointer must rest this long before the tooltip of its help id shows.
constexpr std::uint64_t kTooltipDelayMs = 500;
// The simulator updates its gauges 18 times a second; so does the viewer's
// host while time runs. A held button's repeats are in host time and come
// with these updates.
constexpr double kUpdateMs = 1000.0 / 18;
// How often a live feed is read: FlightGear sends up to 20 datagrams a second.
constexpr std::uint64_t kFeedPollMs = 50;
// The tools window's readings (host time, variables, the feed) while they
// move: four times a second is plenty for reading them.
constexpr std::uint64_t kToolsMs = 250;
// Dear ImGui frames after one of its window's events: a click or a hover
// shows in the frame after the one that sees it.
constexpr int kToolsFramesPerEvent = 2;
// Each arrow, Z or X press moves one control by this step.
constexpr double kControlStep = 0.1;
// Used when the settings hold no place for the tools window.
constexpr view::WindowPlace kToolsPlace{40, 40, 560, 720};

}  // namespace

// Night is on when either the settings or the arguments ask for it; pause comes only from the
// arguments. The windows are opened last, after the session's state is set.
Viewer::Viewer(view::PanelSession& session, const view::ViewerArguments& arguments,
               view::Settings settings)
    : session_(session), settings_(std::move(settings)) {
    state_.hotspots = settings_.hotspots;
    session_.night = settings_.night || arguments.night;
    session_.paused = arguments.pause;
    session_.set_time_scale(settings_.time_scale);
    if (settings_.tools) {
        tools_ = std::make_unique<ToolsWindow>(settings_.tools_window.value_or(kToolsPlace));
    }
    sync_windows();
}

Viewer::~Viewer() = default;

// Starts from the stored settings, which keep the places of windows closed earlier, and overwrites
// them with the live options and the places of the windows still open.
view::Settings Viewer::settings() const {
    view::Settings settings = settings_;
    settings.night = session_.night;
    settings.hotspots = state_.hotspots;
    settings.time_scale = session_.time_scale();
    for (const auto& [number, window] : windows_) settings.windows[number] = window->place();
    if (tools_) settings.tools_window = tools_->place();
    return settings;
}

// A saved place comes first. Otherwise the size is only ever scaled down, to 95% of the usable
// width and 90% of its height. A 2000x800 window on a 1920x1050 area gives fit = min(1, 0.912,
// 1.18) = 0.912, so 1824x729. Each new window is offset by 30 pixels for every window already
// open. 1280x1024 is the starting value before SDL fills in the bounds.
view::WindowPlace Viewer::first_place(const panel::Window& window) const {
    if (const auto place = settings_.windows.find(window.number); place != settings_.windows.end())
        return place->second;
    // The window's own size when it fits on the screen, else shrunk to fit.
    const panel::Size size = session_.window_size(window);
    SDL_Rect usable{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &usable);
    const double fit = std::min({1.0, 0.95 * usable.w / size.width, 0.9 * usable.h / size.height});
    const int offset = 30 * static_cast<int>(windows_.size());
    return {usable.x + offset, usable.y + offset, std::max(1, static_cast<int>(size.width * fit)),
            std::max(1, static_cast<int>(size.height * fit))};
}

// Windows the session no longer lists are removed after their place is saved for reopening.
// Pointers to them are cleared first, and a press held in one is released. Newly opened windows
// get a PanelWindow and force a draw.
void Viewer::sync_windows() {
    const std::vector<const panel::Window*> open = session_.open_windows();
    for (auto at = windows_.begin(); at != windows_.end();) {
        // Matches by the panel::Window's address, the one each PanelWindow was made from.
        const bool still_open = std::ranges::find(open, &at->second->window()) != open.end();
        if (still_open) {
            ++at;
            continue;
        }
        settings_.windows[at->first] = at->second->place();
        if (pointer_window_ == at->second.get()) pointer_window_ = nullptr;
        if (pressed_window_ == at->second.get()) {
            session_.release();
            pressed_window_ = nullptr;
        }
        at = windows_.erase(at);
    }
    for (const panel::Window* window : open)
        if (!windows_.contains(window->number)) {
            windows_[window->number] = std::make_unique<PanelWindow>(*window, first_place(*window));
            panel_due_ = true;
        }
}

PanelWindow* Viewer::window_with_id(std::uint32_t id) {
    for (auto& [number, window] : windows_)
        if (window->id() == id) return window.get();
    return nullptr;
}

void Viewer::run() {
    // The due times start from the current tick, so the first pass finds no time elapsed.
    last_wake_ = SDL_GetTicks64();
    next_update_ = static_cast<double>(last_wake_);
    next_poll_ = last_wake_;
    next_tools_ = last_wake_;
    while (running_) {
        SDL_Event event;
        const bool got = wait(event);
        const std::uint64_t now = SDL_GetTicks64();
        // The time slept passed under the state it had (paused or not).
        advance(now);
        if (got) {
            handle(event);
            while (SDL_PollEvent(&event)) handle(event);
        }
        // Handled events may have opened or closed windows on the host, so the windows are synced
        // before drawing.
        sync_windows();
        // Every panel window closed by its button: the tools still run.
        if (windows_.empty() && !tools_) running_ = false;
        // Live means host time runs or a feed can change the readings. Only then do the tools
        // refresh on their own, every kToolsMs.
        const bool live = !session_.paused || session_.feed_port().has_value();
        if (tools_ && (tools_frames_ > 0 || (live && now >= next_tools_))) {
            // What the tools changed (pause, night, a variable) shows at once.
            if (tools_frames_ > 0) panel_due_ = true;
            tools_->draw(session_, state_);
            // Counts down the frames owed after an event: after a click, the frame that sees it
            // and the one that shows its result.
            tools_frames_ = std::max(0, tools_frames_ - 1);
            next_tools_ = now + kToolsMs;
        }
        if (panel_due_) draw_windows(now);
        session_.end_frame();
    }
}

// With nothing due, it blocks until an event. When something is already due, it only polls.
// Otherwise it sleeps until the due tick, at most one second at a time, which also keeps the int
// cast in range.
bool Viewer::wait(SDL_Event& event) {
    const std::optional<std::uint64_t> due = next_due();
    if (!due) return SDL_WaitEvent(&event) == 1;
    const std::uint64_t now = SDL_GetTicks64();
    if (*due <= now) return SDL_PollEvent(&event) == 1;
    return SDL_WaitEventTimeout(&event,
                                static_cast<int>(std::min<std::uint64_t>(*due - now, 1000))) == 1;
}

// The earliest tick that needs work, or nothing when the viewer can sleep until input. Pending
// drawing or owed tools frames return last_wake_, which has already passed, so wait only polls.
std::optional<std::uint64_t> Viewer::next_due() const {
    std::optional<std::uint64_t> due;
    const auto sooner = [&due](std::uint64_t tick) {
        if (!due || tick < *due) due = tick;
    };
    if (panel_due_ || (tools_ && tools_frames_ > 0)) return last_wake_;
    if (!session_.paused || panel_moving_)
        sooner(static_cast<std::uint64_t>(std::ceil(next_update_)));
    const bool feed = session_.feed_port().has_value();
    if (feed) sooner(next_poll_);
    // The tooltip tick counts only until the tooltip has been checked once for this resting place.
    if (pointer_window_ != nullptr && !tooltip_checked_)
        sooner(pointer_still_since_ + kTooltipDelayMs);
    if (tools_ && (!session_.paused || feed)) sooner(next_tools_);
    return due;
}

void Viewer::advance(std::uint64_t now) {
    // The session advances by the whole wall time since the last wake, including the time spent
    // handling and drawing.
    session_.advance(static_cast<double>(now - last_wake_));
    last_wake_ = now;
    if (session_.feed_port()) {
        // New datagrams, or the feed going stale or coming back, show.
        std::optional<feed::FeedStatus> status = session_.feed_status();
        if (!feed_seen_ || status->datagrams != feed_seen_->datagrams ||
            status->stale != feed_seen_->stale) {
            panel_due_ = true;
            tools_frames_ = std::max(tools_frames_, 1);
        }
        feed_seen_ = std::move(status);
        // The poll tick moves on only once it is reached, so an early wake for another reason
        // keeps it.
        if (now >= next_poll_) next_poll_ = now + kFeedPollMs;
    }
    // Paused, the host still updates while its last drawing moved something
    // (a click's effect), and rests once nothing moves.
    if (session_.paused && !panel_moving_) {
        // Resting keeps next_update_ at now, so resuming or a new movement updates at once instead
        // of catching up the paused time.
        next_update_ = static_cast<double>(now);
    } else if (static_cast<double>(now) >= next_update_) {
        panel_due_ = true;
        // Steps by 1000/18 ≈ 55.6 ms on a fractional clock, so the rate holds on average. After a
        // stall longer than a step, the schedule restarts from now rather than staying in the past
        // and turning every wait into a poll.
        next_update_ += kUpdateMs;
        if (next_update_ <= static_cast<double>(now)) next_update_ = now + kUpdateMs;
    }
    // The delay has passed, so a draw lets overlays_of decide the tooltip.
    if (pointer_window_ != nullptr && !tooltip_checked_ &&
        now >= pointer_still_since_ + kTooltipDelayMs)
        panel_due_ = true;
}

void Viewer::handle(const SDL_Event& event) {
    // Any event may change what the panel shows (a drawing that finds no change
    // costs an update pass); the tools window's own events redraw it.
    panel_due_ = true;
    if (tools_ && tools_->process(event)) tools_frames_ = kToolsFramesPerEvent;
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                // Closing a panel window closes it on the host, as its button would.
                if (PanelWindow* window = window_with_id(event.window.windowID)) {
                    const auto& ident = window->window().ident;
                    // A window without an ident cannot be closed on the host, so closing it ends
                    // the viewer, as closing the tools window does.
                    if (ident)
                        session_.host().toggle_panel_window(*ident);
                    else
                        running_ = false;
                } else if (tools_ && event.window.windowID == tools_->id()) {
                    running_ = false;
                }
            } else if (event.window.event == SDL_WINDOWEVENT_LEAVE &&
                       pointer_window_ == window_with_id(event.window.windowID)) {
                // Forgetting the window drops its tooltip and hotspot label on the next draw and
                // resets the cursor there.
                pointer_window_ = nullptr;
            } else if (PanelWindow* window = window_with_id(event.window.windowID)) {
                // Exposed, resized, shown again: the screen needs the picture.
                window->expose();
            }
            break;
        case SDL_MOUSEMOTION:
            if (PanelWindow* window = window_with_id(event.motion.windowID)) {
                pointer_window_ = window;
                pointer_ = window->picture_point(event.motion.x, event.motion.y);
                // Each motion restarts the tooltip delay and asks for a fresh check.
                pointer_still_since_ = SDL_GetTicks64();
                tooltip_checked_ = false;
            }
            // A drag follows every motion, whichever window reports it.
            if (pressed_window_ != nullptr) drag(event.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            if (PanelWindow* window = window_with_id(event.button.windowID)) {
                pointer_ = window->picture_point(event.button.x, event.button.y);
                // The window counts as pressed only when the session took the press, so later
                // motion drags only then.
                if (session_.press(window->window(), pointer_)) pressed_window_ = window;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // A release anywhere ends the press, even outside the pressed window.
            session_.release();
            pressed_window_ = nullptr;
            break;
        case SDL_KEYDOWN:
            // Keys typed into a tools text field stay out of the shortcuts; keys given to any
            // other window reach them.
            if (!(tools_ && event.key.windowID == tools_->id() && tools_->wants_keyboard()))
                handle_key(event.key);
            break;
        default:
            break;
    }
}

// A drag follows the pointer over the window it started in. While the button
// is held SDL may report the motion in another of the viewer's windows (the
// one with the keyboard focus, when no window manager moves the focus to the
// click), in that window's coordinates: they are taken back to the screen.
void Viewer::drag(const SDL_MouseMotionEvent& motion) {
    SDL_Window* reported = SDL_GetWindowFromID(motion.windowID);
    if (reported == nullptr) return;
    int x = 0, y = 0;
    SDL_GetWindowPosition(reported, &x, &y);
    const view::WindowPlace pressed = pressed_window_->place();
    // Motion at (10,20) in a window at (100,100) is screen point (110,120). For a pressed window
    // at (400,300) that is (-290,-180), which picture_point then maps.
    session_.move(
        pressed_window_->picture_point(motion.x + x - pressed.x, motion.y + y - pressed.y));
}

void Viewer::handle_key(const SDL_KeyboardEvent& key) {
    using view::SelectionRow;
    using namespace ids::event;
    host::FlightControls controls = session_.controls();
    // Changes the local copy and sends all of it, so one key moves one control and leaves the
    // others as the session had them.
    const auto steer = [&](double& control, double step) {
        control += step;
        session_.steer(controls);
    };
    const SDL_Keycode code = key.keysym.sym;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    // Ctrl+Q is caught before the switch; Ctrl with any other key acts as the plain key.
    if (ctrl && code == SDLK_q) {
        running_ = false;
        return;
    }
    switch (code) {
        case SDLK_c:
            session_.selection().select(SelectionRow::kCom);
            break;
        case SDLK_n:
            session_.selection().select(SelectionRow::kNav);
            break;
        case SDLK_a:
            session_.selection().select(SelectionRow::kAdf);
            break;
        case SDLK_t:
            session_.selection().select(SelectionRow::kClock);
            break;
        case SDLK_s:
            session_.selection().select(SelectionRow::kStandby);
            break;
        case SDLK_ESCAPE:
            session_.selection().clear();
            break;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
        case SDLK_MINUS:
        case SDLK_KP_MINUS: {
            // "=" counts as up along with both plus keys. A note returned by tune goes to the
            // tools messages.
            const bool up = code == SDLK_PLUS || code == SDLK_EQUALS || code == SDLK_KP_PLUS;
            const view::Tuning tuning = session_.tune(up ? 1 : -1);
            if (!tuning.note.empty()) state_.say(tuning.note);
            break;
        }
        case SDLK_h:
            state_.hotspots = !state_.hotspots;
            break;
        case SDLK_l:
            session_.night = !session_.night;
            break;
        case SDLK_p:
            session_.paused = !session_.paused;
            break;
        case SDLK_LEFTBRACKET:
            session_.set_time_scale(session_.time_scale() / 2);
            break;
        case SDLK_RIGHTBRACKET:
            session_.set_time_scale(session_.time_scale() * 2);
            break;
        case SDLK_UP:
            // Up pushes, lowering the elevator, as the tools slider's label says.
            steer(controls.elevator, -kControlStep);
            break;
        case SDLK_DOWN:
            steer(controls.elevator, kControlStep);
            break;
        case SDLK_LEFT:
            steer(controls.ailerons, -kControlStep);
            break;
        case SDLK_RIGHT:
            steer(controls.ailerons, kControlStep);
            break;
        case SDLK_z:
            steer(controls.rudder, -kControlStep);
            break;
        case SDLK_x:
            steer(controls.rudder, kControlStep);
            break;
        case SDLK_DELETE:
            session_.steer({});
            break;
        case SDLK_PAGEUP:
            session_.send_event(kThrottleIncrease);
            break;
        case SDLK_PAGEDOWN:
            session_.send_event(kThrottleDecrease);
            break;
        case SDLK_F6:
            session_.send_event(kFlapsRetract);
            break;
        case SDLK_F7:
            session_.send_event(kFlapsExtend);
            break;
        case SDLK_F2:
            // Closing keeps the tools window's place for reopening. Reopening owes it frames, so
            // it draws at once. The choice is stored in the settings.
            if (tools_) {
                settings_.tools_window = tools_->place();
                tools_.reset();
            } else {
                tools_ =
                    std::make_unique<ToolsWindow>(settings_.tools_window.value_or(kToolsPlace));
                tools_frames_ = kToolsFramesPerEvent;
            }
            settings_.tools = tools_ != nullptr;
            break;
        case SDLK_F12:
            screenshot();
            break;
        default:
            break;
    }
}

void Viewer::draw_windows(std::uint64_t now) {
    // Cleared first, so anything that asks for a draw from here on gets another pass. show(-1)
    // resets the cursor when no panel window has the pointer; otherwise overlays_of sets it.
    panel_due_ = false;
    if (pointer_window_ == nullptr) cursors_.show(-1);
    bool painted = false;
    for (auto& [number, window] : windows_) {
        const render::WindowFrame& frame = session_.draw_frame(window->window());
        painted |= !frame.damage().empty();
        const Overlays overlays = overlays_of(*window, now);
        std::vector<view::Hotspot> spots;
        // Hotspots are computed only for the windows whose overlay shows them.
        if (overlays.hotspots) spots = view::hotspots(session_, window->window());
        window->show(frame.image(), frame.damage(), overlays, spots);
    }
    // Damage in any window keeps paused updates going until a pass paints nothing.
    panel_moving_ = painted;
}

// The stale mark and the hotspots apply to every window; the pointer-based parts apply only to the
// window under the pointer. With hotspots on, the label at the pointer replaces the tooltip. Once
// the delay has passed, tooltip_checked_ stops next_due from waking for it until the pointer moves
// again.
Overlays Viewer::overlays_of(const PanelWindow& window, std::uint64_t now) {
    Overlays overlays;
    overlays.stale = session_.stale();
    overlays.hotspots = state_.hotspots;
    if (pointer_window_ != &window) return overlays;
    const view::PointInfo info = session_.info_at(window.window(), pointer_);
    cursors_.show(info.cursor);
    const bool still = now >= pointer_still_since_ + kTooltipDelayMs;
    if (still) tooltip_checked_ = true;
    if (state_.hotspots) {
        overlays.pointer = pointer_;
    } else if (still && !info.help.empty()) {
        overlays.tooltip = info.help;
        overlays.tooltip_at = pointer_;
    }
    return overlays;
}

void Viewer::screenshot() {
    const PanelWindow* window = pointer_window_;
    // Without a window under the pointer, the first window in windows_ is used.
    if (window == nullptr && !windows_.empty()) window = windows_.begin()->second.get();
    if (window == nullptr) return;
    // The number counts up through the run, giving names such as gaugeview-window2-1.png in the
    // current directory.
    const std::filesystem::path file =
        std::filesystem::absolute("gaugeview-window" + std::to_string(window->window().number) +
                                  "-" + std::to_string(++screenshots_) + ".png");
    try {
        session_.draw(window->window()).write_png(file);
        state_.say("wrote " + file.string());
        std::cout << "gaugeview: wrote " << file.string() << "\n";
    } catch (const std::exception& error) {
        // A failure to draw or write the file is reported in both places and the viewer carries
        // on.
        state_.say(error.what());
        std::cerr << "gaugeview: " << error.what() << "\n";
    }
}

}  // namespace viewer
