/*
 * Declares, with CLI11, the command-line options that say where a panel comes from, and turns the
 * parsed PanelSource into SessionOptions. Path and endpoint options are handled by callbacks from
 * path_into and endpoint_into. Those callbacks write into the PanelSource through references, so
 * the source must outlive parsing. session_options runs after parsing: it fills in the default
 * modules folder and opens the event log when one was given.
 */
#include "panel_source.h"

#include <CLI/CLI.hpp>
#include <stdexcept>

#include "aircraft_factory.h"

namespace view {

std::function<void(const std::string&)> path_into(std::optional<std::filesystem::path>& target,
                                                  const char* option) {
    // The lambda holds target by reference and option by pointer, so both must outlive the App's
    // parsing.
    return [&target, option](const std::string& value) {
        // An empty value is refused as a CLI11 validation error naming the option.
        if (value.empty()) throw CLI::ValidationError(option, "needs a value");
        target = value;
    };
}

std::function<void(const std::string&)> endpoint_into(std::optional<feed::Endpoint>& target,
                                                      const char* option) {
    return [&target, option](const std::string& value) {
        // parse_endpoint's std::invalid_argument is rethrown as a validation error with the same
        // message, so CLI11 reports it like any other bad option value.
        try {
            target = feed::parse_endpoint(value);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError(option, error.what());
        }
    };
}

void add_panel_source_options(CLI::App& app, PanelSource& a, const char* panel_help) {
    // Optional: without it, `a.panel` keeps what the program put there.
    app.add_option("PANEL_CFG", a.panel,
                   std::string(panel_help) +
                       " (default: the complete panel, "
                       "../share/ostrel-panel/panels/default/panel.cfg beside the program)");
    app.add_option_function<std::string>(
        "--modules", path_into(a.modules, "--modules"),
        "folder of the module files (default: ../gauges beside "
        "the program in a build, ../lib/ostrel-panel/gauges installed)");
    app.add_option_function<std::string>("--state", path_into(a.state, "--state"),
                                         "state file applied at the start");
    app.add_option("--aircraft", a.aircraft,
                   "the aircraft model's preset, or table for each key event's plain effect")
        ->check(CLI::IsMember(aircraft_presets()))
        ->capture_default_str();
    CLI::Option* feed = app.add_option_function<std::string>(
        "--feed", endpoint_into(a.feed, "--feed"),
        "take host variables live from FlightGear at ADDRESS:PORT or PORT");
    app.add_option_function<std::string>("--feed-reply",
                                         endpoint_into(a.feed_reply, "--feed-reply"),
                                         "send the controls the gauges set to ADDRESS:PORT")
        ->needs(feed);
    app.add_option_function<std::string>(
        "--event-log", path_into(a.event_log, "--event-log"),
        "write every key event and window toggle into this file as it happens");
}

SessionOptions session_options(const PanelSource& source,
                               const std::filesystem::path& default_modules,
                               std::optional<EventLogFile>& event_log) {
    SessionOptions options;
    options.panel = source.panel;
    // --modules overrides the program's default folder only when given.
    options.modules = source.modules.value_or(default_modules);
    options.state = source.state;
    options.aircraft = source.aircraft;
    options.feed = source.feed;
    options.feed_reply = source.feed_reply;
    if (source.event_log) {
        // The log file is opened into the caller's optional, and the session's observer points
        // into it. This is why the optional must outlive the session, and why the state file's
        // events are logged too.
        event_log.emplace(*source.event_log);
        options.observer = &*event_log;
    }
    return options;
}

}  // namespace view
