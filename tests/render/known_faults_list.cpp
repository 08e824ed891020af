// The reviewed list of the panel's known faults (known_faults.h): each still
// occurs on the panels named; mending one makes its check fail until its line
// goes.
#include "known_faults.h"

namespace panel_checks {

namespace {

// VOR 1's two deviation needles draw one bar picture (0x101, 7 rows) but turn
// about its rows 5 and 6: centred between them, the bar lies half a pixel
// beside each pivot, which is a pixel at twice the size, and turning the
// picture adds a few hundredths. No bar can lie nearer both.
constexpr const char* kSharedBar =
    "both deviation needles draw one bar and turn about its rows 5 and 6: at 2x the bar lies "
    "just over a pixel off the line to its table point or its graduation";

}  // namespace

const std::vector<KnownFault>& known_faults() {
    static const std::vector<KnownFault> kFaults = {
        // Fixed by the declarations themselves: no artwork can mend them.
        {"graduations", "default nav", "Ostrel1!Vor1", "course deviation needle at 0", kSharedBar},
        {"graduations", "default nav", "Ostrel1!Vor1", "course deviation needle at 1", kSharedBar},
        {"graduations", "default nav", "Ostrel1!Vor1", "glideslope needle at 0", kSharedBar},
    };
    return kFaults;
}

}  // namespace panel_checks
