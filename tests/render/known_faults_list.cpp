// The reviewed list of the panel's open faults (known_faults.h): each still
// occurs on the panels named; mending one makes its check fail until its line
// goes.
#include "known_faults.h"

namespace panel_checks {

namespace {

constexpr const char* kOnTheRing =
    "the table's point lies on the card's ring, where a fixed mark prints over the card's "
    "numerals";

}  // namespace

const std::vector<KnownFault>& known_faults() {
    static const std::vector<KnownFault> kFaults = {
        // Needle tips off the graduations their tables name.
        {"graduations", "default nav", "Ostrel1!Vor1", "course deviation needle at -1",
         "the table's point lies just outside the card's rim; its partner at 1 lies on the "
         "card's ring (the needle crosses the dotted scale's outer dot at full scale)"},
        {"graduations", "default nav", "Ostrel1!Vor1", "course deviation needle at 0",
         "the table's point lies under the top edge of the TO/FROM window, whose pictures cover "
         "it"},
        {"graduations", "default nav", "Ostrel1!Vor1", "course deviation needle at 1",
         "the table's point lies on the card's ring, where a fixed mark prints over the card's "
         "numerals; at 2x the tip lies 1.07 px off, as both needles draw one bar and turn about "
         "its rows 5 and 6, half a pixel beside each pivot"},
        {"graduations", "default nav", "Ostrel1!Vor1", "glideslope needle at -1", kOnTheRing},
        {"graduations", "default nav", "Ostrel1!Vor1", "glideslope needle at 0",
         "no mark at the table's point beside the glideslope marks; at 2x the tip lies 1.04 px "
         "off, as both needles draw one bar and turn about its rows 5 and 6, half a pixel beside "
         "each pivot"},
        {"graduations", "default nav", "Ostrel1!Vor1", "glideslope needle at 1", kOnTheRing},
    };
    return kFaults;
}

}  // namespace panel_checks
