// The panel clock from the model's time of day: whole hours (0 to 23),
// minutes and seconds in tokens 3, 4 and 5. The time of day runs with the
// model's time (it stops while paused and runs faster with the time scale);
// setting the clock with its knob moves the model's time of day.
#pragma once

#include "variables.h"

namespace aircraft {

inline constexpr double kSecondsPerDay = 24 * 3600;

void write_clock(double time_of_day, host::HostVariables& variables);

// The time of day the clock tokens show, keeping the fraction of a second of
// `time_of_day`; a token that is not a finite number reads 0.
double read_clock(double time_of_day, const host::HostVariables& variables);

}  // namespace aircraft
