// The scenario command "render":
//   render PANEL_CFG|Module!Gauge --out FILE.png [--window NUMBER|TITLE]
//          [--width PIXELS] [--selection ID] [--fail KEY]... [--state FILE]
// It draws the scenario's own placements (a panel's gauges are placed the
// first time). Files read are found beside the scenario file; the picture is
// written relative to the current folder. One renderer serves the whole run,
// so needles keep their angles between pictures; failures do not: each
// picture has only the failures its own line and state file give.
#pragma once

#include "scenario.h"

namespace render {

void add_render_command(host::ScenarioOptions& options);

}  // namespace render
