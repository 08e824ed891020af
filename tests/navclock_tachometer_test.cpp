// The tachometer overlay of Ostrel1 (Rpm2) end to end: its face hidden and shown
// by clicks through the hide bit before every drawing, its needle driven by the
// engine speed, its declarations as the instrument has them.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "element_rows.h"
#include "host.h"
#include "ids.h"
#include "module_fixture.h"
#include "needle_table.h"

namespace {

using host::Point;
using ids::token::kEngineSpeed;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Elements in drawing order: a chain from the black background.
enum OverlayElement { kBackground = 1, kDial, kNeedle };

class NavclockTachometer : public test::ModuleFixture {
  protected:
    NavclockTachometer() : ModuleFixture("Ostrel1") { overlay = &place("rpm2"); }

    // Placements of Rpm2 under their own names.
    host::Placement& place(const std::string& alias) {
        return ModuleFixture::place("Ostrel1", "Rpm2", alias);
    }
    gauge::Element& element(int number) { return element_record(*overlay, number); }
    const gauge::Needle& needle() { return *gauge::as<gauge::Needle>(&element(kNeedle)); }
    // Whether the dial and the needle are drawn, after an update.
    bool face_shown(host::Placement& placed) {
        host.update(placed);
        const bool dial = !placed.element(kDial).hidden;
        EXPECT_EQ(dial, !placed.element(kNeedle).hidden) << "dial and needle disagree";
        EXPECT_FALSE(placed.element(kBackground).hidden);
        return dial;
    }
    bool face_shown() { return face_shown(*overlay); }
    // Leaves the face shown, whatever it was.
    void show_face() {
        if (!face_shown()) {
            ASSERT_TRUE(host.click(*overlay, {150, 150}));
        }
        ASSERT_TRUE(face_shown());
    }
    std::vector<std::uint32_t> image_flags() {
        std::vector<std::uint32_t> flags;
        for (const host::ElementState& state : overlay->elements())
            flags.push_back(state.element->image_flags);
        return flags;
    }

