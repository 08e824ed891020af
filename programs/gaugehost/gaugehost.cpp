// gaugehost: loads gauge modules without the simulator.
//
//   gaugehost inspect MODULE_FILE
//   gaugehost run [--modules DIR] [--verbose] SCENARIO_FILE...
//   gaugehost check [--modules DIR] PANEL_CFG...
//   gaugehost feed ... | gaugehost replay RECORDING ...            (live feed)
//   gaugehost render PANEL_CFG|Module!Gauge --out FILE.png ...   (native build)
//   gaugehost serve [PANEL_CFG] [--listen ADDRESS:PORT] ...        (native build)
//
// The module folder defaults to ../gauges beside the program, where the build
// puts the modules, or to ../lib/ostrel-panel/gauges beside it when installed;
// serve's panel to the complete panel in ../share/ostrel-panel
// (program_folder.h). Exit status: 0 done, 1 a fault found (a failed
// expectation, a panel fault, a module fault while drawing), 2 a bad command
// line.
#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "feed_command.h"
#include "module_description.h"
#include "panel_placement.h"
#include "program_folder.h"
#include "scenario.h"
#ifdef GAUGEHOST_RENDER
#include "render_command.h"
#include "render_words.h"
#include "scenario_render.h"
#endif
#ifdef GAUGEHOST_SERVE
#include "serve_command.h"
#endif

namespace {

int inspect(const std::filesystem::path& file) {
    return host::inspect_module_file(file, std::cout) ? 0 : 1;
}

int run(host::ScenarioOptions options, const std::vector<std::filesystem::path>& files) {
#ifdef GAUGEHOST_RENDER
    render::add_render_command(options);
#endif
    int failures = 0;
    for (const std::filesystem::path& file : files)
        failures += host::run_scenario_file(file, options, std::cout);
    if (failures > 0) std::cout << failures << " failure(s)\n";
    return failures > 0 ? 1 : 0;
}

// Every panel configuration against the modules: prints each fault, or a line
// saying how much was found whole; exits 1 when any configuration has a fault.
int check(const std::filesystem::path& modules, const std::vector<std::filesystem::path>& files) {
    bool whole = true;
    for (const std::filesystem::path& file : files) {
        const host::PanelCheck result = host::check_panel(panel::read_panel_config(file), modules);
        for (const std::string& problem : result.problems) std::cout << problem << "\n";
        if (result.problems.empty())
            std::cout << file.string() << ": " << result.windows << " windows, " << result.gauges
                      << " gauges, every one found\n";
        whole = whole && result.problems.empty();
    }
    return whole ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path default_modules = programs::module_folder();
    CLI::App app{
        "gaugehost: loads the panel's gauge modules without the simulator, to look inside "
        "them, operate them from scenarios, check panel configurations, draw pictures and "
        "take a live feed from FlightGear."};
    app.name("gaugehost");
    programs::add_version_flag(app, "gaugehost");
    app.require_subcommand(0, 1);
    app.footer(
        "Modules are read from ../gauges beside the program in a build, or from "
        "../lib/ostrel-panel/gauges beside it when installed, unless --modules says otherwise.\n"
        "Exit status: 0 done, 1 a fault found, 2 a bad command line.");

    std::filesystem::path module_file;
    CLI::App* inspect_command =
        app.add_subcommand("inspect", "list a module's gauges, element trees and mouse areas");
    inspect_command->add_option("MODULE_FILE", module_file, "a module file (.so or .gau)")
        ->required();

    host::ScenarioOptions scenario{default_modules};
    std::vector<std::filesystem::path> scenario_files;
    CLI::App* run_command =
        app.add_subcommand("run", "play scenario files against the modules; exit 1 on a failure");
    run_command->add_option("--modules", scenario.module_folder, "folder of the module files");
    run_command->add_flag("--verbose", scenario.verbose, "echo each command before running it");
    run_command->add_option("SCENARIO_FILE", scenario_files, "scenario files")->required();

    std::filesystem::path check_modules = default_modules;
    std::vector<std::filesystem::path> panel_files;
    CLI::App* check_command = app.add_subcommand(
        "check", "check panel configurations against the modules; exit 1 on a fault");
    check_command->add_option("--modules", check_modules, "folder of the module files");
    check_command->add_option("PANEL_CFG", panel_files, "panel configurations")->required();

    // feed and replay read their own words (feed_command.h).
    CLI::App* feed_command =
        app.add_subcommand("feed", "take FlightGear's live feed (gaugehost feed --help)");
    feed_command->prefix_command();
    feed_command->set_help_flag();
    CLI::App* replay_command =
        app.add_subcommand("replay",
                           "send a recorded flight the way FlightGear sends it "
                           "(gaugehost replay --help)");
    replay_command->prefix_command();
    replay_command->set_help_flag();

#ifdef GAUGEHOST_RENDER
    render::RenderCommand picture;
    CLI::App* render_subcommand =
        app.add_subcommand("render", "draw a gauge or a panel's windows into a PNG file");
    render::add_render_options(*render_subcommand, picture);
#endif
#ifdef GAUGEHOST_SERVE
    tools::ServeArguments serve;
    serve.panel = programs::default_panel();
    CLI::App* serve_subcommand = app.add_subcommand(
        "serve", "show the panel live in browsers, to operate by mouse and touch");
    tools::add_serve_options(*serve_subcommand, serve);
#endif

    if (const auto status = programs::parse_command_line(app, argc, argv)) return *status;
    try {
        if (*inspect_command) return inspect(module_file);
        if (*run_command) return run(scenario, scenario_files);
        if (*check_command) return check(check_modules, panel_files);
        if (*feed_command) return tools::feed_command(feed_command->remaining(), default_modules);
        if (*replay_command) return tools::replay_command(replay_command->remaining());
#ifdef GAUGEHOST_RENDER
        if (*render_subcommand) return tools::render_command(picture, default_modules);
#endif
#ifdef GAUGEHOST_SERVE
        if (*serve_subcommand) return tools::serve_command(serve, default_modules);
#endif
        std::cerr << app.help();
    } catch (const std::exception& error) {
        std::cerr << "gaugehost: " << error.what() << "\n";
        return 1;
    }
    return 2;
}
