// The reviewed list of the panel's open faults (known_faults.h): each still
// occurs on the panels named; mending one makes its check fail until its line
// goes.
#include "known_faults.h"

namespace panel_checks {

const std::vector<KnownFault>& known_faults() {
    static const std::vector<KnownFault> kFaults = {
        // Needle tips off the graduations their tables name.
        {"graduations", "default flight systems", "Ostrel0!Altimetro", "hundreds needle at 999",
         "the table's last point (155, 41) lies a pixel left of twelve; the needles point at "
         "twelve, 1 px off at 1x and 2 px at 2x"},
        {"graduations", "default flight systems", "Ostrel0!Altimetro",
         "ten-thousands pointer at 999",
         "the table's last point (155, 41) lies a pixel left of twelve; the pointer points at "
         "twelve"},
        {"graduations", "default flight systems", "Ostrel0!Altimetro", "thousands needle at 999",
         "the table's last point (155, 41) lies a pixel left of twelve; 1.6 px off at 2x"},
        {"graduations", "default flight systems", "Ostrel0!Asi", "airspeed needle at 0",
         "the face has no graduation at 0 kt (the stop)"},
        {"graduations", "default flight systems", "Ostrel0!Asi", "airspeed needle at 140",
         "the face has no graduation at 140 kt"},
        {"graduations", "default flight systems", "Ostrel0!Turn", "aircraft symbol at -900",
         "the face's standard-rate mark does not lie where the table's end point is"},
        {"graduations", "default flight systems", "Ostrel0!Turn", "aircraft symbol at 900",
         "the face's standard-rate mark does not lie where the table's end point is"},
        {"graduations", "default nav", "Ostrel1!Clock", "hour hand at 0",
         "the 12 o'clock mark lies 1.5 px beside the hand at 2x"},
        {"graduations", "default nav", "Ostrel1!Clock", "hour hand at 11",
         "no mark where the table's point for 11 lies"},
        {"graduations", "default nav", "Ostrel1!Clock", "minute hand at 0",
         "the 12 o'clock mark lies 1.1 px beside the hand at 2x"},
        {"graduations", "default nav", "Ostrel1!Clock", "minute hand at 59",
         "no mark where the table's point for 59 lies"},
        {"graduations", "default nav", "Ostrel1!Clock", "second hand at 0",
         "the 12 o'clock mark lies 1.1 px beside the hand at 2x"},
        {"graduations", "default nav", "Ostrel1!Clock", "second hand at 59",
         "no mark where the table's point for 59 lies"},
        {"graduations", "default nav", "Ostrel1!Vor1", "course deviation needle at -1",
         "the dots of the deviation scale do not lie where the table's points are"},
        {"graduations", "default nav", "Ostrel1!Vor1", "course deviation needle at 0",
         "the centre mark lies 2.4 px beside the needle at 2x"},
        {"graduations", "default nav", "Ostrel1!Vor1", "course deviation needle at 1",
         "the dots of the deviation scale do not lie where the table's points are"},
        {"graduations", "default nav", "Ostrel1!Vor1", "glideslope needle at -1",
         "the glideslope scale has no mark at the table's points"},
        {"graduations", "default nav", "Ostrel1!Vor1", "glideslope needle at 0",
         "the glideslope scale has no mark at the table's points"},
        {"graduations", "default nav", "Ostrel1!Vor1", "glideslope needle at 1",
         "the glideslope scale has no mark at the table's points"},
        {"graduations", "default systems", "Ostrel2!TempAir", "air temperature needle at 60",
         "the 60 mark lies 2.6 px beside the needle at 2x"},
    };
    return kFaults;
}

}  // namespace panel_checks
