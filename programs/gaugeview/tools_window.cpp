/*
 * Draws the viewer's tool panels with Dear ImGui, in their own window on a software SDL renderer,
 * and writes the user's changes straight into the PanelSession and the ViewState. process filters
 * SDL events to this window before ImGui sees them. draw builds one whole ImGui frame, renders it
 * and presents it: a fixed window that fills the display, with a status part and collapsible
 * sections for failures, flight controls and the inspector. Between frames the object keeps the
 * inspector's state: the chosen gauge, the variable filter, and the value being typed with its
 * row's token and the last edit error. ImGui's global context is created in the constructor and
 * destroyed in the destructor.
 */
#include "tools_window.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <stdexcept>

#include "ids.h"
#include "live_readings.h"
#include "names.h"

namespace viewer {
namespace {

// ViewState::say keeps at most this many messages; the oldest go first.
constexpr std::size_t kMessagesKept = 8;
// The number of key-event log lines listed in the inspector.
constexpr std::size_t kEventsShown = 40;

}  // namespace

// Appends, then trims from the front: a ninth message pushes out the first.
void ViewState::say(std::string message) {
    messages.push_back(std::move(message));
    while (messages.size() > kMessagesKept) messages.pop_front();
}

ToolsWindow::ToolsWindow(const view::WindowPlace& place) {
    window_ = SDL_CreateWindow("gaugeview: tools", place.x, place.y, place.width, place.height,
                               SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr)
        throw std::runtime_error(std::string("cannot open the tools window: ") + SDL_GetError());
    // The software renderer: the panels change a few times a second at most, and
    // without a graphics card an OpenGL renderer rasterises in software anyway,
    // at many times the cost.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // On a renderer failure, the window just made is destroyed before the throw, since no
    // destructor will run.
    if (renderer_ == nullptr) {
        SDL_DestroyWindow(window_);
        throw std::runtime_error(std::string("cannot draw the tools window: ") + SDL_GetError());
    }
    // Checks that the ImGui headers and the compiled library agree before the context is made.
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // the layout lives in our own settings
    // The cursor is the panel's: the gauge rectangle's over a panel window.
    ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
    ImGui::StyleColorsDark();
    // The backends start after the context exists. The destructor shuts them down in reverse order
    // before destroying the context, the renderer and the window.
    ImGui_ImplSDL2_InitForSDLRenderer(window_);
    ImGui_ImplSDLRenderer_Init(renderer_);
}

ToolsWindow::~ToolsWindow() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

view::WindowPlace ToolsWindow::place() const {
    view::WindowPlace place;
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.width, &place.height);
    return place;
}

// Events of the listed types carry their window's id, and those for another window are refused.
// Events that name no window (id 0, or types not listed here, such as quit) pass to ImGui as well.
// A true result makes the viewer owe the tools window frames.
bool ToolsWindow::process(const SDL_Event& event) {
    std::uint32_t window = 0;
    switch (event.type) {
        case SDL_WINDOWEVENT:
            window = event.window.windowID;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            window = event.key.windowID;
            break;
        case SDL_TEXTINPUT:
            window = event.text.windowID;
            break;
        case SDL_MOUSEMOTION:
            window = event.motion.windowID;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            window = event.button.windowID;
            break;
        case SDL_MOUSEWHEEL:
            window = event.wheel.windowID;
            break;
        default:
            break;
    }
    if (window != 0 && window != id()) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    return true;
}

bool ToolsWindow::wants_keyboard() const {
    // WantTextInput, rather than any keyboard focus, so the viewer's key shortcuts still act while
    // ImGui merely has a button or slider focused.
    return ImGui::GetIO().WantTextInput;
}

void ToolsWindow::draw(view::PanelSession& session, ViewState& state) {
    // The backends' frames must start before ImGui::NewFrame. Pinning the one window at the origin
    // at the display's size makes it fill the SDL window and follow its resizes.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin(
        "tools", nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
    draw_status(session, state);
    if (ImGui::CollapsingHeader("Failures")) draw_failures(session);
    if (ImGui::CollapsingHeader("Flight controls")) draw_controls(session);
    // Only the inspector starts open.
    if (ImGui::CollapsingHeader("Inspector", ImGuiTreeNodeFlags_DefaultOpen))
        draw_inspector(session);
    ImGui::End();
    ImGui::Render();
    // The clear colour shows wherever ImGui draws nothing.
    SDL_SetRenderDrawColor(renderer_, 30, 30, 30, 255);
    SDL_RenderClear(renderer_);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    SDL_RenderPresent(renderer_);
}

