// gaugehost serve: the panel in any browser, live, operated by mouse and touch.
//
//   gaugehost serve [PANEL_CFG] [--aircraft PRESET | --feed ADDRESS:PORT
//                   [--feed-reply ADDRESS:PORT]] [--listen ADDRESS:PORT]
//                   [--token TOKEN] [--state FILE] [--modules DIR] [--event-log FILE]
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "panel_source.h"

namespace CLI {
class App;
}

namespace tools {

struct ServeArguments : view::PanelSource {
    std::optional<feed::Endpoint> listen;
    std::optional<std::string> token;
};

void add_serve_options(CLI::App& command, ServeArguments& arguments);

// Serves until interrupted; exit status 0, or 1 when the panel cannot be
// loaded or the address cannot be listened on.
int serve_command(const ServeArguments& arguments,
                  const std::filesystem::path& default_module_folder);

}  // namespace tools
