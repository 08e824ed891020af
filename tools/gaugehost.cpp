// gaugehost: loads gauge modules without the simulator.
//
//   gaugehost inspect MODULE_FILE
//   gaugehost run [--modules DIR] [--verbose] SCENARIO_FILE...
//   gaugehost check [--modules DIR] PANEL_CFG...
//   gaugehost feed ... | gaugehost replay RECORDING ...            (live feed)
//   gaugehost render PANEL_CFG|Module!Gauge --out FILE.png ...   (native build)
//
// The module folder defaults to ../gauges beside the program, where the build
// puts the modules.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "feed_command.h"
#include "host.h"
#include "module_description.h"
#include "panel_check.h"
#include "program_folder.h"
#include "scenario.h"
#include "services_table.h"
#ifdef GAUGEHOST_RENDER
#include "render_command.h"
#include "scenario_render.h"
#endif

namespace {

// Returns 2, so each command can return usage() directly as the exit status. The render lines are
// printed only in a build with GAUGEHOST_RENDER.
int usage() {
    std::cerr << "usage: gaugehost inspect MODULE_FILE\n"
                 "       gaugehost run [--modules DIR] [--verbose] SCENARIO_FILE...\n"
                 "       gaugehost check [--modules DIR] PANEL_CFG...\n"
              << tools::kFeedUsage;
#ifdef GAUGEHOST_RENDER
    std::cerr << tools::kRenderUsage;
#endif
    return 2;
}

int inspect(const std::vector<std::string>& arguments) {
    if (arguments.size() != 1) return usage();
    return host::inspect_module_file(arguments[0], std::cout) ? 0 : 1;
}

// The module folder starts at ../gauges beside the program, and --modules replaces it with the
// next argument. Any other word is a scenario file.
int run(const std::vector<std::string>& arguments) {
    host::ScenarioOptions options{tools::program_folder() / ".." / "gauges"};
    std::vector<std::string> files;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        if (arguments[at] == "--modules") {
            // A --modules with nothing after it is a usage error, not an empty folder.
            if (at + 1 >= arguments.size()) return usage();
            options.module_folder = arguments[++at];
        } else if (arguments[at] == "--verbose") {
            options.verbose = true;
        } else {
            files.push_back(arguments[at]);
        }
    }
    if (files.empty()) return usage();
#ifdef GAUGEHOST_RENDER
    // Scenarios can use the render command only when the build includes rendering.
    render::add_render_command(options);
#endif
    int failures = 0;
    // Each file adds its own failure count, and the exit status is 1 when the sum is above zero.
    for (const std::string& file : files)
        failures += host::run_scenario_file(file, options, std::cout);
    if (failures > 0) std::cout << failures << " failure(s)\n";
    return failures > 0 ? 1 : 0;
}

// Every panel configuration against the modules: prints each fault, or a line
// saying how much was found whole; exits 1 when any configuration has a fault.
int check(const std::vector<std::string>& arguments) {
    std::filesystem::path modules = tools::program_folder() / ".." / "gauges";
    std::vector<std::string> files;
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        if (arguments[at] == "--modules") {
            if (at + 1 >= arguments.size()) return usage();
            modules = arguments[++at];
        } else {
            files.push_back(arguments[at]);
        }
    }
    if (files.empty()) return usage();
    bool whole = true;
    for (const std::string& file : files) {
        // read_panel_config may throw, and main catches it, so one unreadable file stops the
        // checking of the files after it.
        const host::PanelCheck result = host::check_panel(panel::read_panel_config(file), modules);
        for (const std::string& problem : result.problems) std::cout << problem << "\n";
        if (result.problems.empty())
            std::cout << file << ": " << result.windows << " windows, " << result.gauges
                      << " gauges, every one found\n";
        // Every file is still checked after a fault, so all problems are printed in one run.
        whole = whole && result.problems.empty();
    }
    return whole ? 0 : 1;
}

}  // namespace

// argv[1] names the command, and the words after it go to that command. An exception becomes a
// message and exit status 1, and an unknown command falls through to usage, exit status 2.
int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    try {
        if (command == "inspect") return inspect(arguments);
        if (command == "run") return run(arguments);
        if (command == "check") return check(arguments);
        if (command == "feed")
            return tools::feed_command(arguments, tools::program_folder() / ".." / "gauges");
        // Unlike feed, replay is given no default module folder.
        if (command == "replay") return tools::replay_command(arguments);
#ifdef GAUGEHOST_RENDER
        if (command == "render")
            return tools::render_command(arguments, tools::program_folder() / ".." / "gauges");
#endif
    } catch (const std::exception& error) {
        std::cerr << "gaugehost: " << error.what() << "\n";
        return 1;
    }
    return usage();
}
