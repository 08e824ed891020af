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

namespace render {

struct RenderCommand {
    RenderRequest request;
    std::filesystem::path out;  // where the PNG goes
};

// nullopt when the words do not make a request: no subject or --out, an
// unknown option, an option without its value, a width or failure key that
// is not a positive number.
std::optional<RenderCommand> parse_render_words(const std::vector<std::string>& words);

}  // namespace render
