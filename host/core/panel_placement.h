// A panel configuration placed on a host, the one way every program does it:
// `gaugehost check` and `render`, the viewer, the benchmarks and the panel
// background painter. Each window gets its size and background, each gauge
// its module loaded, its placement and its size in the window; whatever the
// simulator could not place is a problem naming the configuration line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host.h"
#include "module_bitmaps.h"
#include "panel_config.h"

namespace host {

struct PlacedWindow {
    const panel::Window* window;
    int width;  // size_mm, or else the background's size
    int height;
    std::optional<module_file::Bitmap> background;  // none without a background file
};

struct PlacedGauge {
    const panel::Window* window;
    const panel::GaugeEntry* entry;
    Placement* placement;
    int width;  // in the window's units
    int height;
    int own_width;  // the gauge's own pixels: its root bitmap's size
    int own_height;
};

struct PanelPlacement {
    std::vector<PlacedWindow> windows;  // those whose size is known, in order
    std::vector<PlacedGauge> gauges;    // those placed, in order
    // "FILE:LINE: ..." for each window or gauge that could not be placed.
    std::vector<std::string> problems;
};

// Loads the modules the configuration names (those not yet loaded) from
// `module_folder`, reads every window's background and places every gauge, as
// "Module!Gauge" the first time a gauge appears and "Module!Gauge#2", "#3",
// ... after; a placement that already has that name is used as it is. A
// module that cannot be loaded is a problem at its first gauge only. The
// host's panel windows are those of the configuration from now on. New
// placements take `options`.
PanelPlacement place_panel(Host& host, const panel::PanelConfig& config,
                           const std::filesystem::path& module_folder, ModuleBitmaps& bitmaps,
                           PlacementOptions options = {});

// What `gaugehost check` reports: the configuration's unreadable lines and
// place_panel's problems, on a host of its own.
struct PanelCheck {
    int windows = 0;
    int gauges = 0;
    std::vector<std::string> problems;  // empty when the panel is whole
};
PanelCheck check_panel(const panel::PanelConfig& config,
                       const std::filesystem::path& module_folder);

}  // namespace host
