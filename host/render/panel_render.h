// Pictures as programs ask for them: one gauge (Module!Gauge) or the windows
// of a panel configuration, after a state file, a keyboard selection and
// failures have been applied. gaugehost render and the scenario command
// "render" both draw through here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gauge_renderer.h"
#include "host.h"
#include "image.h"

namespace render {

struct RenderRequest {
    std::string subject;            // a panel.cfg file, or Module!Gauge
    std::filesystem::path modules;  // where modules not yet loaded are found
    std::optional<std::filesystem::path> state;
    std::optional<std::string> window;  // number or title; none: every window
    std::optional<int> width;           // a gauge scaled to this width; none: its own size
    std::optional<std::int32_t> selection;
    std::vector<std::uint32_t> failures;
    bool night = false;         // the panel by night: only luminous elements keep their light
    bool panel_lights = false;  // at night, the panel lights on
};

struct RenderResult {
    Image picture;
    // Faults of the modules the host caught from the start of the request on;
    // those that arose while a gauge was drawn begin with its placement name
    // ("Radios!RadioComNav1: ..."). The picture is drawn all the same.
    std::vector<std::string> problems;
};

// True when `subject` is Module!Gauge rather than a panel configuration file.
bool names_gauge(const std::string& subject);

// Draws the request on `host`, loading and placing what is not yet there: a
// gauge as Module!Gauge, a panel's gauges as PanelScene names them; placements
// that exist are drawn as they stand. The failures active while drawing are
// the request's own and its state file's: those of an earlier picture drawn
// with the same renderer are cleared first. Throws std::runtime_error when
// there is nothing to draw: a panel configuration with problems (all of them
// listed), an unknown window, a gauge or module that cannot be found.
RenderResult render_picture(const RenderRequest& request, host::Host& host,
                            GaugeRenderer& renderer);

}  // namespace render
