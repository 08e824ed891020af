/*
 * Moves the model's time of day into the clock's hour, minute and second tokens and back, each
 * token a whole number within its span.
 */
#include "clock.h"

#include <cmath>

#include "ids.h"
#include "units.h"

namespace aircraft {
namespace {

using namespace ids::token;

// Floors, then wraps into [0, span): -1 within 60 gives 59, and NaN or an infinity gives 0.
double whole_within(double value, double span) {
    if (!std::isfinite(value)) return 0;
    const double wrapped = std::fmod(std::floor(value), span);
    return wrapped < 0 ? wrapped + span : wrapped;
}

}  // namespace

void write_clock(double time_of_day, host::HostVariables& v) {
    // 3725.9 s gives hour 1, minute 2, second 5; the fraction is dropped here and kept by
    // read_clock.
    const double seconds = whole_within(time_of_day, kSecondsPerDay);
    v.set_number(kClockHour, std::floor(seconds / 3600));
    v.set_number(kClockMinute, std::fmod(std::floor(seconds / 60), 60));
    v.set_number(kClockSecond, std::fmod(seconds, 60));
}

double read_clock(double time_of_day, const host::HostVariables& v) {
    const double fraction = time_of_day - std::floor(time_of_day);
    // Each token is wrapped on its own, so an hour token of 25 reads as 1.
    return whole_within(v.number(kClockHour), 24) * 3600 +
           whole_within(v.number(kClockMinute), 60) * 60 +
           whole_within(v.number(kClockSecond), 60) + fraction;
}

}  // namespace aircraft
