// paint_panel_background PANEL_CFG WINDOW OUT.bmp [--modules DIR] [--check] [--finish]
//
// Paints the background of one window (by number or title) of a panel
// configuration: the gauges are placed through the host as the configuration
// places them, so each recess and each window button's spot lies exactly
// under its gauge. With --check nothing is written: the program fails when
// OUT.bmp differs from what it would paint, so a configuration change cannot
// leave its background behind. --finish paints the finished look of a whole
// aircraft's panel (finished_panel.h) instead of the plain one.
#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "command_line.h"
#include "dib.h"
#include "finished_panel.h"
#include "gauge_renderer.h"
#include "host.h"
#include "panel_background.h"
#include "panel_config.h"
#include "panel_scene.h"
#include "program_folder.h"

namespace {

namespace fs = std::filesystem;

// "Toggle20" -> 20: the invisible buttons that open and close a window.
std::optional<std::uint32_t> window_button_ident(const std::string& gauge) {
    // Accepts "Toggle" followed by one to six characters, all digits, since the length cap of 12
    // keeps the number at most 999999 so it fits in a uint32. "Toggle" alone, "ToggleA" and
    // "Toggle1234567" all answer nullopt. For "Toggle20" the digits give 0*10+2=2, then 2*10+0=20.
    const std::string prefix = "Toggle";
    if (!gauge.starts_with(prefix) || gauge.size() == prefix.size() || gauge.size() > 12)
        return std::nullopt;
    std::uint32_t ident = 0;
    for (char c : gauge.substr(prefix.size())) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        ident = ident * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return ident;
}

// Takes the first window with a matching ident. A button naming a window the configuration lacks
// still gets the label "window N" instead of failing.
std::string title_of_ident(const panel::PanelConfig& config, std::uint32_t ident) {
    for (const panel::Window& window : config.windows)
        if (window.ident == ident) return window.title;
    return "window " + std::to_string(ident);
}

// Sorts every gauge the scene places on this one window into window buttons, host-drawn levers or
// recessed gauges. A window without a size throws before any scene is built.
art::BackgroundPlan plan_for(const panel::PanelConfig& config, const panel::Window& window,
                             const fs::path& modules) {
    if (!window.size)
        throw std::runtime_error("window " + window.title + " has no size_mm to paint");
    // The canvas takes the window's size; the three lists start empty and are filled in scene
    // order.
    art::BackgroundPlan plan{window.size->width, window.size->height, {}, {}, {}};
    host::Host host;
    render::GaugeRenderer renderer;
    // The scene places gauges through the host as the configuration does, so the boxes below match
    // where the gauges really appear.
    render::PanelScene scene(host, config, modules, renderer);
    for (const render::PlacedGauge& placed : scene.gauges()) {
        // Compared by address, which holds because `window` came from find_window on this same
        // config object.
        if (placed.window != &window) continue;
        const panel::GaugeEntry& entry = *placed.entry;
        // A Toggle name is a button before it is ever tested as a lever. A lever area whose lever
        // the host does not draw is dropped, getting neither a lever nor a recess. Every other
        // gauge is keyed "module!gauge", the form setting_knobs matches against.
        if (const auto ident = window_button_ident(entry.gauge))
            plan.buttons.push_back(
                {entry.x, entry.y, placed.width, placed.height, title_of_ident(config, *ident)});
        else if (const auto lever = render::lever_area_of(entry)) {
            // A lever a gauge of the window draws has its own console there.
            if (render::host_drawn_lever(placed))
                plan.levers.push_back({render::lever_area_box(placed), *lever});
        } else
            plan.gauges.push_back(
                {entry.module + "!" + entry.gauge, entry.x, entry.y, placed.width, placed.height});
    }
    return plan;
}

// A missing or unreadable file gives an empty vector, so --check reports a difference rather than
// throwing.
std::vector<std::uint8_t> read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Arguments {
    fs::path panel;
    std::string window;
    fs::path out;
    // By default the modules folder is a sibling of the program's own folder.
    fs::path modules = programs::program_folder() / ".." / "gauges";
    bool check = false;
    bool finish = false;
};

int run(const Arguments& arguments) {
    const std::vector<std::string> positional = {arguments.panel.string(), arguments.window,
                                                 arguments.out.string()};
    const fs::path& modules = arguments.modules;
    const bool check = arguments.check;
    const bool finish = arguments.finish;
    // Every problem is printed before giving up, so one run shows them all and nothing is painted
    // from a faulty configuration.
    const panel::PanelConfig config = panel::read_panel_config(positional[0]);
    for (const panel::Problem& problem : config.problems) std::cerr << problem.text() << "\n";
    if (!config.problems.empty()) return 1;
    const panel::Window* window = config.find_window(positional[1]);
    if (window == nullptr)
        throw std::runtime_error(positional[0] + " has no window " + positional[1]);
    const art::BackgroundPlan plan = plan_for(config, *window, modules);
    // The whole bitmap is built in memory first, so --check compares exactly the bytes a normal
    // run would write.
    const std::vector<std::uint8_t> bytes = art::bmp_file(art::encode_dib(
        finish ? art::paint_finished_background(plan) : art::paint_background(plan)));
    const fs::path out = positional[2];
    if (check) {
        // A byte-for-byte comparison: any pixel or header difference fails.
        if (read_bytes(out) == bytes) return 0;
        std::cerr << out.string() << " is not what " << positional[0]
                  << " asks for: paint it again with paint_panel_background "
                  << (finish ? "--finish " : "") << positional[0] << " \"" << positional[1] << "\" "
                  << out.string() << "\n";
        return 1;
    }
    // Opening truncates an existing file; a failed open or write shows up only in the stream state
    // tested below.
    std::ofstream file(out, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + out.string());
    // size is set here, since plan_for threw for a window without one.
    std::cout << "wrote " << out.string() << " (" << window->size->width << " x "
              << window->size->height << ")\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    CLI::App app{
        "Paints the background bitmap of a panel window from its panel configuration: "
        "recesses under the gauges, spots under the window buttons.",
        "paint_panel_background"};
    programs::add_version_flag(app, "paint_panel_background");
    app.add_option("PANEL_CFG", arguments.panel, "the panel configuration")->required();
    app.add_option("WINDOW", arguments.window, "the window, by number or title")->required();
    app.add_option("OUT", arguments.out, "the bitmap file (.bmp) to write")->required();
    app.add_option("--modules", arguments.modules, "folder of the module files");
    app.add_flag("--check", arguments.check,
                 "write nothing; exit 1 when OUT differs from what would be painted");
    app.add_flag("--finish", arguments.finish,
                 "the finished panel: texture, glare shield, labels and placards");
    // When parsing answers a status, such as for help, version or bad arguments, the program exits
    // with it and nothing runs.
    if (const auto status = programs::parse_command_line(app, argc, argv)) return *status;
    // Failures inside run, such as an unknown window, a missing size or an unwritable file, become
    // one prefixed message and exit status 1.
    try {
        return run(arguments);
    } catch (const std::exception& error) {
        std::cerr << "paint_panel_background: " << error.what() << "\n";
        return 1;
    }
}
