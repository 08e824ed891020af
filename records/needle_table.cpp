/*
 * Turns a needle's table of dial points into unwrapped angles about the pivot and maps readings
 * onto them. The constructor measures each point's clockwise angle from twelve o'clock. It then
 * adds the clockwise step to that point onto the previous unwrapped angle, so the angles grow
 * along the list. angle() interpolates within the segment holding a value, or extends an end
 * segment past the table. step_toward caps how far the needle turns per update.
 */
#include "needle_table.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace records {

double clockwise_from_twelve(double dx, double dy) {
    // Screen y grows downward: twelve o'clock is -y, three o'clock is +x.
    double degrees = std::atan2(dx, -dy) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180; adding 360 folds the negatives into the upper half, and a tiny
    // negative can round to exactly 360, which the next line folds back to 0.
    if (degrees < 0) degrees += 360.0;
    return degrees >= 360.0 ? 0.0 : degrees;
}

NeedleTable::NeedleTable(std::span<const gauge::NonlinearityEntry> entries, int pivot_x,
                         int pivot_y) {
    if (entries.empty()) throw std::invalid_argument("a needle table needs at least one entry");
    for (std::size_t at = 0; at < entries.size(); ++at) {
        const auto& entry = entries[at];
        const double raw = clockwise_from_twelve(static_cast<double>(entry.x) - pivot_x,
                                                 static_cast<double>(entry.y) - pivot_y);
        values_.push_back(entry.value);
        if (at == 0) {
            angles_.push_back(raw);
            continue;
        }
        const auto& previous = entries[at - 1];
        const bool one_pixel_apart = std::abs(static_cast<double>(entry.x) - previous.x) <= 1 &&
                                     std::abs(static_cast<double>(entry.y) - previous.y) <= 1;
        // Clockwise step in [0, 360) from the previous angle taken modulo 360; the 720 keeps
        // fmod's argument positive. Example: previous 350, raw 10 gives (10 - 350 + 720) mod 360 =
        // 20, so the angle becomes 370.
        double step = std::fmod(raw - std::fmod(angles_.back(), 360.0) + 720.0, 360.0);
        // A point at or a pixel past the one before says "a full turn later";
        // the needle still points at the entry itself.
        if (one_pixel_apart && step < 180.0) step += 360.0;
        angles_.push_back(angles_.back() + step);
    }
}

NeedleTable needle_table_of(const gauge::Needle& needle) {
    if (needle.table == nullptr) throw std::invalid_argument("the needle has no table");
    return NeedleTable({needle.table, needle.table_entries}, needle.common.x, needle.common.y);
}

double NeedleTable::angle(double value) const {
    const std::size_t count = values_.size();
    if (count == 1 || std::isnan(value)) return angles_.front();
    const bool rising = values_.back() >= values_.front();
    if (std::isinf(value)) {
        const bool toward_last = (value > 0) == rising;
        return toward_last ? angles_.back() : angles_.front();
    }
    // The segment holding the value, or the end segment it lies beyond.
    std::size_t segment = 0;
    bool found = false;
    for (std::size_t at = 0; at + 1 < count && !found; ++at) {
        const double low = std::min(values_[at], values_[at + 1]);
        const double high = std::max(values_[at], values_[at + 1]);
        // low < high skips flat segments, which give no fraction; the first segment holding the
        // value wins.
        if (value >= low && value <= high && low < high) {
            segment = at;
            found = true;
        }
    }
    if (!found) {
        const bool before_first = rising ? value < values_.front() : value > values_.front();
        // Example: values 0, 20, 40, 60 and a reading of 70 find no segment, use the 40 to 60
        // segment and get fraction 1.5, past the last entry.
        segment = before_first ? 0 : count - 2;
    }
    const double v0 = values_[segment];
    const double v1 = values_[segment + 1];
    if (v0 == v1) return angles_[segment];
    const double fraction = (value - v0) / (v1 - v0);
    const double result = angles_[segment] + fraction * (angles_[segment + 1] - angles_[segment]);
    // Far beyond the table the turn only matters modulo a full turn.
    return std::isfinite(result) ? result : angles_[segment];
}

double step_toward(double current, double target, double max_step) {
    // Example: current 10, target 30, max_step 6 gives 16.
    if (!std::isfinite(current) || max_step <= 0) return target;
    if (target > current + max_step) return current + max_step;
    if (target < current - max_step) return current - max_step;
    return target;
}

}  // namespace records