    host::Placement* overlay = nullptr;
};

TEST_F(NavclockTachometer, ElementsFormOneChainAsDeclared) {
    const test::ChainElement chain[] = {
        {kBackground, gauge::kStaticImage, 0x180, 0, 0, 0, 0, 0x1},
        {kDial, gauge::kIcon, 0x181, 0, 0, 0, 0, 0x4083},
        {kNeedle, gauge::kNeedle, 0x182, 150, 150, 14, 10, 0x4003},
    };
    test::expect_chain(*overlay, chain);
    // The dial: one image, no variable, no callback, so image 0 whenever drawn.
    const gauge::Icon& dial = *gauge::as<gauge::Icon>(&element(kDial));
    EXPECT_EQ(dial.icon_count, 1u);
    EXPECT_EQ(dial.variable.token, 0u);
    EXPECT_EQ(dial.switch_type, 0u);
    EXPECT_EQ(dial.scroll_x, 0);
    EXPECT_EQ(dial.scroll_y, 0);
    const bool dial_callback = dial.callback != nullptr;
    EXPECT_FALSE(dial_callback);
    show_face();
    EXPECT_EQ(overlay->element(kDial).image, 0);

    EXPECT_EQ(needle().variable.token, kEngineSpeed);
    EXPECT_EQ(needle().max_degrees_per_update, 6u);
    const bool needle_callback = needle().callback != nullptr;
    EXPECT_TRUE(needle_callback);
}

// 0 at about seven o'clock to 3000 at about five, clockwise.
TEST_F(NavclockTachometer, NeedleTableRunsFromZeroTo3000) {
    const std::array<std::array<double, 3>, 7> table = {{
        {114, 260, 0},
        {45, 192, 500},
        {56, 86, 1000},
        {147, 32, 1500},
        {239, 78, 2000},
        {263, 179, 2500},
        {193, 258, 3000},
    }};
    ASSERT_EQ(needle().table_entries, table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(needle().table[i].x, table[i][0]);
        EXPECT_EQ(needle().table[i].y, table[i][1]);
        EXPECT_EQ(needle().table[i].value, table[i][2]);
    }
    // Each module keeps its own table: Ostrel0's tachometer has another.
    load("Ostrel0");
    host::Placement& rpm = host.place("Ostrel0", "Rpm");
    const gauge::Needle& flight_needle = *gauge::as<gauge::Needle>(rpm.element(2).element);
    const bool shared = flight_needle.table == needle().table;
    EXPECT_FALSE(shared);
}

// Engine speed limited to 0 to 3000, NaN read as 0.
TEST_F(NavclockTachometer, NeedleKeepsTheEngineSpeedOnTheScale) {
    struct Case {
        double speed, shown;
    };
    const Case cases[] = {
        {3500, 3000},  {3000, 3000}, {2400, 2400},         {0, 0},
        {-10, 0},      {kNaN, 0},    {kInf, 3000},         {-kInf, 0},
        {1e300, 3000}, {-1e300, 0},  {4294967296.0, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        host.variables().set_number(kEngineSpeed, c.speed);
        host.update(*overlay);
        EXPECT_EQ(overlay->element(kNeedle).values[0], c.shown);
    }
    // 2400 points between the 2000 and 2500 marks.
    const records::NeedleTable table = records::needle_table_of(needle());
    const double at = table.angle(2400);
    EXPECT_GT(at, table.angle(2000));
    EXPECT_LT(at, table.angle(2500));
}

// Hidden from the first drawing on; each click flips the face, which changes at
// the next drawing.
TEST_F(NavclockTachometer, ClicksShowAndHideTheFaceFromTheFirstDrawing) {
    EXPECT_FALSE(face_shown());
    EXPECT_FALSE(face_shown());
    ASSERT_TRUE(host.click(*overlay, {150, 150}));
    EXPECT_EQ(host.last_mouse_result(), 0);
    EXPECT_TRUE(log.key_events().empty());
    EXPECT_TRUE(face_shown());
    EXPECT_TRUE(face_shown());
    ASSERT_TRUE(host.click(*overlay, {150, 150}));
    EXPECT_FALSE(face_shown());
    // Two clicks between drawings cancel out.
    ASSERT_TRUE(host.click(*overlay, {10, 10}));
    ASSERT_TRUE(host.click(*overlay, {290, 290}));
    EXPECT_FALSE(face_shown());
}

// The toggle is the module's: every placement shows what it says.
TEST_F(NavclockTachometer, EveryPlacementFollowsTheOneToggle) {
    host::Placement& second = place("second");
    ASSERT_TRUE(host.click(second, {150, 150}));
    EXPECT_TRUE(face_shown(second));
    EXPECT_TRUE(face_shown(*overlay));
}

// The hide bits are written again before every drawing, so a bit changed in
// between does not last.
TEST_F(NavclockTachometer, TheToggleAloneDecidesWhatIsDrawn) {
    EXPECT_FALSE(face_shown());
    element(kDial).image_flags &= ~gauge::kImageHidden;
    element(kNeedle).image_flags &= ~gauge::kImageHidden;
    EXPECT_FALSE(face_shown());

    show_face();
    element(kDial).image_flags |= gauge::kImageHidden;
    element(kNeedle).image_flags |= gauge::kImageHidden;
    EXPECT_TRUE(face_shown());
    // The root's flags are never touched.
    EXPECT_EQ(element(kBackground).image_flags, gauge::kImageTransparent);
}

TEST_F(NavclockTachometer, OnlyServiceSixTouchesTheHideBits) {
    const std::int32_t others[] = {0, 1, 2, 3, 4, 5, 7, 8, 10, -6, 0x106, INT_MAX, INT_MIN};
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        if (shown) show_face();
        EXPECT_EQ(face_shown(), shown);
        // Turn the bits the other way by hand; only service 6 puts them back.
        for (int number : {kDial, kNeedle}) element(number).image_flags ^= gauge::kImageHidden;
        const std::vector<std::uint32_t> flipped = image_flags();
        for (std::int32_t service : others) {
            host.send_service(*overlay, service, 0xFFFFFFFF);
            EXPECT_EQ(image_flags(), flipped) << service;
        }
        host.send_service(*overlay, gauge::kServiceBeforeDraw);
        for (int number : {kDial, kNeedle})
            EXPECT_EQ((element(number).image_flags & gauge::kImageHidden) == 0, shown) << number;
    }
}

// The area covers (0, 0) to (299, 299) whether the face is shown or not; the
// gauge's last two rows and columns take no click.
TEST_F(NavclockTachometer, ClickAreaCoversThreeHundredPixelsSquare) {
    struct Case {
        Point point;
        bool toggles;
    };
    const Case cases[] = {
        {{0, 0}, true},      {{299, 299}, true},  {{0, 299}, true},    {{299, 0}, true},
        {{300, 150}, false}, {{150, 300}, false}, {{300, 300}, false}, {{301, 301}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        const bool before = face_shown();
        EXPECT_EQ(host.click(*overlay, c.point), c.toggles);
        EXPECT_EQ(face_shown(), c.toggles ? !before : before);
        EXPECT_EQ(overlay->mouse().cursor_at(c.point),
                  c.toggles ? gauge::kCursorHand : gauge::kCursorNone);
        // The tooltip covers the whole gauge.
        EXPECT_EQ(overlay->mouse().help_at(c.point), ids::help::kTachometer);
    }
    for (const host::MouseArea& area : overlay->mouse().areas()) {
        if (area.parent) continue;
        EXPECT_EQ(area.rect->flags, gauge::kMouseLeftClick);
        EXPECT_EQ(area.rect->key_event, 0u);
        EXPECT_EQ(area.rect->help_id, 0u);
    }
}

}  // namespace
