/*
 * Declares gaugeview's options on a CLI11 App and parses a word list into a ViewerArguments,
 * returning CLI11's message instead when the words do not parse.
 */
#include "viewer_arguments.h"

#include <CLI/CLI.hpp>

namespace view {

void add_viewer_options(CLI::App& app, ViewerArguments& a) {
    add_panel_source_options(app, a, "the panel configuration to show");
    app.add_flag("--night", a.night, "start at night");
    app.add_flag("--pause", a.pause, "start with time stopped");
    CLI::Option* settings = app.add_option_function<std::string>(
        "--settings", path_into(a.settings, "--settings"),
        "settings file (default $XDG_CONFIG_HOME/ostrel-panel/viewer.ini)");
    // --settings and --no-settings exclude each other, so giving both fails the parse and neither
    // one is chosen.
    app.add_flag("--no-settings", a.no_settings, "read and write no settings file")
        ->excludes(settings);
    app.add_option_function<std::string>("--screenshot-on-exit",
                                         path_into(a.screenshot_on_exit, "--screenshot-on-exit"),
                                         "write the open windows into this PNG file at the end");
    app.add_flag("--list-hotspots", a.list_hotspots,
                 "print every window's clickable areas and stop (no display needed)");
}

std::variant<ViewerArguments, std::string> parse_viewer_arguments(
    const std::vector<std::string>& words) {
    ViewerArguments arguments;
    CLI::App app{"gaugeview", "gaugeview"};
    // Called with no arguments, this removes CLI11's default help flag, so no --help option is
    // declared here.
    app.set_help_flag();
    add_viewer_options(app, arguments);
    // CLI11 takes the words last first.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // Any CLI11 parse failure, such as an unknown option or a bad value, comes back as its
        // text instead of as an exception.
        return std::string(error.what());
    }
    return arguments;
}

}  // namespace view
