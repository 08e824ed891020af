// The trim wheel of Ostrel3 (TrimMove) end to end: the module loaded through the
// host, the trim position changed between updates as the simulator changes it,
// and the frame the wheel shows after each update.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host.h"
#include "ids.h"
#include "module_fixture.h"

namespace {

using host::Point;
using ids::token::kTrimPosition;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

enum TrimElement { kBackground = 1, kWheel };

class ComboTrimWheel : public test::ModuleFixture {
  protected:
    ComboTrimWheel() { load_fresh(); }

    // The module as at load: frame 0, no reading taken yet.
    void load_fresh() {
        if (host.module("Ostrel3") != nullptr) host.unload_module("Ostrel3");
        load("Ostrel3");
        wheel = &place("Ostrel3", "TrimMove", "wheel");
    }
    // Sets the trim position, updates the gauge and returns the frame shown.
    int frame_at(double trim) {
        set(kTrimPosition, trim);
        const host::ElementState& state = updated(*wheel, kWheel);
        EXPECT_EQ(state.values[0], state.image);
        return state.image;
    }
    std::vector<int> frames_at(const std::vector<double>& trims) {
        std::vector<int> frames;
        for (double trim : trims) frames.push_back(frame_at(trim));
        return frames;
    }

    host::Placement* wheel = nullptr;
};

TEST_F(ComboTrimWheel, BlackStripCarriesAFiveImageWheel) {
    ASSERT_EQ(wheel->elements().size(), 2u);
    const gauge::Element& background = *wheel->element(kBackground).element;
    EXPECT_EQ(background.kind, gauge::kStaticImage);
    EXPECT_EQ(background.bitmap, 0x140u);
    EXPECT_EQ(background.image_flags, gauge::kImageTransparent);
    const gauge::Icon& icon = *gauge::as<gauge::Icon>(wheel->element(kWheel).element);
    EXPECT_EQ(wheel->element(kWheel).depth, 1);
    EXPECT_EQ(icon.common.kind, gauge::kIcon);
    EXPECT_EQ(icon.common.bitmap, 0x142u);
    EXPECT_EQ(icon.common.x, 0);
    EXPECT_EQ(icon.common.y, 0);
    EXPECT_EQ(icon.common.image_flags, gauge::kImageTransparent);
    EXPECT_EQ(icon.icon_count, 5u);
    EXPECT_EQ(icon.variable.token, 0u);
    EXPECT_EQ(icon.switch_type, 0u);
    EXPECT_EQ(icon.scroll_x, 0);
    EXPECT_EQ(icon.scroll_y, 0);
    const bool has_callback = icon.callback != nullptr;
    EXPECT_TRUE(has_callback);
    for (const gauge::Element* e : {&background, &icon.common}) {
        const bool has_failures = e->failures != nullptr;
        EXPECT_FALSE(has_failures);
    }
}

// Only a tooltip, the trim indicator's, over the whole strip; no click.
TEST_F(ComboTrimWheel, TakesNoClickAndShowsTheTrimTooltip) {
    ASSERT_EQ(wheel->mouse().areas().size(), 1u);
    EXPECT_TRUE(wheel->mouse().areas()[0].parent);
    for (const Point point : {Point{0, 0}, Point{9, 92}, Point{5, 46}}) {
        EXPECT_EQ(wheel->mouse().help_at(point), ids::help::kTrimIndicator);
        EXPECT_FALSE(host.click(*wheel, point));
    }
    EXPECT_TRUE(log.key_events().empty());
}

// Each sequence from the state at load. The reading is the trim in 2000ths,
// truncated, its low 8 bits signed; a falling reading steps the frames up, a
// rising one down, by one whatever the size of the change.
TEST_F(ComboTrimWheel, FramesStepOncePerChangedReadingByItsDirection) {
    struct Sequence {
        const char* what;
        std::vector<double> trims;
        std::vector<int> frames;
    };
    const Sequence sequences[] = {
        {"the first update only takes the reading", {0.05}, {0}},
        {"first update anywhere", {-123.4}, {0}},
        {"a constant trim never moves", {0.02, 0.02, 0.02, 0.02}, {0, 0, 0, 0}},
        {"rising readings 0, 1, 2, 3 step down", {0.0, 0.0006, 0.0011, 0.0016}, {0, 4, 3, 2}},
        {"falling readings 0, -1, -2 step up", {0.0, -0.0006, -0.0011}, {0, 1, 2}},
        {"less than a 2000th does not move", {0.0, 0.0004, 0.0}, {0, 0, 0}},
        {"a big change is one step", {0.0, 0.4}, {0, 4}},
        {"rising past 127 wraps and steps up", {0.0634, 0.0641}, {0, 1}},
        {"falling past -128 wraps and steps down", {0.0641, 0.0634}, {0, 4}},
        {"up all the way round",
         {0, -0.001, -0.002, -0.003, -0.004, -0.005, -0.006},
         {0, 1, 2, 3, 4, 0, 1}},
        {"down all the way round",
         {0, 0.001, 0.002, 0.003, 0.004, 0.005, 0.006},
         {0, 4, 3, 2, 1, 0, 4}},
        {"readings repeat every 0.128", {0.0101, 0.1381, 0.2661}, {0, 0, 0}},
        {"back and forth", {0, 0.001, 0, 0.001, 0}, {0, 4, 0, 4, 0}},
        {"the frame stays between steps", {0, -0.001, -0.001, -0.002, -0.002}, {0, 1, 1, 2, 2}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.what);
        load_fresh();
        EXPECT_EQ(frames_at(s.trims), s.frames);
    }
}

// NaN reads 0; infinities and values beyond 32 bits first take the nearest
// 32-bit whole number (2147483647, low byte -1; -2147483648, low byte 0).
TEST_F(ComboTrimWheel, ReadingsOfAnyHostValueAreDefined) {
    struct Sequence {
        const char* what;
        std::vector<double> trims;
        std::vector<int> frames;
    };
    const Sequence sequences[] = {
        {"NaN reads 0", {0.001, kNaN, kNaN, 0.0}, {0, 1, 1, 1}},
        {"infinity reads -1", {0.0, kInf, -0.0005, kInf}, {0, 1, 1, 1}},
        {"minus infinity reads 0", {0.001, -kInf, 0.0}, {0, 1, 1}},
        {"beyond 32 bits", {0.0, 1e300, -1e300, 4294967296.0}, {0, 1, 0, 1}},
    };
    for (const Sequence& s : sequences) {
        SCOPED_TRACE(s.what);
        load_fresh();
        EXPECT_EQ(frames_at(s.trims), s.frames);
    }
    load_fresh();
    for (std::uint64_t bits : {0x7FF0000000000001ull, 0xFFF8000000000000ull}) {
        host.variables().set_bits(kTrimPosition, bits);
        host.update(*wheel);
        EXPECT_EQ(wheel->element(kWheel).image, 0) << std::hex << bits;
    }
}

// The trim belongs to no element: each update looks it up once itself.
TEST_F(ComboTrimWheel, EachUpdateLooksTheTrimUpOnce) {
    EXPECT_EQ(host.lookups(kTrimPosition), 0u);
    for (std::uint64_t update = 1; update <= 4; ++update) {
        frame_at(0.001 * static_cast<double>(update));
        EXPECT_EQ(host.lookups(kTrimPosition), update);
    }
}

// The frame is the module's: a second placement steps the same wheel.
TEST_F(ComboTrimWheel, PlacementsShareOneWheel) {
    host::Placement& second = host.place("Ostrel3", "TrimMove", "second");
    EXPECT_EQ(frame_at(0), 0);
    host.variables().set_number(kTrimPosition, -0.001);
    host.update(second);
    EXPECT_EQ(second.element(kWheel).image, 1);
    EXPECT_EQ(frame_at(-0.001), 1);
    EXPECT_EQ(frame_at(-0.002), 2);
}

}  // namespace
