// Putting the protocol file where FlightGear reads it: the Protocol folder of
// its data folder (FG_ROOT).
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace feed {

inline constexpr std::string_view kDebianFlightGearRoot = "/usr/share/games/flightgear";
inline constexpr std::string_view kProtocolFileName = "ostrel.xml";

struct FoundRoot {
    std::filesystem::path folder;
    std::string how;  // "--fg-root", "FG_ROOT", "fgfs --version" or "Debian's place"
};

// FlightGear's data folder: `given`, else $FG_ROOT, else the FG_ROOT that
// `fgfs --version` prints, else Debian's place; none when no candidate has a
// Protocol folder (`problem` then says what was tried).
std::optional<FoundRoot> find_flightgear_root(const std::optional<std::filesystem::path>& given,
                                              std::string& problem);

// Writes protocol_xml() into FG_ROOT/Protocol/ostrel.xml, through sudo when
// the folder is not writable and sudo is there; says what it did on `out`, or
// why not on `error`. Returns the exit status: 0 done, 1 not done.
int install_protocol(const std::optional<std::filesystem::path>& given, std::ostream& out,
                     std::ostream& error);

}  // namespace feed
