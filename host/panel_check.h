// Checks a panel configuration against the modules it names, as the simulator
// would meet them: every line readable, every module loadable from the module
// folder, every gauge present in its module and placeable, every window's
// background file present.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "panel_config.h"

namespace host {

struct PanelCheck {
    int windows = 0;
    int gauges = 0;
    // "FILE:LINE: ..." for each fault found; empty when the panel is whole.
    std::vector<std::string> problems;
};

PanelCheck check_panel(const panel::PanelConfig& config,
                       const std::filesystem::path& module_folder);

}  // namespace host
