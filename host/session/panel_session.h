// One panel on the screen: a panel configuration placed on its own host with
// its renderer, and everything the viewer does to it that needs no window
// system: pictures of its windows, the mouse in window pixels, cursors and
// help ids, time with pause and time scale, failures, night lighting, the
// keyboard selection and the flight controls.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "endpoint.h"
#include "gauge_renderer.h"
#include "geometry.h"
#include "host.h"
#include "host_log.h"
#include "live_feed.h"
#include "panel_config.h"
#include "panel_scene.h"
#include "radio_selection.h"
#include "window_frame.h"

namespace view {

struct SessionOptions {
    std::filesystem::path panel;    // panel.cfg
    std::filesystem::path modules;  // where the modules it names are
    std::optional<std::filesystem::path> state;
    std::string aircraft = "parked";  // a preset of make_aircraft
    // A live feed from FlightGear: the host variables come from it instead of
    // the aircraft model, and the controls the gauges set go to feed_reply.
    std::optional<feed::Endpoint> feed;
    std::optional<feed::Endpoint> feed_reply;
    // Attached to the host before anything happens on it and detached when the
    // session ends; it must outlive the session.
    host::HostObserver* observer = nullptr;
};

// The gauge under a picture point, and the gauge pixel there.
struct GaugeHit {
    const render::PlacedGauge* gauge = nullptr;
    host::Point pixel;
    bool clickable = false;  // a child rectangle of the gauge holds the pixel
};

// What the pointer shows at a point: the child rectangle's cursor (-1: none)
// and the help id of the innermost parent there, with its name.
struct PointInfo {
    std::int32_t cursor = -1;
    std::uint32_t help_id = 0;
    std::string help;  // empty for help id 0
};

class PanelSession {
  public:
    // Reads the configuration, loads its modules, places every gauge, reads
    // each window's background once and applies the state file. Throws
    // std::runtime_error listing every problem of the configuration, or naming
    // the file and line of a gauge, module or state line that fails.
    explicit PanelSession(const SessionOptions& options);
    ~PanelSession();
    PanelSession(const PanelSession&) = delete;
    PanelSession& operator=(const PanelSession&) = delete;

    host::Host& host() { return host_; }
    const host::Host& host() const { return host_; }
    // What the host did, trimmed at every end_frame.
    const host::HostLog& log() const { return log_; }
    const panel::PanelConfig& config() const { return config_; }
    const std::vector<render::PlacedGauge>& gauges() const { return scene_->gauges(); }
    // The gauge's own pixel size, that of its background bitmap.
    std::pair<int, int> own_size(const host::Placement& placement) const;

    // The windows the host has open, in configuration order.
    std::vector<const panel::Window*> open_windows() const;
    panel::Size window_size(const panel::Window& window) const;

    // The topmost gauge with a child rectangle at the point, or else the
    // topmost gauge whose box holds it.
    std::optional<GaugeHit> hit(const panel::Window& window, PicturePoint point) const;
    PointInfo info_at(const panel::Window& window, PicturePoint point) const;

    // The left button: a press on a child rectangle calls it (true), movement
    // while held drags it, release lets go.
    bool press(const panel::Window& window, PicturePoint point);
    void move(PicturePoint point);
    void release();

    // Real time passed since the last frame: host time moves on by it times
    // the time scale, unless paused; at most a second a frame, so a stalled
    // viewer does not fire a burst of repeats. A live feed is read first,
    // paused or not.
    void advance(double real_milliseconds);
    // The live feed's state; none without a feed. A stale feed marks every
    // picture draw() gives.
    std::optional<feed::FeedStatus> feed_status() const;
    // The port the feed listens on (its own choice when the options said 0).
    std::optional<std::uint16_t> feed_port() const;
    bool paused = false;
    double time_scale() const { return time_scale_; }
    // Kept within 1/16 to 16; NaN leaves it.
    void set_time_scale(double scale);

    // Between frames: keeps the log to its newest entries, so that the viewer
    // runs for hours at the same memory.
    void end_frame() { log_.trim(); }

    // Updates the window's gauges and paints what changed into the window's
    // kept frame (render::WindowFrame): its image() is the picture, its
    // damage() the rectangles this drawing painted, empty when nothing
    // changed. No copy is made; the frame is valid until the session ends. The
    // stale mark is not in it: callers that show a live feed draw it over the
    // picture while stale() holds. Reads no file.
    const render::WindowFrame& draw_frame(const panel::Window& window);
    // True while a live feed is stale (no good datagram for a while).
    bool stale() const;
    // A picture of its own of the window, stale mark included (screenshots,
    // tests). It draws through the same kept frame and leaves it to be painted
    // whole at the next draw_frame, so a caller of draw_frame misses nothing.
    render::Image draw(const panel::Window& window);
    // Every open window, one below the other with kWindowGap pixels between
    // them, for a picture of the whole panel; 1 x 1 when none is open.
    render::Image draw_open_windows();
    static constexpr int kWindowGap = render::kWindowGap;

    // Night lighting; the panel lights follow the panel lights switch.
    bool night = false;
    bool panel_lights();

    RadioSelection& selection() { return selection_; }
    // Sends the events that tune the selection; the note says why none went.
    Tuning tune(int direction);

    // Every failure key the panel's elements list, and which are active.
    const std::set<std::uint32_t>& failure_keys() const { return failure_keys_; }
    void set_failure(std::uint32_t key, bool active) { renderer_.set_failure(key, active); }
    const std::set<std::uint32_t>& active_failures() const { return renderer_.active_failures(); }

    // The pilot's hands: each control kept within -1 to 1 (NaN: centred).
    void steer(host::FlightControls controls);
    const host::FlightControls& controls() const { return controls_; }
    void send_event(std::uint32_t event, std::uint32_t value = 0);

    // Faults of the modules caught while drawing, newest last, bounded
    // (render::PanelScene::problems).
    const std::vector<std::string>& problems() const { return scene_->problems(); }

  private:
    host::Host host_;
    host::HostLog log_{host_};
    // The controls FlightGear did not take are written to the log (std::clog)
    // once each time another is noted.
    void log_not_taken();
    // A feed's first datagram gives the gauges their first values.
    void send_first_values_once_fed();
    bool first_values_sent_ = false;
    std::uint64_t logged_not_taken_ = 0;
    host::HostObserver* observer_;
    panel::PanelConfig config_;
    render::GaugeRenderer renderer_;
    std::optional<render::PanelScene> scene_;
    render::RenderOptions state_options_;
    std::map<int, panel::Size> window_sizes_;
    std::set<std::uint32_t> failure_keys_;
    RadioSelection selection_;
    const render::PlacedGauge* held_ = nullptr;
    double time_scale_ = 1;
    double carried_ms_ = 0;
    host::FlightControls controls_;
    std::map<int, render::WindowFrame> frames_;  // by window number
    std::unique_ptr<feed::LiveFeed> feed_;
    double real_seconds_ = 0;  // real time since the session began, for the feed's age
};

}  // namespace view
