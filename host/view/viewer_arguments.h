// gaugeview's command line.
//
//   gaugeview [PANEL_CFG] [--modules DIR] [--state FILE] [--aircraft PRESET]
//             [--night] [--pause] [--settings FILE | --no-settings]
//             [--screenshot-on-exit FILE.png] [--event-log FILE]
//             [--list-hotspots] [--feed ADDRESS:PORT [--feed-reply ADDRESS:PORT]]
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "panel_source.h"

namespace view {

struct ViewerArguments : PanelSource {
    bool night = false;
    bool pause = false;
    std::optional<std::filesystem::path> settings;  // none: the user's configuration folder
    bool no_settings = false;
    std::optional<std::filesystem::path> screenshot_on_exit;
    bool list_hotspots = false;  // print every window's hotspots and stop, no display needed
};

// Declares gaugeview's options on a command line (CLI11), filling `arguments`
// when it is parsed.
void add_viewer_options(CLI::App& app, ViewerArguments& arguments);

// The arguments, or what is wrong with them.
std::variant<ViewerArguments, std::string> parse_viewer_arguments(
    const std::vector<std::string>& words);

}  // namespace view
