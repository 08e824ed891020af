#include "serve_command.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "access_token.h"
#include "aircraft_factory.h"
#include "event_log_file.h"
#include "panel_server.h"
#include "panel_session.h"
#include "viewer_arguments.h"

namespace tools {

void add_serve_options(CLI::App& command, ServeArguments& a) {
    command.add_option("PANEL_CFG", a.panel, "the panel configuration to serve")->required();
    CLI::Option* aircraft =
        command
            .add_option("--aircraft", a.aircraft,
                        "the aircraft model's preset, or table for each key event's plain effect")
            ->check(CLI::IsMember(view::aircraft_presets()))
            ->capture_default_str();
    CLI::Option* feed = command.add_option_function<std::string>(
        "--feed", view::endpoint_into(a.feed, "--feed"),
        "take host variables live from FlightGear at ADDRESS:PORT or PORT");
    feed->excludes(aircraft);
    command
        .add_option_function<std::string>("--feed-reply",
                                          view::endpoint_into(a.feed_reply, "--feed-reply"),
                                          "send the controls the gauges set to ADDRESS:PORT")
        ->needs(feed);
    command.add_option_function<std::string>(
        "--listen", view::endpoint_into(a.listen, "--listen"),
        "where browsers connect, ADDRESS:PORT or PORT (default 127.0.0.1:8800; port 0: any "
        "free one)");
    command.add_option_function<std::string>(
        "--token",
        [&a](const std::string& value) {
            if (const std::string problem = web::token_problem(value); !problem.empty())
                throw CLI::ValidationError("--token", problem);
            a.token = value;
        },
        "the token every browser must show (made up and printed when --listen is not a "
        "loopback address)");
    command.add_option_function<std::string>("--state", view::path_into(a.state, "--state"),
                                             "state file applied at the start");
    command.add_option_function<std::string>("--modules", view::path_into(a.modules, "--modules"),
                                             "folder of the module files (default ../gauges "
                                             "beside the program)");
    command.add_option_function<std::string>(
        "--event-log", view::path_into(a.event_log, "--event-log"),
        "write every key event and window toggle into this file as it happens");
}

int serve_command(const ServeArguments& arguments,
                  const std::filesystem::path& default_module_folder) {
    web::ServerOptions server;
    if (arguments.listen) server.listen = *arguments.listen;
    server.token = arguments.token;
    if (!server.token && !web::is_loopback(server.listen.address)) {
        server.token = web::make_token();
        std::cout << "gaugehost serve: browsers on other machines need the token, which is "
                     "in the address below\n";
    }
    server.log = &std::cerr;

    view::SessionOptions options;
    options.panel = arguments.panel;
    options.modules = arguments.modules.value_or(default_module_folder);
    options.state = arguments.state;
    options.aircraft = arguments.aircraft;
    options.feed = arguments.feed;
    options.feed_reply = arguments.feed_reply;
    std::optional<view::EventLogFile> event_log;
    if (arguments.event_log) event_log.emplace(*arguments.event_log);
    if (event_log) options.observer = &*event_log;
    view::PanelSession session(options);
    web::PanelServer panel_server(session, server);
    std::cout << "gaugehost serve: the panel is at " << panel_server.url() << std::endl;
    if (server.listen.address == "0.0.0.0")
        std::cout << "gaugehost serve: from another machine, put this machine's address in "
                     "place of 0.0.0.0\n"
                  << std::flush;
    panel_server.run();
    return 0;
}

}  // namespace tools
