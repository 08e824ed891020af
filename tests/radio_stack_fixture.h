// The Radios module loaded fresh, so every test starts from the gauges'
// declared state, with one gauge of the stack placed on it and read and
// clicked through that placement.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "module_fixture.h"

namespace test {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

class RadioStack : public ModuleFixture {
  protected:
    explicit RadioStack(const char* gauge) : ModuleFixture("Radios"), placed(&place(gauge)) {}

    // States as of a fresh update.
    const host::ElementState& element(int number) { return updated(*placed, number); }
    std::string text(int number) { return element(number).text; }
    std::int32_t image(int number) { return element(number).image; }
    double value(int number, int axis = 0) { return element(number).values[axis]; }

    void click(host::Point point, int times = 1) {
        for (int i = 0; i < times; ++i)
            ASSERT_TRUE(ModuleFixture::click(*placed, point)) << point.x << "," << point.y;
    }

    // Holds the button down for `seconds` of host time.
    void hold(host::Point point, double seconds) {
        ASSERT_TRUE(ModuleFixture::hold(*placed, point, static_cast<std::int64_t>(seconds * 1000)));
    }

    host::Placement* placed = nullptr;
};

// Compares doubles so that NaN equals NaN.
inline bool same_number(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

}  // namespace test
