/*
 * Builds and drives one panel session. The constructor reads the configuration and sets the
 * aircraft, or a live feed in its place. It places the gauges in a scene, records failure keys and
 * window sizes, applies preset clicks and a state file, then updates every gauge once. Pointer
 * input goes through hit, which maps a window point to the topmost gauge and its pixel; press
 * remembers that gauge so move and release reach it. advance reads the feed, then moves host time
 * by scaled real time, carrying fractions of a millisecond between calls. Drawing uses one kept
 * WindowFrame per window, and draw copies that frame into a separate image.
 */
#include "panel_session.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "aircraft_factory.h"
#include "declared_lists.h"
#include "ids.h"
#include "names.h"
#include "stale_mark.h"
#include "state_file.h"

namespace view {
namespace {

// The cap on host milliseconds per advance call, applied after the time scale.
constexpr double kLongestFrameMs = 1000;

// Every problem goes into one exception, one per line, and a configuration without windows is
// refused, so the constructor never finishes with an empty window list.
panel::PanelConfig read_config(const std::filesystem::path& file) {
    panel::PanelConfig config = panel::read_panel_config(file);
    if (!config.problems.empty()) {
        std::string message = file.string() + ": the configuration has problems:";
        for (const panel::Problem& problem : config.problems) message += "\n  " + problem.text();
        throw std::runtime_error(message);
    }
    if (config.windows.empty()) throw std::runtime_error(file.string() + ": no windows");
    return config;
}

// Keys from every element of the placement go into the set, which drops duplicates shared between
// gauges.
void collect_failure_keys(const host::Placement& placement, std::set<std::uint32_t>& keys) {
    for (const host::ElementState& state : placement.elements())
        for (const gauge::FailureEntry& entry :
             records::failure_list(state.element->failures).entries)
            keys.insert(entry.key);
}

// NaN gives 0 (centred); 1.7 gives 1 and -3 gives -1.
double clamp_control(double value) {
    return std::isnan(value) ? 0 : std::clamp(value, -1.0, 1.0);
}

}  // namespace

PanelSession::PanelSession(const SessionOptions& options)
    : observer_(options.observer), config_(read_config(options.panel)) {
    // The observer is attached before the aircraft, scene, clicks and state file, so it sees every
    // event they cause.
    if (observer_ != nullptr) host_.attach(*observer_);
    host_.set_aircraft(make_aircraft(options.aircraft));
    if (options.feed) {
        feed_ = std::make_unique<feed::LiveFeed>(options.feed->address, options.feed->port);
        if (options.feed_reply)
            feed_->reply_to({options.feed_reply->address, options.feed_reply->port});
        // With a feed, the preset aircraft is replaced here by one that reads the feed.
        host_.set_aircraft(std::make_unique<feed::FeedAircraft>(*feed_));
    }
    // Every background is read here: no drawing reads a file.
    // With a live feed the gauges take their first values (the radios copy
    // their active frequencies into the standby ones) once the first datagram
    // has set the aircraft's variables, as the simulator's gauges do.
    scene_.emplace(host_, config_, options.modules, renderer_,
                   host::PlacementOptions{.send_first_values = !options.feed});
    for (const render::PlacedGauge& gauge : scene_->gauges())
        collect_failure_keys(*gauge.placement, failure_keys_);
    // Sizes are cached by window number; window_size later throws std::out_of_range from map::at
    // for a window whose number is not among them.
    for (const panel::Window& window : config_.windows) {
        const auto [width, height] = scene_->window_size(window);
        window_sizes_[window.number] = panel::Size{width, height};
    }
    // A preset's radios are switched on where the panel has them; a live feed
    // leaves the gauges as FlightGear's pilot set them.
    if (!options.feed)
        for (const aircraft::GaugeClick& click : preset_clicks(options.aircraft))
            if (host::Placement* placement = host_.placement(click.gauge))
                host_.click(*placement, {click.x, click.y});
    // The state file comes after the preset clicks, so its values are the ones kept; update_all
    // then runs once over the result.
    if (options.state) render::apply_state_file(*options.state, host_, renderer_, state_options_);
    host_.update_all();
}

PanelSession::~PanelSession() {
    // Matches the attach in the constructor.
    if (observer_ != nullptr) host_.detach(*observer_);
}

// Linear search over the placed gauges; a placement not in the scene gets 1 x 1.
std::pair<int, int> PanelSession::own_size(const host::Placement& placement) const {
    for (const render::PlacedGauge& gauge : scene_->gauges())
        if (gauge.placement == &placement) return {gauge.own_width, gauge.own_height};
    return {1, 1};
}

std::vector<const panel::Window*> PanelSession::open_windows() const {
    std::vector<const panel::Window*> open;
    for (const panel::Window& window : config_.windows)
        if (host_.panel_windows().is_open(window.number)) open.push_back(&window);
    return open;
}

panel::Size PanelSession::window_size(const panel::Window& window) const {
    return window_sizes_.at(window.number);
}

// Example: two gauges overlap, and the upper one has no child rectangle at the point while the
// lower one does. The lower one is returned as clickable, because the first clickable hit wins and
// the upper non-clickable one is only a fallback.
std::optional<GaugeHit> PanelSession::hit(const panel::Window& window, PicturePoint point) const {
    std::optional<GaugeHit> topmost;
    const auto& placed = scene_->gauges();
    // Drawn in order, so the last gauge drawn is on top.
    for (auto gauge = placed.rbegin(); gauge != placed.rend(); ++gauge) {
        if (gauge->window != &window || !in_box(*gauge, point)) continue;
        GaugeHit here{&*gauge, gauge_pixel(*gauge, gauge->own_width, gauge->own_height, point),
                      false};
        here.clickable = gauge->placement->mouse().child_at(here.pixel) != nullptr;
        if (here.clickable) return here;
        if (!topmost) topmost = here;
    }
    return topmost;
}

PointInfo PanelSession::info_at(const panel::Window& window, PicturePoint point) const {
    const std::optional<GaugeHit> found = hit(window, point);
    if (!found) return {};
    const host::MouseMap& mouse = found->gauge->placement->mouse();
    // Cursor and help come from the hit gauge even when it is not clickable; with no hit, the
    // defaults give cursor -1 and help id 0.
    PointInfo info{mouse.cursor_at(found->pixel), mouse.help_at(found->pixel), {}};
    if (info.help_id != 0) {
        const host::NamedId* name = host::find_help_id(info.help_id);
        info.help = name != nullptr ? name->name : "help id " + host::hex(info.help_id);
    }
    return info;
}

bool PanelSession::press(const panel::Window& window, PicturePoint point) {
    // Any held gauge is let go first, so a second press without a release never leaves two drags
    // open.
    release();
    const std::optional<GaugeHit> found = hit(window, point);
    if (!found || !found->clickable) return false;
    // When the host refuses the press, nothing is held and move does nothing.
    if (!host_.press(*found->gauge->placement, found->pixel)) return false;
    held_ = found->gauge;
    return true;
}

void PanelSession::move(PicturePoint point) {
    if (held_ == nullptr) return;
    // The point is mapped through the held gauge's own geometry rather than through hit, so a drag
    // continues outside the gauge's box.
    host_.move(gauge_pixel(*held_, held_->own_width, held_->own_height, point));
}

void PanelSession::release() {
    if (held_ == nullptr) return;
    host_.release();
    held_ = nullptr;
}

void PanelSession::advance(double real_milliseconds) {
    if (feed_) {
        // Only positive, finite times advance the feed clock; the feed is still polled on every
        // call, including zero or paused frames.
        if (real_milliseconds > 0 && std::isfinite(real_milliseconds))
            real_seconds_ += real_milliseconds / 1000;
        feed_->poll(host_.variables(), real_seconds_);
        log_not_taken();
        send_first_values_once_fed();
    }
    // !(x > 0) also rejects NaN.
    if (paused || !(real_milliseconds > 0)) return;
    // Example: 16.7 ms at scale 1 with 0.5 carried gives due 17.2, so 17 ms are advanced and 0.2
    // is carried; 100 ms at scale 16 is capped to 1000 before the carry is added.
    const double due = std::min(real_milliseconds * time_scale_, kLongestFrameMs) + carried_ms_;
    const double whole = std::floor(due);
    carried_ms_ = due - whole;
    if (whole >= 1) host_.advance_time_ms(static_cast<std::int64_t>(whole));
}

void PanelSession::send_first_values_once_fed() {
    // Sent once, after the feed reports at least one applied datagram; gauges that already have
    // their first values are skipped.
    if (first_values_sent_ || feed_->status(real_seconds_).applied == 0) return;
    first_values_sent_ = true;
    for (const render::PlacedGauge& gauge : scene_->gauges())
        if (!gauge.placement->first_values_sent)
            host_.send_service(*gauge.placement, gauge::kServiceFirstValues);
}

void PanelSession::log_not_taken() {
    // The not-taken list is printed again only when the feed's count has changed since the last
    // print.
    if (feed_->not_taken_count() == logged_not_taken_) return;
    logged_not_taken_ = feed_->not_taken_count();
    for (const std::string& each : feed_->status(real_seconds_).not_taken)
        std::clog << "feed: " << each << "\n";
}

std::optional<feed::FeedStatus> PanelSession::feed_status() const {
    if (!feed_) return std::nullopt;
    return feed_->status(real_seconds_);
}

std::optional<std::uint16_t> PanelSession::feed_port() const {
    if (!feed_) return std::nullopt;
    return feed_->port();
}

void PanelSession::set_time_scale(double scale) {
    // Example: 100 becomes 16 and 0 becomes 1/16.
    if (!std::isnan(scale)) time_scale_ = std::clamp(scale, 1.0 / 16, 16.0);
}

bool PanelSession::panel_lights() {
    const double value = host_.variables().number(ids::token::kPanelLightsSwitch);
    // Reads as off when the variable is NaN or 0.
    return !std::isnan(value) && value != 0;
}

const render::WindowFrame& PanelSession::draw_frame(const panel::Window& window) {
    render::RenderOptions options;
    options.selection_id = selection_.id();
    options.night = night;
    options.panel_lights = panel_lights();
    // Each window keeps its frame: a drawing repaints only what changed.
    render::WindowFrame& frame = frames_.try_emplace(window.number, window).first->second;
    scene_->draw_window_into(frame, options);
    return frame;
}

bool PanelSession::stale() const {
    return feed_ && feed_->status(real_seconds_).stale;
}

render::Image PanelSession::draw(const panel::Window& window) {
    const render::Image& drawn = draw_frame(window).image();
    render::Image image(drawn.width(), drawn.height());
    render::ContextPtr context = image.context();
    cairo_set_source_surface(context.get(), drawn.surface(), 0, 0);
    // SOURCE replaces the new image's pixels, alpha included, instead of blending over them.
    cairo_set_operator(context.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(context.get());
    render::check(context.get(), "copying a panel window");
    context.reset();
    // This drawing's damage is not seen by a caller of draw_frame.
    frames_.at(window.number).invalidate();
    // The stale mark goes only on the copy, never into the kept frame.
    if (stale()) render::mark_stale(image);
    return image;
}

render::Image PanelSession::draw_open_windows() {
    std::vector<render::Image> pictures;
    for (const panel::Window* window : open_windows()) pictures.push_back(draw(*window));
    return render::stack_pictures(pictures);
}

Tuning PanelSession::tune(int direction) {
    // The selection builds the events and the note; each event is sent in order, and the note
    // reaches the caller through the returned Tuning.
    Tuning tuning = selection_.tune(direction, host_.variables());
    for (const host::KeyEvent& event : tuning.events) host_.send_key_event(event);
    return tuning;
}

void PanelSession::steer(host::FlightControls controls) {
    // The clamped values are stored before they reach the aircraft, so controls() reports what was
    // applied.
    controls_ = {clamp_control(controls.elevator), clamp_control(controls.ailerons),
                 clamp_control(controls.rudder)};
    host_.aircraft().steer(controls_);
}

void PanelSession::send_event(std::uint32_t event, std::uint32_t value) {
    host_.send_key_event({event, value});
}

}  // namespace view
