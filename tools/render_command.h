// gaugehost render: pictures of gauges and panel windows from the command line.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// gaugehost render PANEL_CFG|Module!Gauge --out FILE.png [--modules DIR]
//                  [--state FILE] [--window NUMBER|TITLE] [--width PIXELS]
//                  [--selection ID] [--fail KEY]...
// Returns the program's exit status: 1 when the host caught a fault of a
// module on the way (the picture is written all the same), 2 for bad
// arguments. Problems go to standard error.
int render_command(const std::vector<std::string>& arguments,
                   const std::filesystem::path& default_module_folder);

extern const char* const kRenderUsage;

}  // namespace tools
