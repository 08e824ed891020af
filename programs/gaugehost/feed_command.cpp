#include "feed_command.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <thread>

#include "endpoint.h"
#include "host.h"
#include "ids.h"
#include "live_feed.h"
#include "recording.h"
#ifdef GAUGEHOST_RENDER
#include "render_words.h"
#include "stale_mark.h"
#endif

namespace tools {

const char* const kFeedUsage =
    "       gaugehost feed --protocol\n"
    "       gaugehost feed [--listen ADDRESS:PORT] [--for SECONDS]\n"
    "                      [--stale SECONDS] [--render PANEL_CFG --out FILE.png ...]\n"
    "       gaugehost replay RECORDING [--to ADDRESS:PORT] [--speed FACTOR]\n";

namespace {

using feed::Endpoint;
using feed::kFeedPort;

double number_of(const std::string& text, const char* what) {
    std::size_t used = 0;
    double value = 0;
    try {
        value = std::stod(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != text.size() || !(value > 0))
        throw std::invalid_argument(std::string(what) + " must be a positive number, not '" + text +
                                    "'");
    return value;
}

void print_status(const feed::FeedStatus& status, double now, host::HostVariables& v) {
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
    if (status.malformed > 0)
        std::cout << "        last malformed datagram: " << status.last_problem << "\n";
}

}  // namespace

int feed_command(const std::vector<std::string>& arguments,
                 const std::filesystem::path& default_module_folder) {
    Endpoint listen{"127.0.0.1", kFeedPort};
    std::optional<double> duration;
    double stale_after = 2.0;
    std::vector<std::string> render_words;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& word = arguments[at];
        const auto value = [&]() -> const std::string& {
            if (at + 1 >= arguments.size()) throw std::invalid_argument(word + " needs a value");
            return arguments[++at];
        };
        if (word == "--protocol") {
            std::cout << feed::protocol_xml();
            return 0;
        } else if (word == "--listen") {
            listen = feed::parse_endpoint(value());
        } else if (word == "--reply") {
            // Nothing clicks a gauge here, so no control ever changes: the
            // viewer, where the pilot's hands are, sends them.
            std::cerr << "gaugehost feed: --reply: no gauge is operated here, so there are no "
                         "controls to send; gaugeview --feed ADDRESS:PORT --feed-reply "
                         "ADDRESS:PORT sends the ones the pilot sets\n";
            return 2;
        } else if (word == "--for") {
            duration = number_of(value(), "--for");
        } else if (word == "--stale") {
            stale_after = number_of(value(), "--stale");
        } else if (word == "--render") {
            render_words.assign(arguments.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                arguments.end());
            break;
        } else {
            std::cerr << "usage:\n" << kFeedUsage;
            return 2;
        }
    }
#ifdef GAUGEHOST_RENDER
    std::optional<render::RenderCommand> picture;
    if (!render_words.empty()) {
        picture = render::parse_render_words(render_words);
        if (!picture) {
            std::cerr << "usage:\n" << kFeedUsage;
            return 2;
        }
        if (picture->request.modules.empty()) picture->request.modules = default_module_folder;
    }
#else
    (void)default_module_folder;
    if (!render_words.empty()) {
        std::cerr << "gaugehost: this build draws no pictures\n";
        return 2;
    }
#endif

    host::Host host;
    feed::LiveFeed live(listen.address, listen.port, stale_after);
    host.set_aircraft(std::make_unique<feed::FeedAircraft>(live));
    std::cout << "feed: listening on " << listen.address << ":" << live.port() << "\n";

    const auto start = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double next_report = 1.0;
    while (!duration || seconds() < *duration) {
        live.wait(100);
        live.poll(host.variables(), seconds());
        if (seconds() >= next_report) {
            print_status(live.status(seconds()), seconds(), host.variables());
            next_report += 1.0;
        }
    }
    const feed::FeedStatus status = live.status(seconds());
    print_status(status, seconds(), host.variables());
#ifdef GAUGEHOST_RENDER
    if (picture) {
        render::GaugeRenderer renderer;
        render::RenderResult result = render::render_picture(picture->request, host, renderer);
        if (status.stale) render::mark_stale(result.picture);
        result.picture.write_png(picture->out);
        std::cout << "wrote " << picture->out.string() << (status.stale ? " (stale)" : "") << "\n";
    }
#endif
    return 0;
}

int replay_command(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        std::cerr << "usage:\n" << kFeedUsage;
        return 2;
    }
    Endpoint to{"127.0.0.1", kFeedPort};
    double speed = 1.0;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        if (at + 1 >= arguments.size()) {
            std::cerr << "usage:\n" << kFeedUsage;
            return 2;
        }
        if (arguments[at] == "--to") {
            to = feed::parse_endpoint(arguments[++at]);
        } else if (arguments[at] == "--speed") {
            speed = number_of(arguments[++at], "--speed");
        } else {
            std::cerr << "usage:\n" << kFeedUsage;
            return 2;
        }
    }
    const std::vector<feed::RecordedDatagram> recording = feed::read_recording(arguments[0]);
    feed::UdpSocket socket("0.0.0.0", 0);
    std::cout << "replay: " << recording.size() << " datagrams to " << to.address << ":" << to.port
              << "\n";
    feed::replay(recording, socket, to.address, to.port, speed, [](double wait) {
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    });
    return 0;
}

}  // namespace tools
