// gaugeview: the panel of a panel configuration on the screen, flown with the
// mouse and the keyboard. Keys and options: README.md, "The viewer".
#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "event_log_file.h"
#include "hotspots.h"
#include "names.h"
#include "panel_session.h"
#include "settings.h"
#include "viewer.h"
#include "viewer_arguments.h"

namespace {

// Where the build puts the modules: ../gauges beside the program.
std::filesystem::path default_module_folder() {
    // /proc/self/exe is the program's own path on Linux; when it cannot be read, the folder falls
    // back to "gauges" relative to the current directory.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("gauges") : program.parent_path() / ".." / "gauges";
}

void list_hotspots(view::PanelSession& session) {
    for (const panel::Window& window : session.config().windows) {
        std::cout << "window " << window.number << " (" << window.title << ")\n";
        for (const view::Hotspot& spot : view::hotspots(session, window))
            std::cout << "  " << spot.text() << "\n";
    }
}

int run(const view::ViewerArguments& arguments) {
    view::SessionOptions options;
    options.panel = arguments.panel;
    options.modules = arguments.modules.value_or(default_module_folder());
    options.state = arguments.state;
    options.aircraft = arguments.aircraft;
    options.feed = arguments.feed;
    options.feed_reply = arguments.feed_reply;
    // From the first event on, the state file's among them.
    std::optional<view::EventLogFile> event_log;
    if (arguments.event_log) event_log.emplace(*arguments.event_log);
    // The observer points into event_log, which is declared before the session and so outlives it.
    if (event_log) options.observer = &*event_log;
    view::PanelSession session(options);
    // Listing hotspots returns before settings and SDL are touched, so it works without a display.
    if (arguments.list_hotspots) {
        list_hotspots(session);
        return 0;
    }

    std::optional<std::filesystem::path> settings_file = arguments.settings;
    // An explicit settings file wins; otherwise one is derived from XDG_CONFIG_HOME and HOME
    // unless settings are turned off.
    if (!settings_file && !arguments.no_settings)
        settings_file = view::settings_path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    view::ReadSettings read;
    // Without a settings file, the defaults in ReadSettings stay and no warnings appear.
    if (settings_file) read = view::read_settings(*settings_file);
    for (const std::string& warning : read.warnings)
        std::cerr << "gaugeview: warning: " << warning << " (using the default)\n";

    // Without a display SDL falls back to drivers that show nothing.
    const auto set = [](const char* name) {
        // An empty variable counts as unset.
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        std::cerr << "gaugeview: no display ($DISPLAY and $WAYLAND_DISPLAY are unset); "
                     "gaugehost render draws the panel into a picture\n";
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "gaugeview: no display: " << SDL_GetError() << "\n";
        return 1;
    }
    // SDL_Quit sits after the catch and the Viewer is destroyed inside the try, so SDL shuts down
    // on both the normal and the failing path.
    int status = 0;
    try {
        viewer::Viewer viewer(session, arguments, read.settings);
        viewer.run();
        if (settings_file) {
            // Settings are saved only when run returns normally, and a failed write is reported
            // without changing the exit status.
            const std::string error = view::write_settings(*settings_file, viewer.settings());
            if (!error.empty()) std::cerr << "gaugeview: " << error << "\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "gaugeview: " << error.what() << "\n";
        status = 1;
    }
    SDL_Quit();
    // The screenshot is drawn by the session, not SDL, so it is written after SDL_Quit, and even
    // when the viewer threw.
    if (arguments.screenshot_on_exit) {
        session.draw_open_windows().write_png(*arguments.screenshot_on_exit);
        std::cout << "gaugeview: wrote " << arguments.screenshot_on_exit->string() << "\n";
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // The parser returns either the problem text or the arguments; a problem prints the usage and
    // exits with status 2.
    const auto parsed = view::parse_viewer_arguments({argv + 1, argv + argc});
    if (const auto* problem = std::get_if<std::string>(&parsed)) {
        std::cerr << "gaugeview: " << *problem << "\n" << view::kViewerUsage;
        return 2;
    }
    try {
        return run(std::get<view::ViewerArguments>(parsed));
    } catch (const std::exception& error) {
        std::cerr << "gaugeview: " << error.what() << "\n";
        return 1;
    }
}
