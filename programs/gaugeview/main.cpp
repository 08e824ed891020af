// gaugeview: the panel of a panel configuration on the screen, flown with the
// mouse and the keyboard. Keys and options: docs/viewer.md.
#include <SDL.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "command_line.h"
#include "event_log_file.h"
#include "hotspots.h"
#include "names.h"
#include "panel_session.h"
#include "program_folder.h"
#include "settings.h"
#include "viewer.h"
#include "viewer_arguments.h"

namespace {

void list_hotspots(view::PanelSession& session) {
    for (const panel::Window& window : session.config().windows) {
        std::cout << "window " << window.number << " (" << window.title << ")\n";
        for (const view::Hotspot& spot : view::hotspots(session, window))
            std::cout << "  " << spot.text() << "\n";
    }
}

int run(const view::ViewerArguments& arguments) {
    std::optional<view::EventLogFile> event_log;
    // The modules beside the program, in a build or installed.
    const view::SessionOptions options =
        view::session_options(arguments, programs::module_folder(), event_log);
    view::PanelSession session(options);
    if (arguments.list_hotspots) {
        list_hotspots(session);
        return 0;
    }

    std::optional<std::filesystem::path> settings_file = arguments.settings;
    if (!settings_file && !arguments.no_settings)
        settings_file = view::settings_path(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    view::ReadSettings read;
    if (settings_file) read = view::read_settings(*settings_file);
    for (const std::string& warning : read.warnings)
        std::cerr << "gaugeview: warning: " << warning << " (using the default)\n";

    // Without a display SDL falls back to drivers that show nothing.
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        std::cerr << "gaugeview: no display ($DISPLAY and $WAYLAND_DISPLAY are unset); "
                     "gaugehost render draws the panel into a picture\n";
        return 1;
    }
    // The panel windows draw into their window surfaces: sent straight to the
    // window system (X11 shared memory), not through an OpenGL texture that
    // is drawn whole at every update (in software, without a graphics card).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "gaugeview: no display: " << SDL_GetError() << "\n";
        return 1;
    }
    int status = 0;
    try {
        viewer::Viewer viewer(session, arguments, read.settings);
        viewer.run();
        if (settings_file) {
            const std::string error = view::write_settings(*settings_file, viewer.settings());
            if (!error.empty()) std::cerr << "gaugeview: " << error << "\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "gaugeview: " << error.what() << "\n";
        status = 1;
    }
    SDL_Quit();
    if (arguments.screenshot_on_exit) {
        session.draw_open_windows().write_png(*arguments.screenshot_on_exit);
        std::cout << "gaugeview: wrote " << arguments.screenshot_on_exit->string() << "\n";
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    view::ViewerArguments arguments;
    arguments.panel = programs::default_panel();
    CLI::App app{
        "gaugeview: the panel of a panel configuration on the screen, flown with the "
        "mouse and the keyboard (keys: docs/viewer.md).",
        "gaugeview"};
    programs::add_version_flag(app, "gaugeview");
    view::add_viewer_options(app, arguments);
    app.footer("Exit status: 0 done, 1 the panel could not be shown, 2 a bad command line.");
    if (const auto status = programs::parse_command_line(app, argc, argv)) return *status;
    try {
        return run(arguments);
    } catch (const std::exception& error) {
        std::cerr << "gaugeview: " << error.what() << "\n";
        return 1;
    }
}
