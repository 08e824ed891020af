// What a program shows a panel from, as gaugeview and gaugehost serve take it
// on their command lines: the panel, its modules, the state it starts in,
// where its host variables come from and where its key events are logged.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "endpoint.h"
#include "event_log_file.h"
#include "panel_session.h"

namespace CLI {
class App;
}

namespace view {

struct PanelSource {
    std::filesystem::path panel;  // the program's default panel until PANEL_CFG says otherwise
    std::optional<std::filesystem::path> modules;  // none: the program's own default
    std::optional<std::filesystem::path> state;
    std::string aircraft = "parked";
    std::optional<feed::Endpoint> feed;        // host variables live from FlightGear
    std::optional<feed::Endpoint> feed_reply;  // where the controls the gauges set go
    std::optional<std::filesystem::path> event_log;
};

// For CLI11's add_option_function: a path option's value into `target`,
// refused when empty; an ADDRESS:PORT (or PORT) option's value, refused with
// the reason when it is neither.
std::function<void(const std::string&)> path_into(std::optional<std::filesystem::path>& target,
                                                  const char* option);
std::function<void(const std::string&)> endpoint_into(std::optional<feed::Endpoint>& target,
                                                      const char* option);

// Declares PANEL_CFG (described by `panel_help`), --modules, --state,
// --aircraft, --feed, --feed-reply and --event-log, filling `source`.
// PANEL_CFG is optional: a program puts its default panel into `source.panel`
// first (programs::default_panel()).
void add_panel_source_options(CLI::App& app, PanelSource& source, const char* panel_help);

// The session's options for `source`, with `default_modules` when it names
// none. Opens its event log into `event_log` (which must outlive the session)
// and attaches it from the first event on, the state file's among them.
SessionOptions session_options(const PanelSource& source,
                               const std::filesystem::path& default_modules,
                               std::optional<EventLogFile>& event_log);

}  // namespace view
