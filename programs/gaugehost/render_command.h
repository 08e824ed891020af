// gaugehost render: pictures of gauges and panel windows from the command line.
#pragma once

#include <filesystem>

#include "render_words.h"

namespace tools {

// gaugehost render PANEL_CFG|Module!Gauge --out FILE.png [--modules DIR]
//                  [--state FILE] [--window NUMBER|TITLE] [--width PIXELS]
//                  [--selection ID] [--fail KEY]... [--night [--panel-lights]]
// Returns the program's exit status: 1 when the host caught a fault of a
// module on the way (the picture is written all the same). Problems go to
// standard error.
int render_command(render::RenderCommand command,
                   const std::filesystem::path& default_module_folder);

}  // namespace tools
