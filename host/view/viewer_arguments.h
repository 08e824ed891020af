// gaugeview's command line.
//
//   gaugeview PANEL_CFG [--modules DIR] [--state FILE] [--aircraft PRESET]
//             [--night] [--pause] [--settings FILE | --no-settings]
//             [--screenshot-on-exit FILE.png] [--event-log FILE]
//             [--list-hotspots] [--feed ADDRESS:PORT [--feed-reply ADDRESS:PORT]]
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "endpoint.h"

namespace CLI {
class App;
}

namespace view {

struct ViewerArguments {
    std::filesystem::path panel;
    std::optional<std::filesystem::path> modules;  // none: ../gauges beside the program
    std::optional<std::filesystem::path> state;
    std::string aircraft = "parked";
    bool night = false;
    bool pause = false;
    std::optional<std::filesystem::path> settings;  // none: the user's configuration folder
    bool no_settings = false;
    std::optional<std::filesystem::path> screenshot_on_exit;
    std::optional<std::filesystem::path> event_log;
    bool list_hotspots = false;  // print every window's hotspots and stop, no display needed
    std::optional<feed::Endpoint> feed;        // host variables live from FlightGear
    std::optional<feed::Endpoint> feed_reply;  // where the controls the gauges set go
};

// For CLI11's add_option_function: a path option's value into `target`,
// refused when empty; an ADDRESS:PORT (or PORT) option's value, refused with
// the reason when it is neither.
std::function<void(const std::string&)> path_into(std::optional<std::filesystem::path>& target,
                                                  const char* option);
std::function<void(const std::string&)> endpoint_into(std::optional<feed::Endpoint>& target,
                                                      const char* option);

// Declares gaugeview's options on a command line (CLI11), filling `arguments`
// when it is parsed.
void add_viewer_options(CLI::App& app, ViewerArguments& arguments);

// The arguments, or what is wrong with them.
std::variant<ViewerArguments, std::string> parse_viewer_arguments(
    const std::vector<std::string>& words);

}  // namespace view
