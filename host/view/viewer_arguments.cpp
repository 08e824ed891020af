#include "viewer_arguments.h"

#include <stdexcept>

namespace view {

const char* const kViewerUsage =
    "usage: gaugeview PANEL_CFG [--modules DIR] [--state FILE] [--aircraft PRESET]\n"
    "                 [--night] [--pause] [--settings FILE | --no-settings]\n"
    "                 [--screenshot-on-exit FILE.png] [--event-log FILE] [--list-hotspots]\n"
    "                 [--feed ADDRESS:PORT [--feed-reply ADDRESS:PORT]]\n";

std::variant<ViewerArguments, std::string> parse_viewer_arguments(
    const std::vector<std::string>& words) {
    ViewerArguments arguments;
    bool have_panel = false;
    for (std::size_t at = 0; at < words.size(); ++at) {
        const std::string& word = words[at];
        const auto value = [&]() -> std::optional<std::string> {
            if (at + 1 >= words.size()) return std::nullopt;
            return words[++at];
        };
        std::optional<std::filesystem::path>* path = word == "--modules"    ? &arguments.modules
                                                     : word == "--state"    ? &arguments.state
                                                     : word == "--settings" ? &arguments.settings
                                                     : word == "--screenshot-on-exit"
                                                         ? &arguments.screenshot_on_exit
                                                     : word == "--event-log" ? &arguments.event_log
                                                                             : nullptr;
        if (path != nullptr || word == "--aircraft") {
            const std::optional<std::string> given = value();
            if (!given || given->empty()) return word + " needs a value";
            if (path != nullptr)
                *path = *given;
            else
                arguments.aircraft = *given;
        } else if (word == "--feed" || word == "--feed-reply") {
            const std::optional<std::string> given = value();
            if (!given || given->empty()) return word + " needs a value";
            try {
                (word == "--feed" ? arguments.feed : arguments.feed_reply) =
                    feed::parse_endpoint(*given);
            } catch (const std::invalid_argument& error) {
                return word + ": " + error.what();
            }
        } else if (word == "--night") {
            arguments.night = true;
        } else if (word == "--pause") {
            arguments.pause = true;
        } else if (word == "--no-settings") {
            arguments.no_settings = true;
        } else if (word == "--list-hotspots") {
            arguments.list_hotspots = true;
        } else if (word.starts_with("-")) {
            return "unknown option " + word;
        } else if (have_panel) {
            return "one panel configuration only, got " + arguments.panel.string() + " and " + word;
        } else {
            arguments.panel = word;
            have_panel = true;
        }
    }
    if (!have_panel) return std::string("no panel configuration given");
    if (arguments.feed_reply && !arguments.feed) return std::string("--feed-reply needs --feed");
    if (arguments.settings && arguments.no_settings)
        return std::string("--settings and --no-settings exclude each other");
    return arguments;
}

}  // namespace view
