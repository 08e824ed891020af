// What every program does with its command line (CLI11): --help prints the
// usage and exits 0, --version prints the version and exits 0, and a command
// line it cannot take prints what is wrong and the usage of the (sub)command
// on standard error and exits 2.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace programs {

// The project's version, as every program's --version says it.
extern const char* const kVersion;

// Adds --version to the program's options.
void add_version_flag(CLI::App& app, const char* program_name);

// Parses the command line; an exit status when the program should stop there.
std::optional<int> parse_command_line(CLI::App& app, int argc, const char* const* argv);
// The same for words in their order, without the program's name (a
// subcommand that takes its own words).
std::optional<int> parse_command_line(CLI::App& app, const std::vector<std::string>& words);

}  // namespace programs
