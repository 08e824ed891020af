// The words of a picture request, as gaugehost render and the scenario command
// "render" take them:
//   PANEL_CFG|Module!Gauge --out FILE.png [--modules DIR] [--state FILE]
//   [--window NUMBER|TITLE] [--width PIXELS] [--selection ID] [--fail KEY]...
//   [--night] [--panel-lights]
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "panel_render.h"

namespace CLI {
class App;
}

namespace render {

struct RenderCommand {
    RenderRequest request;
    std::filesystem::path out;  // where the PNG goes
};

// Declares the request's words on a command line (CLI11), filling `command`
// when it is parsed.
void add_render_options(CLI::App& app, RenderCommand& command);

// nullopt when the words do not make a request (and `problem` says why): no
// subject or --out, an unknown option, an option without its value, a width or
// failure key that is not a positive number.
std::optional<RenderCommand> parse_render_words(const std::vector<std::string>& words,
                                                std::string& problem);
std::optional<RenderCommand> parse_render_words(const std::vector<std::string>& words);

}  // namespace render
