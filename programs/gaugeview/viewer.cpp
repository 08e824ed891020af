#include "viewer.h"

#include <algorithm>
#include <iostream>

#include "hotspots.h"
#include "ids.h"
#include "overlay.h"

namespace viewer {
namespace {

constexpr std::uint64_t kTooltipDelayMs = 500;
constexpr std::uint32_t kFrameMs = 33;
constexpr double kControlStep = 0.1;
constexpr view::WindowPlace kToolsPlace{40, 40, 560, 720};

}  // namespace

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

view::Settings Viewer::settings() const {
    view::Settings settings = settings_;
    settings.night = session_.night;
    settings.hotspots = state_.hotspots;
    settings.time_scale = session_.time_scale();
    for (const auto& [number, window] : windows_) settings.windows[number] = window->place();
    if (tools_) settings.tools_window = tools_->place();
    return settings;
}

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

void Viewer::sync_windows() {
    const std::vector<const panel::Window*> open = session_.open_windows();
    for (auto at = windows_.begin(); at != windows_.end();) {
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
        if (!windows_.contains(window->number))
            windows_[window->number] = std::make_unique<PanelWindow>(*window, first_place(*window));
}

PanelWindow* Viewer::window_with_id(std::uint32_t id) {
    for (auto& [number, window] : windows_)
        if (window->id() == id) return window.get();
    return nullptr;
}

void Viewer::run() {
    std::uint64_t last = SDL_GetTicks64();
    while (running_) {
        const std::uint64_t start = SDL_GetTicks64();
        SDL_Event event;
        while (SDL_PollEvent(&event)) handle(event);
        session_.advance(static_cast<double>(start - last));
        last = start;
        sync_windows();
        // Every panel window closed by its button: the tools still run.
        if (windows_.empty() && !tools_) running_ = false;
        draw_windows();
        if (tools_) tools_->draw(session_, state_);
        session_.end_frame();
        const std::uint64_t spent = SDL_GetTicks64() - start;
        if (spent < kFrameMs) SDL_Delay(static_cast<std::uint32_t>(kFrameMs - spent));
    }
}

void Viewer::handle(const SDL_Event& event) {
    if (tools_) tools_->process(event);
    switch (event.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                // Closing a panel window closes it on the host, as its button would.
                if (PanelWindow* window = window_with_id(event.window.windowID)) {
                    const auto& ident = window->window().ident;
                    if (ident)
                        session_.host().toggle_panel_window(*ident);
                    else
                        running_ = false;
                } else if (tools_ && event.window.windowID == tools_->id()) {
                    running_ = false;
                }
            } else if (event.window.event == SDL_WINDOWEVENT_LEAVE &&
                       pointer_window_ == window_with_id(event.window.windowID)) {
                pointer_window_ = nullptr;
            }
            break;
        case SDL_MOUSEMOTION:
            if (PanelWindow* window = window_with_id(event.motion.windowID)) {
                pointer_window_ = window;
                pointer_ = window->picture_point(event.motion.x, event.motion.y);
                pointer_still_since_ = SDL_GetTicks64();
                // A drag follows the pointer in the window it started in only:
                // SDL reports a window entered with that window's coordinates.
                if (window == pressed_window_) session_.move(pointer_);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            if (PanelWindow* window = window_with_id(event.button.windowID)) {
                pointer_ = window->picture_point(event.button.x, event.button.y);
                if (session_.press(window->window(), pointer_)) pressed_window_ = window;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            session_.release();
            pressed_window_ = nullptr;
            break;
        case SDL_KEYDOWN:
            if (!(tools_ && event.key.windowID == tools_->id() && tools_->wants_keyboard()))
                handle_key(event.key);
            break;
        default:
            break;
    }
}

void Viewer::handle_key(const SDL_KeyboardEvent& key) {
    using view::SelectionRow;
    using namespace ids::event;
    host::FlightControls controls = session_.controls();
    const auto steer = [&](double& control, double step) {
        control += step;
        session_.steer(controls);
    };
    const SDL_Keycode code = key.keysym.sym;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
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
            if (tools_) {
                settings_.tools_window = tools_->place();
                tools_.reset();
            } else {
                tools_ =
                    std::make_unique<ToolsWindow>(settings_.tools_window.value_or(kToolsPlace));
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

void Viewer::draw_windows() {
    const std::uint64_t now = SDL_GetTicks64();
    if (pointer_window_ == nullptr) cursors_.show(-1);
    for (auto& [number, window] : windows_) {
        render::Image picture = session_.draw(window->window());
        const bool pointed = pointer_window_ == window.get();
        if (state_.hotspots)
            draw_hotspots(picture, view::hotspots(session_, window->window()),
                          pointed ? std::optional(pointer_) : std::nullopt);
        if (pointed) {
            const view::PointInfo info = session_.info_at(window->window(), pointer_);
            cursors_.show(info.cursor);
            if (!state_.hotspots && !info.help.empty() &&
                now - pointer_still_since_ >= kTooltipDelayMs)
                draw_tooltip(picture, pointer_, info.help);
        }
        window->show(picture);
    }
}

void Viewer::screenshot() {
    const PanelWindow* window = pointer_window_;
    if (window == nullptr && !windows_.empty()) window = windows_.begin()->second.get();
    if (window == nullptr) return;
    const std::filesystem::path file =
        std::filesystem::absolute("gaugeview-window" + std::to_string(window->window().number) +
                                  "-" + std::to_string(++screenshots_) + ".png");
    try {
        session_.draw(window->window()).write_png(file);
        state_.say("wrote " + file.string());
        std::cout << "gaugeview: wrote " << file.string() << "\n";
    } catch (const std::exception& error) {
        state_.say(error.what());
        std::cerr << "gaugeview: " << error.what() << "\n";
    }
}

}  // namespace viewer
