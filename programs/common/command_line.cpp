#include "command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

namespace programs {

const char* const kVersion = GAUGE_VERSION;

void add_version_flag(CLI::App& app, const char* program_name) {
    app.set_version_flag("--version", std::string(program_name) + " " + kVersion);
}

namespace {

// Options are written --like-this everywhere: on Windows too, a word such as
// /path/to/panel.cfg is a path, not an option.
void dashed_options_only(CLI::App& app) {
    app.allow_windows_style_options(false);
    for (CLI::App* subcommand : app.get_subcommands([](CLI::App*) { return true; }))
        dashed_options_only(*subcommand);
}

template <typename Parse>
std::optional<int> parse_with(CLI::App& app, Parse parse) {
    dashed_options_only(app);
    try {
        parse();
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << app.version() << "\n";
        return 0;
    } catch (const CLI::ParseError& error) {
        // Words it did not understand say more than what is missing because of them.
        std::string problem = error.what();
        const std::vector<std::string> extra = app.remaining(true);
        if (!extra.empty()) problem = CLI::ExtrasError(extra).what();
        // help() is that of the subcommand the words went into.
        std::cerr << app.get_name() << ": " << problem << "\n\n" << app.help();
        return 2;
    }
}

}  // namespace

std::optional<int> parse_command_line(CLI::App& app, int argc, const char* const* argv) {
    return parse_with(app, [&] { app.parse(argc, argv); });
}

std::optional<int> parse_command_line(CLI::App& app, const std::vector<std::string>& words) {
    // CLI11 takes the words last first.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    return parse_with(app, [&] { app.parse(reversed); });
}

}  // namespace programs
