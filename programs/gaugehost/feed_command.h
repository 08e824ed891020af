// gaugehost feed and gaugehost replay: host variables live from FlightGear,
// and recorded flights sent the way FlightGear sends them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tools {

// gaugehost feed --protocol
// gaugehost feed [--listen ADDRESS:PORT] [--for SECONDS]
//                [--stale SECONDS] [--render PANEL_CFG --out FILE.png [RENDER WORDS]]
// Prints the feed's state once a second; with --render (native build), draws
// the panel at the end, marked STALE when the feed has stopped. No gauge is
// operated here, so nothing is sent back: --reply is refused with a note that
// the viewer sends the controls.
int feed_command(const std::vector<std::string>& arguments,
                 const std::filesystem::path& default_module_folder);

// gaugehost replay RECORDING [--to ADDRESS:PORT] [--speed FACTOR]
// Each reads its own words (CLI11): --help prints the usage, and a command
// line it cannot take gives the usage on standard error and exit status 2.
int replay_command(const std::vector<std::string>& arguments);

}  // namespace tools
