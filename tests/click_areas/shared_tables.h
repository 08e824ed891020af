// Tables of gauges that two modules declare alike: the switch strip and the
// carburettor heat knob (Ostrel2 and Ostrel4), the VOR 2 TO/FROM window and the
// tachometer needle (Ostrel1 and Ostrel3).
#pragma once

#include <vector>

#include "probe.h"

namespace click_areas {

// A knob split into a left (down arrow) and a right (up arrow) half of the
// same size that adjoin; each sends its key event.
std::vector<Area> knob_halves(const char* left_name, const char* right_name, Box left,
                              std::uint32_t left_event, std::uint32_t right_event,
                              std::uint32_t flags);

GaugeAreas switch_strip_areas();
GaugeAreas carb_heat_areas();

// The switch strip's master switch (element 2), from the battery (364) and
// alternator (363) tokens.
std::vector<ReadingCase> master_switch_cases();
// The TO/FROM window of a VOR 2 face, whose state is the low 16 bits of the token.
std::vector<ReadingCase> vor2_to_from_cases(std::uint32_t token, int element);
// A tachometer needle limited to 0 to 3000 revolutions per minute.
std::vector<ReadingCase> tachometer_cases(int element);

}  // namespace click_areas
