// The VOR indicators and the ADF bearing indicator as drawn: needles whose
// pictures turn about pivots outside them onto their readings, failures that
// zero them, cards that bring the course to the top, the lubber mark over the
// bearing needle.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "needle_table.h"
#include "render_probes.h"

namespace {

using render::Rgba;
using render_test::is_bright;
using render_test::Polar;
using render_test::polar;

bool is_needle_yellow(const Rgba& p) {
    return p.a > 200 && p.r > 200 && p.g > 150 && p.b < 100;
}

class VorAdfPictures : public render_test::ModulePictures {
  protected:
    VorAdfPictures() : ModulePictures("Ostrel1") {}

    const gauge::Element& element(const std::string& gauge, int number) {
        return *place(gauge).element(number).element;
    }
    double angle(const std::string& gauge, int needle, double value) {
        return records::needle_table_of(
                   *gauge::as<gauge::Needle>(place(gauge).element(needle).element))
            .angle(value);
    }
    int bright_around(const render::Image& image, Polar at) {
        return render_test::count_in(image, static_cast<int>(at.x) - 2, static_cast<int>(at.y) - 2,
                                     5, 5, is_bright);
    }
};

// The white needle covers a probe on its reading's line and leaves it dark
// when it shows the opposite reading.
TEST_F(VorAdfPictures, DeviationNeedlesCoverTheirReadingsLine) {
    struct Case {
        const char* gauge;
        int needle;
        std::uint32_t token;
        double value, reading;
        double radius;  // clear of the card's ring, the dots, the flag windows and their labels
    };
    const Case cases[] = {
        {"Vor1", 5, 849, 0.6, 0.6, 120}, {"Vor1", 5, 849, -2, -1, 90},
        {"Vor1", 6, 850, 0.5, 0.5, 120}, {"Vor1", 6, 850, -0.5, -0.5, 110},
        {"Vor2", 4, 50, 100, 100, 80},   {"Vor2", 4, 50, -90, -90, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gauge) + " at " + std::to_string(c.value));
        const Polar at =
            polar(element(c.gauge, c.needle), c.radius, angle(c.gauge, c.needle, c.reading));
        const render::Image shown = draw(c.gauge, c.token, c.value);
        const render::Image other = draw(c.gauge, c.token, -c.value);
        EXPECT_GE(bright_around(shown, at), 10);
        EXPECT_LE(bright_around(other, at), 4);
    }
}

// Failure 20 shows the value 0: the course needle stands at its centre line
// whatever the deviation.
TEST_F(VorAdfPictures, FailureZeroesTheDeviationNeedle) {
    const Polar centre = polar(element("Vor1", 5), 120, angle("Vor1", 5, 0));
    const Polar right = polar(element("Vor1", 5), 120, angle("Vor1", 5, 0.6));
    renderer.set_failure(20, true);
    const render::Image failed = draw("Vor1", 849, 0.6);
    EXPECT_GE(bright_around(failed, centre), 10);
    EXPECT_LE(bright_around(failed, right), 4);
    renderer.set_failure(20, false);
    const render::Image working = draw("Vor1", 849, 0.6);
    EXPECT_GE(bright_around(working, right), 10);
}

// The card turns counterclockwise by its token, about the middle of its
// window: course 15 brings N 15 degrees left of the top, where course 0
// leaves the gap between 33 and N, in the ring near the card's rim.
TEST_F(VorAdfPictures, CardsBringTheirCourseToTheTop) {
    struct Case {
        const char* gauge;
        std::uint32_t token;
        double centre_x, centre_y;  // the card's window position plus half its size
    };
    const Case cases[] = {
        {"Vor1", 854, 16 + 267 / 2.0, 16 + 263 / 2.0},
        {"Vor2", 54, 18 + 265 / 2.0, 16 + 265 / 2.0},
        {"Adf", 22, 15 + 269 / 2.0, 14 + 265 / 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gauge);
        const double a = -15 * std::numbers::pi / 180;
        const Polar gap = {c.centre_x + 85 * std::sin(a), c.centre_y - 85 * std::cos(a)};
        const render::Image at_zero = draw(c.gauge, c.token, 0);
        const render::Image at_fifteen = draw(c.gauge, c.token, 15);
        EXPECT_LE(bright_around(at_zero, gap), 3);
        EXPECT_GE(bright_around(at_fifteen, gap), 5);
    }
}

// The needle's arrowhead points at the station (its tail, narrower, the other
// way); at a bearing of 0 its tip passes under the lubber mark, which stays
// white on top of it.
TEST_F(VorAdfPictures, BearingNeedlePointsAtTheStationUnderTheLubberMark) {
    const gauge::Element& pivot = element("Adf", 3);
    for (const double bearing : {0.0, 90.0, -30.0, 200.0}) {
        SCOPED_TRACE(bearing);
        const render::Image picture = draw("Adf", 39, bearing);
        // 5 pixels beside the axis, 68 out: inside the head, outside the tail.
        const Polar head = polar(pivot, 68.2, bearing + 4.2);
        const Polar tail = polar(pivot, 68.2, bearing + 180 + 4.2);
        EXPECT_TRUE(render_test::any_near(picture, head.x, head.y, 1, is_needle_yellow));
        EXPECT_FALSE(render_test::any_near(picture, tail.x, tail.y, 1, is_needle_yellow));
    }
    const render::Image ahead = draw("Adf", 39, 0);
    EXPECT_TRUE(render_test::any_near(ahead, 152, 72, 1, is_needle_yellow));
    EXPECT_TRUE(is_bright(ahead.pixel(150, 66))) << render_test::describe(ahead.pixel(150, 66));
}

}  // namespace
