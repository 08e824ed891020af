/*
 * Declares the words of a picture request on a CLI11 app and parses a word list into a
 * RenderCommand. The scenario command and the program's render command both use these same option
 * definitions.
 */
#include "render_words.h"

#include <CLI/CLI.hpp>
#include <algorithm>

namespace render {

void add_render_options(CLI::App& app, RenderCommand& command) {
    // The options write through references into `command`, so it must outlive any parse of `app`.
    RenderRequest& request = command.request;
    app.add_option("SUBJECT", request.subject, "panel configuration, or one gauge as Module!Gauge")
        ->required();
    app.add_option("--out", command.out, "the PNG file to write")->required();
    app.add_option("--modules", request.modules, "folder of the module files");
    // Option functions set the optional fields only when the option is given, so an absent option
    // leaves them nullopt.
    app.add_option_function<std::string>(
        "--state", [&request](const std::string& file) { request.state = file; },
        "state file applied before drawing");
    app.add_option_function<std::string>(
        "--window", [&request](const std::string& window) { request.window = window; },
        "one window, by number or title");
    app.add_option_function<int>(
           "--width", [&request](const int& width) { request.width = width; },
           "a gauge scaled to this width in pixels")
        ->check(CLI::Range(1, 16384));
    app.add_option_function<std::int32_t>(
        "--selection", [&request](const std::int32_t& id) { request.selection = id; },
        "keyboard selection whose characters highlight");
    app.add_option("--fail", request.failures, "failure key active while drawing (repeatable)")
        ->check(CLI::Range(1u, 0x7FFFFFFFu));
    app.add_flag("--night", request.night, "night lighting");
    app.add_flag("--panel-lights", request.panel_lights, "with the panel lights on");
}

std::optional<RenderCommand> parse_render_words(const std::vector<std::string>& words,
                                                std::string& problem) {
    RenderCommand command;
    CLI::App app{"render"};
    // With no name given, CLI11 declares no help flag, so a help word is rejected like any other
    // unknown option.
    app.set_help_flag();
    add_render_options(app, command);
    // CLI11 takes the words last first.
    std::vector<std::string> reversed(words.rbegin(), words.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // The parser's message goes back to the caller in place of an exception, and the
        // half-filled command is dropped.
        problem = error.what();
        return std::nullopt;
    }
    return command;
}

std::optional<RenderCommand> parse_render_words(const std::vector<std::string>& words) {
    std::string problem;
    return parse_render_words(words, problem);
}

}  // namespace render
