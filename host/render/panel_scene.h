// A panel configuration placed on a host: every gauge of every window placed,
// its modules loaded, and the windows drawn at their sizes.
#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "gauge_renderer.h"
#include "host.h"
#include "lever_layer.h"
#include "panel_config.h"
#include "panel_placement.h"
#include "window_frame.h"

namespace render {

// A gauge's width and height are in the window's units, which are the
// picture's pixels.
using PlacedGauge = host::PlacedGauge;

class PanelScene {
  public:
    // Places the panel (host::place_panel) and reads its backgrounds, so that
    // no later drawing reads a file. Throws std::runtime_error with the first
    // of place_panel's problems, naming the configuration line.
    PanelScene(host::Host& host, const panel::PanelConfig& config,
               const std::filesystem::path& module_folder, GaugeRenderer& renderer,
               host::PlacementOptions options = {});

    const std::vector<PlacedGauge>& gauges() const { return placed_.gauges; }

    // Updates the window's gauges and draws them over its background, in the
    // order of their numbers.
    Image draw_window(const panel::Window& window, const RenderOptions& options = {});
    // Every open window (host::PanelWindows), one below the other.
    Image draw_all(const RenderOptions& options = {});

    // Drawing again and again (window_frame.h): updates the frame's gauges,
    // then paints what changed since the frame's last drawing. Returns the
    // rectangles painted (frame.damage()).
    const std::vector<Box>& draw_window_into(WindowFrame& frame, const RenderOptions& options = {});
    // The two halves of it: the host update of a window's gauges, and the
    // painting of what changed without an update.
    void update_window(const panel::Window& window);
    const std::vector<Box>& paint_frame(WindowFrame& frame, const RenderOptions& options = {});

    // Host errors recorded while this scene's gauges were updated and drawn,
    // each beginning with the gauge's placement name.
    // At most twice kProblemsKept of them, the newest kept: a gauge that errs
    // at every frame of a long run does not grow it without end.
    const std::vector<std::string>& problems() const { return problems_; }
    static constexpr std::size_t kProblemsKept = 1000;

    // The window's size_mm, or else its background's size.
    std::pair<int, int> window_size(const panel::Window& window) const;

  private:
    // The window's background bitmap, read once; null for none.
    const Image* background(const panel::Window& window);
    Image backdrop(const panel::Window& window, int width, int height, Lighting lighting);
    // The handle of a lever the host draws (lever_layer.h), painted once for
    // each size, scale and lighting.
    const Image& lever_handle(Lever lever, const LeverTravel& travel, double scale,
                              Lighting lighting);

    host::Host& host_;
    const panel::PanelConfig& config_;
    GaugeRenderer& renderer_;
    host::PanelPlacement placed_;
    std::vector<std::string> problems_;
    std::map<const panel::Window*, Image> backgrounds_;
    std::map<std::tuple<Lever, double, double, Lighting>, Image> lever_handles_;
};

// Host errors logged from index `since` on, each beginning with `alias` (the
// placement's name), which the host's own reports of a gauge already do.
std::vector<std::string> errors_naming(const std::vector<std::string>& errors, std::size_t since,
                                       const std::string& alias);

// Reads a bitmap file (.bmp) as a picture. Throws std::runtime_error naming the
// file when it is not a bitmap this host reads.
Image read_bmp_file(const std::filesystem::path& file);
// The same from the file's bytes; `name` names it in errors.
Image decode_bmp(std::span<const std::uint8_t> bytes, const std::string& name);
// Pixels between two windows stacked in one picture.
inline constexpr int kWindowGap = 8;
// Pictures stacked one below the other, kWindowGap apart, as the panel's open windows are shown
// together in one picture; 1 x 1 for none.
Image stack_pictures(const std::vector<Image>& pictures);

}  // namespace render
