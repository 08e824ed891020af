/*
 * Builds the single panel that the benchmarks share and drives its flight variables. panel_file
 * picks the configuration. The BenchPanel constructor reads it and places its gauges through a
 * PanelScene. It then applies a cruise.state file found beside it and records which flight tokens
 * the host knows and which placements sit on open windows. vary sets those tokens along sine waves
 * for a given step, and update_and_paint draws each open window's frame. find_moving_needle probes
 * the needles for one whose variable alone repaints a frame.
 */
#include "bench_panel.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <set>
#include <stdexcept>

#include "names.h"
#include "state_file.h"

namespace bench {
namespace {

// Tokens a flight moves all the time, by name, with a value about which they
// swing. Names the host does not know are left out.
struct Moving {
    const char* name;
    double cruise;
    double swing;
};
constexpr Moving kFlight[] = {
    {"airspeed", 110, 15},
    {"altitude", 4500, 300},
    {"vertical speed", 0, 500},
    {"engine speed", 2300, 150},
    {"turn rate", 0, 546},
    {"inclinometer ball", 0, 20},
    {"gyro heading", 90, 30},
    {"compass heading", 90, 30},
    {"oil temperature", 650, 10},
    {"oil pressure", 8640, 400},
    {"fuel pressure", 7200, 300},
    {"ammeter current", 12, 6},
    {"left main tank quantity", 18, 1},
    {"right main tank quantity", 17, 1},
    {"trim position", 0, 0.05},
};

}  // namespace

std::filesystem::path panel_file() {
    // A variable that is set but empty is ignored, so the built-in choice applies.
    if (const char* chosen = std::getenv("GAUGE_BENCH_PANEL"); chosen != nullptr && *chosen)
        return chosen;
    const std::filesystem::path panels = PANEL_DIR;
    const std::filesystem::path full = panels / "default" / "panel.cfg";
    if (std::filesystem::exists(full)) return full;
    return panels / "systems" / "panel.cfg";
}

std::filesystem::path module_folder() {
    return GAUGE_MODULE_DIR;
}

std::vector<std::string> modules_of(const panel::PanelConfig& config) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    // The set drops repeats while names keeps the order of first appearance: modules a, b, a give
    // a, b.
    for (const panel::Window& window : config.windows)
        for (const panel::GaugeEntry& entry : window.gauges)
            if (seen.insert(entry.module).second) names.push_back(entry.module);
    return names;
}

BenchPanel::BenchPanel(double frame_scale) {
    config = panel::read_panel_config(panel_file());
    // Only the first problem's text is shown, with a count of the rest; three problems read as the
    // first plus "(and 2 more)".
    if (!config.problems.empty())
        throw std::runtime_error(config.problems.front().text() + " (and " +
                                 std::to_string(config.problems.size() - 1) + " more)");
    scene = std::make_unique<render::PanelScene>(host, config, module_folder(), renderer);
    const std::filesystem::path state = config.file.parent_path() / "cruise.state";
    if (std::filesystem::exists(state)) apply_state_file(state, host, renderer, options);
    for (std::size_t at = 0; at < std::size(kFlight); ++at)
        if (const auto token = host::parse_token(kFlight[at].name)) flight_.push_back({*token, at});
    for (const panel::Window& window : config.windows) {
        // Closed windows get no frame and add no placements, so the benchmarks measure open
        // windows only.
        if (!host.panel_windows().is_open(window.number)) continue;
        frames.push_back(std::make_unique<render::WindowFrame>(window, frame_scale));
        for (const render::PlacedGauge& gauge : scene->gauges())
            if (gauge.window == &window) placements_.push_back(gauge.placement);
    }
    // Step 0 sets every moving token to its cruise value, since sin 0 is 0, before the first draw.
    vary(0);
    update_and_paint();
}

void BenchPanel::vary(std::uint64_t step) {
    // One step is a frame at 30 a second; each token swings with a period of
    // its own so that they do not move in step.
    const double seconds = static_cast<double>(step) / 30.0;
    for (std::size_t at = 0; at < flight_.size(); ++at) {
        const Moving& moving = kFlight[flight_[at].second];
        // Periods are 4 s, 5 s, 6 s and so on by position in flight_. At step 30, one second in,
        // the first token is at sin(2π/4) = 1, so it reads cruise plus its full swing.
        const double period = 4.0 + static_cast<double>(at);
        const double value =
            moving.cruise + moving.swing * std::sin(2 * 3.141592653589793 * seconds / period);
        host.variables().set_number(flight_[at].first, value);
    }
}

void BenchPanel::update_and_paint() {
    for (auto& frame : frames) scene->draw_window_into(*frame, options);
}

MovingNeedle BenchPanel::find_moving_needle() {
    // Value pairs spanning the ranges of different gauges, tried in turn on each needle.
    const double candidates[][2] = {{10, 20}, {0, 1}, {100, 200}, {1000, 3000}, {0.2, 0.6}};
    // Painting first leaves every frame current, so later damage comes from the probed variable
    // alone.
    update_and_paint();
    for (host::Placement* placement : placements_) {
        for (host::ElementState& state : placement->elements()) {
            if (state.element->kind != gauge::kNeedle) continue;
            const auto* needle = gauge::as<gauge::Needle>(state.element);
            const std::uint32_t token = needle->variable.token;
            if (token == host::kTokenNone || token == host::kTokenTimeBase) continue;
            // The raw bits are saved so that the variable can be restored exactly if no pair moves
            // this needle.
            const std::uint64_t saved = host.variables().bits(token);
            for (const auto& pair : candidates) {
                bool moved = true;
                // Both values are painted once before the check, so damage left from earlier
                // changes is spent first.
                for (const double value : pair) {
                    host.variables().set_number(token, value);
                    for (auto& frame : frames) {
                        scene->update_window(frame->window());
                        scene->paint_frame(*frame, options);
                    }
                }
                // The second value must move it from the first, and back.
                for (const double value : {pair[0], pair[1]}) {
                    host.variables().set_number(token, value);
                    bool damaged = false;
                    for (auto& frame : frames) {
                        scene->update_window(frame->window());
                        damaged |= !scene->paint_frame(*frame, options).empty();
                    }
                    moved &= damaged;
                }
                // On success the variable is left at pair[1] and is not restored.
                if (moved) return {placement, state.number, token, {pair[0], pair[1]}};
            }
            // Restored only after every pair has failed for this needle.
            host.variables().set_bits(token, saved);
        }
    }
    throw std::runtime_error(panel_file().string() + ": no needle on an open window moves alone");
}

}  // namespace bench
