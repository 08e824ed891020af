#include "viewer_arguments.h"

#include <CLI/CLI.hpp>
#include <stdexcept>

#include "aircraft_factory.h"

namespace view {

std::function<void(const std::string&)> path_into(std::optional<std::filesystem::path>& target,
                                                  const char* option) {
    return [&target, option](const std::string& value) {
        if (value.empty()) throw CLI::ValidationError(option, "needs a value");
        target = value;
    };
}

std::function<void(const std::string&)> endpoint_into(std::optional<feed::Endpoint>& target,
                                                      const char* option) {
    return [&target, option](const std::string& value) {
        try {
            target = feed::parse_endpoint(value);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError(option, error.what());
        }
    };
}

void add_viewer_options(CLI::App& app, ViewerArguments& a) {
    app.add_option("PANEL_CFG", a.panel, "the panel configuration to show")->required();
    app.add_option_function<std::string>("--modules", path_into(a.modules, "--modules"),
                                         "folder of the module files (default ../gauges beside "
                                         "the program)");
    app.add_option_function<std::string>("--state", path_into(a.state, "--state"),
                                         "state file applied at the start");
    app.add_option("--aircraft", a.aircraft,
                   "the aircraft model's preset, or table for each key event's plain effect")
        ->check(CLI::IsMember(aircraft_presets()))
        ->capture_default_str();
    app.add_flag("--night", a.night, "start at night");
    app.add_flag("--pause", a.pause, "start with time stopped");
    CLI::Option* settings = app.add_option_function<std::string>(
        "--settings", path_into(a.settings, "--settings"),
        "settings file (default $XDG_CONFIG_HOME/ostrel-panel/viewer.ini)");
    app.add_flag("--no-settings", a.no_settings, "read and write no settings file")
        ->excludes(settings);
    app.add_option_function<std::string>("--screenshot-on-exit",
                                         path_into(a.screenshot_on_exit, "--screenshot-on-exit"),
                                         "write the open windows into this PNG file at the end");
    app.add_option_function<std::string>("--event-log", path_into(a.event_log, "--event-log"),
                                         "write every key event and window toggle into this file");
    app.add_flag("--list-hotspots", a.list_hotspots,
                 "print every window's clickable areas and stop (no display needed)");
    CLI::Option* feed = app.add_option_function<std::string>(
        "--feed", endpoint_into(a.feed, "--feed"),
        "take host variables live from FlightGear at ADDRESS:PORT or PORT");
    app.add_option_function<std::string>("--feed-reply",
                                         endpoint_into(a.feed_reply, "--feed-reply"),
                                         "send the controls the gauges set to ADDRESS:PORT")
        ->needs(feed);
}

std::variant<ViewerArguments, std::string> parse_viewer_arguments(
    const std::vector<std::string>& words) {
    ViewerArguments arguments;
    CLI::App app{"gaugeview", "gaugeview"};
    app.set_help_flag();
    add_viewer_options(app, arguments);
    // CLI11 takes the words last first.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        return std::string(error.what());
    }
    return arguments;
}

}  // namespace view
