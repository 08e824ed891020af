/*
 * Adds serve's options on top of the panel source options and turns the parsed arguments into a
 * web server around one panel session. add_serve_options has to run before parsing, because its
 * callbacks fill the ServeArguments that serve_command later reads.
 */
#include "serve_command.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "access_token.h"
#include "event_log_file.h"
#include "panel_server.h"
#include "panel_session.h"
#include "panel_source.h"

namespace tools {

void add_serve_options(CLI::App& command, ServeArguments& a) {
    view::add_panel_source_options(command, a, "the panel configuration to serve");
    // A feed gives every host variable: a model beside it would be ignored.
    command.get_option("--feed")->excludes(command.get_option("--aircraft"));
    command.add_option_function<std::string>(
        "--listen", view::endpoint_into(a.listen, "--listen"),
        "where browsers connect, ADDRESS:PORT or PORT (default 127.0.0.1:8800; port 0: any "
        "free one)");
    command.add_option_function<std::string>(
        "--token",
        [&a](const std::string& value) {
            // The token is checked while parsing, so a bad one is a command-line error and never
            // reaches the server.
            if (const std::string problem = web::token_problem(value); !problem.empty())
                throw CLI::ValidationError("--token", problem);
            a.token = value;
        },
        "the token every browser must show (made up and printed when --listen is not a "
        "loopback address)");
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

    std::optional<view::EventLogFile> event_log;
    const view::SessionOptions options =
        view::session_options(arguments, default_module_folder, event_log);
    // The server is built over the session, and run() blocks until serving ends.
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