void ToolsWindow::draw_status(view::PanelSession& session, ViewState& state) {
    // time_ms is milliseconds: 12345 is shown as 12.3 s.
    const double seconds = static_cast<double>(session.host().time_ms()) / 1000;
    ImGui::Text("host time %.1f s%s   selection: %s", seconds, session.paused ? " (paused)" : "",
                session.selection().label().c_str());
    // The checkboxes write straight into the session's and the view state's flags, which the
    // viewer reads on its next pass.
    ImGui::Checkbox("pause (P)", &session.paused);
    ImGui::SameLine();
    ImGui::Checkbox("night (L)", &session.night);
    ImGui::SameLine();
    ImGui::Checkbox("hotspots (H)", &state.hotspots);
    ImGui::SameLine();
    ImGui::Text("panel lights %s", session.panel_lights() ? "on" : "off");
    // Feed details appear only when the session has a feed status. Its age is cut to whole seconds
    // (2.9 shows as "2 s"), or shown as "-" without one.
    if (const std::optional<feed::FeedStatus> feed = session.feed_status()) {
        ImGui::Text("feed: %llu datagrams, %llu malformed, age %s%s",
                    static_cast<unsigned long long>(feed->datagrams),
                    static_cast<unsigned long long>(feed->malformed),
                    feed->age ? (std::to_string(static_cast<int>(*feed->age)) + " s").c_str() : "-",
                    feed->stale ? "  STALE" : "");
        if (feed->malformed > 0)
            ImGui::TextWrapped("last malformed: %s", feed->last_problem.c_str());
        for (const std::string& not_taken : feed->not_taken)
            ImGui::TextColored(ImVec4(1.0f, 0.45f, 0.3f, 1.0f), "%s", not_taken.c_str());
    }
    float scale = static_cast<float>(session.time_scale());
    // On a logarithmic slider, halving and doubling move the knob by equal steps between 1/16 and
    // 16. The session is told only when the user moves it.
    if (ImGui::SliderFloat("time scale ([ ])", &scale, 1.0f / 16, 16, "%.3g",
                           ImGuiSliderFlags_Logarithmic))
        session.set_time_scale(scale);
    ImGui::TextUnformatted("windows:");
    for (const host::PanelWindow& window : session.host().panel_windows().windows()) {
        // Windows without an ident are left out, since toggling goes through it. The "##" part
        // keeps ImGui ids apart when titles repeat; the box asks the host to toggle the window
        // rather than setting open itself.
        if (!window.ident) continue;
        ImGui::SameLine();
        bool open = window.open;
        const std::string label = window.title + "##" + std::to_string(window.number);
        if (ImGui::Checkbox(label.c_str(), &open))
            session.host().toggle_panel_window(*window.ident);
    }
    for (const std::string& message : state.messages) ImGui::TextWrapped("%s", message.c_str());
}

void ToolsWindow::draw_failures(view::PanelSession& session) {
    if (session.failure_keys().empty()) ImGui::TextUnformatted("no element lists a failure");
    int column = 0;
    for (const std::uint32_t key : session.failure_keys()) {
        bool active = session.active_failures().contains(key);
        const std::string label = "failure " + std::to_string(key);
        // Six checkboxes to a row: counts 0, 6, 12 start a new line, so the seventh key begins the
        // second row.
        if (column++ % 6 != 0) ImGui::SameLine();
        if (ImGui::Checkbox(label.c_str(), &active)) session.set_failure(key, active);
    }
}

