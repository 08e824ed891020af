/*
 * Splits a gaugehost feed command line at its first --render, reads the words before it with
 * CLI11, then either prints or installs FlightGear's protocol file or listens for datagrams. The
 * listening loop waits on the live feed, polls it into the host's variables and prints a status
 * line each second until --for runs out, or until the process is stopped when --for is absent. At
 * the end it prints a final status, optionally every named variable, and in a render build draws
 * the panel from the same host, marked when the feed is stale. replay_command reads a whole
 * recording and sends it through a UDP socket, sleeping between datagrams.
 */
#include "feed_command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "command_line.h"
#include "endpoint.h"
#include "flightgear_install.h"
#include "host.h"
#include "ids.h"
#include "live_feed.h"
#include "recording.h"
#ifdef GAUGEHOST_RENDER
#include "render_words.h"
#include "stale_mark.h"
#endif

namespace tools {

namespace {

using feed::Endpoint;
using feed::kFeedPort;

// Turns parse_endpoint's invalid_argument into CLI11's ValidationError, so a bad --listen or --to
// is reported as a bad command line rather than escaping as a runtime exception.
Endpoint parse_endpoint_option(const std::string& text) {
    try {
        return feed::parse_endpoint(text);
    } catch (const std::invalid_argument& error) {
        throw CLI::ValidationError(error.what());
    }
}

void print_status(const feed::FeedStatus& status, double now, host::HostVariables& v) {
    // The age is optional: without one the column shows "-", and with 3.04 it shows "3.0 s".
    char age[32] = "-";
    if (status.age) std::snprintf(age, sizeof age, "%.1f s", *status.age);
    char line[256];
    std::snprintf(line, sizeof line,
                  "%6.1f s: %llu datagrams, %llu malformed, age %s; airspeed %.0f kt, altitude "
                  "%.0f ft, engine %.0f rpm%s",
                  now, static_cast<unsigned long long>(status.datagrams),
                  static_cast<unsigned long long>(status.malformed), age,
                  v.number(ids::token::kAirspeed), v.number(ids::token::kAltitude),
                  v.number(ids::token::kEngineSpeed), status.stale ? "  [STALE]" : "");
    std::cout << line << "\n";
    // The last problem's text is printed only once at least one malformed datagram has been
    // counted.
    if (status.malformed > 0)
        std::cout << "        last malformed datagram: " << status.last_problem << "\n";
}

// Every named host variable as the gauges read it, one a line: "airspeed = 104.2".
void print_variables(const host::HostVariables& v) {
    // Tokens of kind kWhole print in hex, for example "0x1F"; every other token prints with %.6g,
    // so 104.2 prints as "104.2".
    for (const ids::TokenName& token : ids::kTokenNames) {
        if (token.kind == ids::TokenKind::kWhole)
            std::printf("%s = 0x%X\n", token.name, v.whole(token.token));
        else
            std::printf("%s = %.6g\n", token.name, v.number(token.token));
    }
    std::fflush(stdout);
}

}  // namespace

int feed_command(const std::vector<std::string>& arguments,
                 const std::filesystem::path& default_module_folder) {
    // The words after --render are a picture's, as gaugehost render takes them.
    const auto render_at = std::find(arguments.begin(), arguments.end(), "--render");
    // own holds the words before --render, or every word when there is none. For --for 5 --render
    // p.cfg --out x.png, own is [--for, 5] and the render words are [p.cfg, --out, x.png].
    const std::vector<std::string> own(arguments.begin(), render_at);
    std::vector<std::string> render_words;
    // Everything after the first --render goes to the picture, so feed options written after it
    // are read as render words.
    if (render_at != arguments.end()) render_words.assign(render_at + 1, arguments.end());

    Endpoint listen{"127.0.0.1", kFeedPort};
    // Left empty, the loop below has no end.
    std::optional<double> duration;
    double stale_after = 2.0;
    bool protocol = false;
    bool install = false;
    bool variables = false;
    std::optional<std::filesystem::path> flightgear_root;
    CLI::App app{
        "Takes host variables live from FlightGear's generic protocol and prints the "
        "feed's state once a second.",
        "gaugehost feed"};
    app.add_flag("--protocol", protocol, "write FlightGear's protocol file and stop");
    app.add_flag("--install-protocol", install,
                 "install the protocol file into FlightGear's Protocol folder (through sudo "
                 "when the folder is not writable) and stop");
    // needs() makes CLI11 reject --fg-root given without --install-protocol.
    app.add_option_function<std::string>(
           "--fg-root", [&flightgear_root](const std::string& folder) { flightgear_root = folder; },
           "FlightGear's data folder for --install-protocol (default: $FG_ROOT, else what "
           "fgfs --version says, else Debian's " +
               std::string(feed::kDebianFlightGearRoot) + ")")
        ->needs("--install-protocol");
    app.add_flag("--variables", variables,
                 "at the end, print every named host variable as the gauges read it");
    app.add_option_function<std::string>(
        "--listen", [&listen](const std::string& text) { listen = parse_endpoint_option(text); },
        "ADDRESS:PORT or PORT to listen on (default 127.0.0.1:5500)");
    app.add_option_function<double>(
           "--for", [&duration](const double& seconds) { duration = seconds; },
           "stop after this many seconds")
        ->check(CLI::PositiveNumber);
    app.add_option("--stale", stale_after, "seconds without a good datagram before STALE")
        ->check(CLI::PositiveNumber);
    // Nothing clicks a gauge here, so no control ever changes: the viewer,
    // where the pilot's hands are, sends them.
    app.add_option_function<std::string>(
           "--reply",
           [](const std::string&) {
               // The option parses but always fails, and the empty group keeps it out of --help.
               throw CLI::ValidationError(
                   "--reply",
                   "no gauge is operated here, so there are no controls to send; "
                   "gaugeview --feed ADDRESS:PORT --feed-reply ADDRESS:PORT sends the "
                   "ones the pilot sets");
           })
        ->group("");
    app.footer(
        "--render PANEL_CFG --out FILE.png [WORDS...] (last): draw the panel at the end, "
        "as gaugehost render does; a stale feed's picture carries a red band.");
    if (const auto status = programs::parse_command_line(app, own)) return *status;
    // --protocol is checked before --install-protocol, and both return before any socket is
    // opened.
    if (protocol) {
        std::cout << feed::protocol_xml();
        return 0;
    }
    if (install) return feed::install_protocol(flightgear_root, std::cout, std::cerr);
#ifdef GAUGEHOST_RENDER
    std::optional<render::RenderCommand> picture;
    if (!render_words.empty()) {
        std::string problem;
        picture = render::parse_render_words(render_words, problem);
        if (!picture) {
            std::cerr << "gaugehost feed: --render: " << problem << "\n";
            return 2;
        }
        // Render words that name no module folder take the one main passed in.
        if (picture->request.modules.empty()) picture->request.modules = default_module_folder;
    }
#else
    (void)default_module_folder;
    // A build without rendering rejects --render with status 2, before listening starts.
    if (!render_words.empty()) {
        std::cerr << "gaugehost: this build draws no pictures\n";
        return 2;
    }
#endif

    host::Host host;
    feed::LiveFeed live(listen.address, listen.port, stale_after);
    host.set_aircraft(std::make_unique<feed::FeedAircraft>(live));
    // Prints the port the feed reports rather than listen.port, so the line shows the port
    // actually in use.
    std::cout << "feed: listening on " << listen.address << ":" << live.port() << "\n";

    const auto start = std::chrono::steady_clock::now();
    // Counts seconds on the steady clock, so changes to the wall clock do not move the deadline or
    // the reports.
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double next_report = 1.0;
    while (!duration || seconds() < *duration) {
        // The bounded wait brings the loop back to the time checks even when no datagram arrives.
        live.wait(100);
        live.poll(host.variables(), seconds());
        if (seconds() >= next_report) {
            print_status(live.status(seconds()), seconds(), host.variables());
            // next_report advances by one second instead of being reset to the current time, so
            // reports stay on whole seconds. If a pass ends at 3.4 with next_report at 2.0, this
            // pass prints and sets it to 3.0, and the next pass prints again to catch up.
            next_report += 1.0;
        }
    }
    // The status is taken once, so the final line and the stale mark on the picture agree.
    const feed::FeedStatus status = live.status(seconds());
    print_status(status, seconds(), host.variables());
    if (variables) print_variables(host.variables());
#ifdef GAUGEHOST_RENDER
    if (picture) {
        render::GaugeRenderer renderer;
        render::RenderResult result = render::render_picture(picture->request, host, renderer);
        // A stale feed's picture gets the red band before it is written.
        if (status.stale) render::mark_stale(result.picture);
        result.picture.write_png(picture->out);
        std::cout << "wrote " << picture->out.string() << (status.stale ? " (stale)" : "") << "\n";
    }
#endif
    return 0;
}

int replay_command(const std::vector<std::string>& arguments) {
    std::filesystem::path file;
    Endpoint to{"127.0.0.1", kFeedPort};
    double speed = 1.0;
    CLI::App app{"Sends a recorded flight the way FlightGear sends it.", "gaugehost replay"};
    app.add_option("RECORDING", file, "a recorded flight (flightgear/sample_flight.txt)")
        ->required();
    app.add_option_function<std::string>(
        "--to", [&to](const std::string& text) { to = parse_endpoint_option(text); },
        "ADDRESS:PORT or PORT to send to (default 127.0.0.1:5500)");
    app.add_option("--speed", speed, "how many times faster than recorded")
        ->check(CLI::PositiveNumber);
    if (const auto status = programs::parse_command_line(app, arguments)) return *status;
    // The whole recording is read before the socket opens, so an unreadable file fails before
    // anything is sent.
    const std::vector<feed::RecordedDatagram> recording = feed::read_recording(file);
    feed::UdpSocket socket("0.0.0.0", 0);
    std::cout << "replay: " << recording.size() << " datagrams to " << to.address << ":" << to.port
              << "\n";
    feed::replay(recording, socket, to.address, to.port, speed, [](double wait) {
        // replay passes waits in seconds, and a wait of zero or less sends the next datagram at
        // once.
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    });
    return 0;
}

}  // namespace tools
