// Every committed panel (panels/*/panel.cfg) placed on a host of its own with
// the built modules, and its gauges' elements driven through the positions
// they can take: needles through their tables (or a full turn), sliders from
// one end of their variable's range to the other, icons through their images,
// moving images corner to corner and sprites through a full turn. What each
// position shows is read back from the window's frame (WindowFrame::looks),
// as the renderer would paint it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gauge_renderer.h"
#include "host.h"
#include "panel_config.h"
#include "panel_scene.h"
#include "window_frame.h"

namespace panel_checks {

// panels/*/panel.cfg, in name order.
std::vector<std::filesystem::path> committed_panels();

// A short name for messages: the panel's folder, e.g. "default".
std::string panel_name(const std::filesystem::path& config);

// Its states named `name` (cruise.state, approach.state, ...) that lie beside
// the configuration; none when there is no such file.
std::optional<std::filesystem::path> state_beside(const std::filesystem::path& config,
                                                  const std::string& name);

// One position of one element: the values, image and visibility it is drawn with.
struct Position {
    std::array<double, 3> values{};
    std::int32_t image = -1;
    std::string label;  // "value 1500", "image 2", "turned 90 degrees", ...
};

// The positions `state`'s element is swept through; a problem (e.g. a slider
// whose variable has no known range) is added to `problems`.
std::vector<Position> sweep_positions(const host::ElementState& state,
                                      std::vector<std::string>& problems);

struct PanelWindowGauge {
    const render::PlacedGauge* placed;
    std::size_t slot;  // its index among the window's gauges (WindowFrame::looks)
};

// A panel loaded for the checks: placed once, its windows drawn at scale 1
// through frames kept between drawings.
class LoadedPanel {
  public:
    // Throws std::runtime_error with the configuration's problems.
    explicit LoadedPanel(const std::filesystem::path& config);
    ~LoadedPanel();

    const std::string& name() const { return name_; }
    const panel::PanelConfig& config() const { return config_; }
    host::Host& host() { return host_; }
    render::GaugeRenderer& renderer() { return renderer_; }
    render::PanelScene& scene() { return *scene_; }

    // Applies a state file and updates every window's gauges.
    void apply_state(const std::filesystem::path& state);
    // The gauges of the window, in drawing order.
    std::vector<PanelWindowGauge> gauges_of(const panel::Window& window) const;
    std::pair<int, int> window_size(const panel::Window& window) const;

    // The window's frame (scale 1), repainted from the elements' current states
    // without a host update.
    render::WindowFrame& paint(const panel::Window& window);
    // The window's background alone, as the frame paints it under the gauges.
    render::Image backdrop(const panel::Window& window);

    // Calls `visit` once for each position of each element of each gauge of the
    // window, with the look of that element in that position; the element's
    // state is restored afterwards. Elements are shown even where their hide
    // bit is set, since another state may show them.
    using Visitor =
        std::function<void(const PanelWindowGauge& gauge, const host::ElementState& element,
                           const Position& position, const render::ElementLook& look)>;
    void sweep(const panel::Window& window, const Visitor& visit);
    // The same for one element of one gauge of the window (`at` in its
    // placement's elements); the window is not painted again afterwards.
    void sweep_element(const panel::Window& window, const PanelWindowGauge& gauge, std::size_t at,
                       const Visitor& visit);

    // Sweep problems noted so far (unknown slider ranges).
    const std::vector<std::string>& problems() const { return problems_; }

  private:
    std::string name_;
    panel::PanelConfig config_;
    host::Host host_;
    render::GaugeRenderer renderer_;
    std::unique_ptr<render::PanelScene> scene_;
    std::vector<std::unique_ptr<render::WindowFrame>> frames_;
    std::vector<std::string> problems_;
    render::RenderOptions options_;
};

// The pixels a look paints with alpha at least `min_alpha` (0..255), in the
// picture's coordinates (which may lie outside the window); `visit(x, y)` for each.
void visit_opaque_pixels(const render::ElementLook& look, int min_alpha,
                         const std::function<void(int x, int y)>& visit);
// Every pixel of the look's box with what the look paints there, premultiplied
// ARGB (0 where it paints nothing).
void visit_look_pixels(const render::ElementLook& look,
                       const std::function<void(int x, int y, std::uint32_t argb)>& visit);

// The name a gauge goes by in messages: its placement alias.
std::string gauge_name(const PanelWindowGauge& gauge);
// "element 3 (needle, bitmap 0x111)".
std::string element_name(const host::ElementState& element);

}  // namespace panel_checks