void ToolsWindow::draw_controls(view::PanelSession& session) {
    // The sliders edit float copies of the session's controls. steer is called only when one of
    // them moved, and then with all three values; the button steers with default controls.
    host::FlightControls controls = session.controls();
    float elevator = static_cast<float>(controls.elevator);
    float ailerons = static_cast<float>(controls.ailerons);
    float rudder = static_cast<float>(controls.rudder);
    bool moved = ImGui::SliderFloat("elevator (Down pulls, Up pushes)", &elevator, -1, 1);
    moved |= ImGui::SliderFloat("ailerons (Left, Right)", &ailerons, -1, 1);
    moved |= ImGui::SliderFloat("rudder (Z, X)", &rudder, -1, 1);
    if (moved) session.steer({elevator, ailerons, rudder});
    if (ImGui::Button("centre (Delete)")) session.steer({});
    using namespace ids::event;
    const struct {
        const char* label;
        std::uint32_t event;
    } levers[] = {{"throttle - (PgDn)", kThrottleDecrease},
                  {"throttle + (PgUp)", kThrottleIncrease},
                  {"flaps up (F6)", kFlapsRetract},
                  {"flaps down (F7)", kFlapsExtend}};
    for (const auto& lever : levers) {
        // The first lever starts its row and the others follow on the same line.
        if (lever.event != kThrottleDecrease) ImGui::SameLine();
        if (ImGui::Button(lever.label)) session.send_event(lever.event);
    }
}

void ToolsWindow::draw_inspector(view::PanelSession& session) {
    host::Host& host = session.host();
    if (ImGui::TreeNode("Variables")) {
        ImGui::InputText("filter", filter_, sizeof filter_);
        // The filter is a plain, case-sensitive substring match on the name; an empty filter shows
        // every row.
        const std::string filter = filter_;
        if (!edit_error_.empty()) ImGui::TextColored({1, 0.4f, 0.4f, 1}, "%s", edit_error_.c_str());
        if (ImGui::BeginTable("variables", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY,
                              {0, 240})) {
            for (const view::VariableRow& row : view::variable_rows(host.variables())) {
                if (!filter.empty() && row.name.find(filter) == std::string::npos) continue;
                ImGui::TableNextRow();
                ImGui::TableNextColumn();
                ImGui::Text("%u", row.token);
                ImGui::TableNextColumn();
                ImGui::TextUnformatted(row.name.c_str());
                ImGui::TableNextColumn();
                // Typing goes into a copy; Enter sets the variable.
                char text[64] = {};
                const std::string& shown = edited_token_ == row.token ? edited_ : row.value;
                shown.copy(text, sizeof text - 1);
                // The "##" id gives each row's field a distinct id and no visible label.
                const std::string id = "##value" + std::to_string(row.token);
                ImGui::SetNextItemWidth(-1);
                if (ImGui::InputText(id.c_str(), text, sizeof text,
                                     ImGuiInputTextFlags_EnterReturnsTrue)) {
                    // Enter applies the text, and set_variable's message becomes edit_error_,
                    // shown above the table; the typed copy is then dropped.
                    edit_error_ = view::set_variable(host.variables(), row.token, text);
                    edited_token_ = 0;
                } else if (ImGui::IsItemActive()) {
                    edited_token_ = row.token;
                    edited_ = text;
                } else if (edited_token_ == row.token) {
                    edited_token_ = 0;
                }
            }
            ImGui::EndTable();
        }
        ImGui::TreePop();
    }
    if (ImGui::TreeNode("Key events")) {
        for (const std::string& line : view::recent_key_events(session.log(), kEventsShown))
            ImGui::TextUnformatted(line.c_str());
        ImGui::TreePop();
    }
    if (ImGui::TreeNode("Gauge elements")) {
        // The chosen alias stays in gauge_ and is looked up on the host each frame, so nothing is
        // listed while no placement has it.
        if (ImGui::BeginCombo("gauge", gauge_.empty() ? "(choose)" : gauge_.c_str())) {
            for (const render::PlacedGauge& placed : session.gauges())
                if (ImGui::Selectable(placed.placement->alias().c_str(),
                                      placed.placement->alias() == gauge_))
                    gauge_ = placed.placement->alias();
            ImGui::EndCombo();
        }
        if (const host::Placement* placement = host.placement(gauge_); placement != nullptr) {
            for (const view::ElementRow& row : view::element_rows(*placement))
                ImGui::Text("%*s%d %s %s%s", row.depth * 2, "", row.number, row.kind.c_str(),
                            row.value.c_str(), row.hidden ? "  [hidden]" : "");
        }
        ImGui::TreePop();
    }
    if (ImGui::TreeNode("Faults of the modules")) {
        for (const std::string& error : session.log().errors())
            ImGui::TextWrapped("%s", error.c_str());
        if (session.log().errors().empty()) ImGui::TextUnformatted("none");
        ImGui::TreePop();
    }
}

}  // namespace viewer
