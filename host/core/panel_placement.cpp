/*
 * Turns a parsed panel configuration into sized windows and placed gauges on a host, collecting
 * each failure as a FILE:LINE problem instead of stopping. Modules load on demand, and place_gauge
 * reuses or creates the host placement and sizes it in window units. check_panel runs the same
 * path on a fresh host.
 */
#include "panel_placement.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <stdexcept>

#include "bmp_file.h"

namespace host {
namespace {

std::string at(const panel::PanelConfig& config, int line, const std::string& message) {
    return panel::Problem{config.file.string(), line, message}.text();
}

PlacedGauge place_gauge(Host& host, const panel::Window& window, const panel::GaugeEntry& entry,
                        const std::string& alias, ModuleBitmaps& bitmaps,
                        PlacementOptions options) {
    // A gauge already placed under that name (by a scenario, or an earlier
    // drawing of this panel) is used as it stands.
    Placement* placed = host.placement(alias);
    // Reuse requires the same module and gauge; a different gauge already under the alias throws.
    if (placed == nullptr)
        placed = &host.place(entry.module, entry.gauge, alias, options);
    else if (placed->module().name() != entry.module || placed->gauge().name != entry.gauge)
        throw std::runtime_error("'" + alias + "' is already placed as another gauge");
    const auto [own_width, own_height] = bitmaps.gauge_size(*placed);
    const int width = entry.width.value_or(static_cast<int>(placed->gauge().default_width_mm));
    if (width <= 0) throw std::runtime_error("the gauge declares no default width");
    // Without an explicit height the gauge keeps its own aspect ratio. A width of 200 over an own
    // size of 400 x 300 gives 200 * 300 / 400 = 150, rounded, and never less than 1.
    const int height = entry.height.value_or(std::max(
        1, static_cast<int>(std::lround(static_cast<double>(width) * own_height / own_width))));
    if (height <= 0) throw std::runtime_error("the gauge's height must be positive");
    return {&window, &entry, placed, width, height, own_width, own_height};
}

}  // namespace

PanelPlacement place_panel(Host& host, const panel::PanelConfig& config,
                           const std::filesystem::path& module_folder, ModuleBitmaps& bitmaps,
                           PlacementOptions options) {
    PanelPlacement placed;
    host.panel_windows().use(config);
    std::map<std::string, int> times_placed;
    std::map<std::string, bool> unloadable;
    const std::filesystem::path folder = config.file.parent_path();
    for (const panel::Window& window : config.windows) {
        try {
            // A window that fails is left out of windows, yet its gauges are still placed by the
            // loop below.
            PlacedWindow here{&window, 0, 0, std::nullopt};
            if (!window.background_file.empty())
                here.background = module_file::read_bmp_file(folder / window.background_file);
            // size_mm wins over the background's size, but the background is still read when a
            // size is given.
            if (window.size) {
                here.width = window.size->width;
                here.height = window.size->height;
            } else if (here.background) {
                here.width = here.background->width;
                here.height = here.background->height;
            } else {
                throw std::runtime_error("window has no size (no size_mm and no background)");
            }
            if (here.width <= 0 || here.height <= 0)
                throw std::runtime_error("window size must be positive");
            placed.windows.push_back(std::move(here));
        } catch (const std::exception& error) {
            placed.problems.push_back(at(config, window.line, error.what()));
        }
        for (const panel::GaugeEntry& entry : window.gauges) {
            // After a module fails to load once, its later gauges are skipped, so its problem
            // appears only at the first one. Skipped gauges do not advance the count.
            if (unloadable.contains(entry.module)) continue;
            const std::string name = entry.module + "!" + entry.gauge;
            // The count rises before placing, so a failed placement still uses its number. If the
            // second copy fails as #2, the third is #3.
            const int count = ++times_placed[name];
            try {
                if (host.module(entry.module) == nullptr)
                    host.load_module_named(entry.module, module_folder);
                const std::string alias = count == 1 ? name : name + "#" + std::to_string(count);
                placed.gauges.push_back(place_gauge(host, window, entry, alias, bitmaps, options));
            } catch (const std::exception& error) {
                // Only a module still absent after the attempt is marked; a loaded module whose
                // gauge failed keeps being tried.
                if (host.module(entry.module) == nullptr) unloadable[entry.module] = true;
                placed.problems.push_back(at(config, entry.line, error.what()));
            }
        }
    }
    return placed;
}

PanelCheck check_panel(const panel::PanelConfig& config,
                       const std::filesystem::path& module_folder) {
    PanelCheck check;
    for (const panel::Problem& problem : config.problems) check.problems.push_back(problem.text());
    // A host and bitmap cache of its own, so checking leaves no placements or panel windows on any
    // other host.
    Host host;
    ModuleBitmaps bitmaps;
    PanelPlacement placed = place_panel(host, config, module_folder, bitmaps);
    // The counts come from the configuration, not from what was placed, so failed entries are
    // counted too.
    check.windows = static_cast<int>(config.windows.size());
    for (const panel::Window& window : config.windows)
        check.gauges += static_cast<int>(window.gauges.size());
    for (std::string& problem : placed.problems) check.problems.push_back(std::move(problem));
    return check;
}

}  // namespace host
