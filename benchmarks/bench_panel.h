// The panel every benchmark runs on, loaded, placed and drawn once, with the
// host variables of a flight that moves on from one step to the next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "gauge_renderer.h"
#include "host.h"
#include "panel_config.h"
#include "panel_scene.h"
#include "window_frame.h"

namespace bench {

// The one place that chooses the panel: $GAUGE_BENCH_PANEL when set, else the
// default panel with all 49 gauges, else the lower panel while the default
// panel is not there yet.
std::filesystem::path panel_file();
// Where the built modules are.
std::filesystem::path module_folder();

// The module names the panel configuration uses, each once.
std::vector<std::string> modules_of(const panel::PanelConfig& config);

// A needle the one-needle benchmarks move, and two values of its variable
// that draw it at different angles.
struct MovingNeedle {
    host::Placement* placement = nullptr;
    int element = 0;
    std::uint32_t token = 0;
    double values[2] = {0, 0};
};

class BenchPanel {
  public:
    // Loads, places, applies cruise.state when the configuration has one
    // beside it, updates and draws every open window once at each scale.
    explicit BenchPanel(double frame_scale = 1.0);

    host::Host host;
    render::GaugeRenderer renderer;
    panel::PanelConfig config;
    std::unique_ptr<render::PanelScene> scene;
    render::RenderOptions options;
    std::vector<std::unique_ptr<render::WindowFrame>> frames;  // the open windows

    // Moves the flight on: airspeed, altitude, engine, temperatures and the
    // rest change a little, as from one frame to the next.
    void vary(std::uint64_t step);
    // Every placement on an open window, in the order they are drawn.
    const std::vector<host::Placement*>& placements() const { return placements_; }

    // The first needle whose variable the benchmark can move visibly on its
    // own; throws std::runtime_error when the panel has none.
    MovingNeedle find_moving_needle();
    void update_and_paint();

  private:
    std::vector<host::Placement*> placements_;
    std::vector<std::pair<std::uint32_t, std::size_t>> flight_;  // token, its line of the flight
};

}  // namespace bench
