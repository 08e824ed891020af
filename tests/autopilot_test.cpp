// RadioAP through the host: mode lamps, the four display fields and the
// buttons' events.
#include <vector>

#include "ids.h"
#include "radio_stack_fixture.h"

namespace {

using host::Point;

// Elements are numbered from 2: the six mode lamps take 2 to 7, and the four text fields take 8 to
// 11.
enum Element {
    kApLamp = 2,
    kHdgLamp,
    kNavLamp,
    kAprLamp,
    kRevLamp,
    kAltLamp,
    kHeadingField,
    kLateralField,
    kAltitudeField,
    kVerticalSpeedField
};

using namespace ids::token;
constexpr std::uint32_t kAp = kAutopilot, kNav = kApNavHold, kHeading = kApHeadingHold,
                        kAltHold = kApAltitudeHold, kAltitude = kApAltitude,
                        kApproach = kApApproachHold, kBackCourse = kApBackCourse,
                        kVerticalSpeed = kApVerticalSpeed;

class Autopilot : public test::RadioStack {
  protected:
    Autopilot() : RadioStack("RadioAP") {}
};

// Ties each mode lamp element to its token, the point on its button, the event that button sends
// and the help id shown over it.
struct Lamp {
    int element;
    std::uint32_t token;
    Point button;
    std::uint32_t event;
    std::uint32_t help;
};

constexpr Lamp kLamps[] = {
    {kApLamp, kAp, {37, 100}, ids::event::kApToggle, ids::help::kApButton},
    {kHdgLamp, kHeading, {105, 100}, ids::event::kApHeadingHoldToggle, ids::help::kApHdgButton},
    {kNavLamp, kNav, {180, 100}, ids::event::kApNavHoldToggle, ids::help::kApNavButton},
    {kAprLamp, kApproach, {250, 100}, ids::event::kApApproachHoldToggle, ids::help::kApAprButton},
    {kRevLamp, kBackCourse, {326, 100}, ids::event::kApBackCourseToggle, ids::help::kApRevButton},
    {kAltLamp, kAltHold, {404, 100}, ids::event::kApAltitudeHoldToggle, ids::help::kApAltButton},
};

// Only one mode token is 1 on each pass. The address comparison picks out the lamp that must show
// image 0, and every other lamp must stay -1.
TEST_F(Autopilot, EachLampShowsItsOwnMode) {
    for (const Lamp& lamp : kLamps) EXPECT_EQ(image(lamp.element), -1) << lamp.element;
    for (const Lamp& lit : kLamps) {
        set(lit.token, 1);
        for (const Lamp& lamp : kLamps)
            EXPECT_EQ(image(lamp.element), &lamp == &lit ? 0 : -1)
                << "token " << lit.token << " on, lamp " << lamp.element;
        set(lit.token, 0);
    }
}

// Held for a second, yet one event is expected, so the mode buttons do not repeat. Each also
// carries its own help id and cursor 5.
TEST_F(Autopilot, ButtonsSendTheirEventsOncePerClick) {
    for (const Lamp& lamp : kLamps) {
        SCOPED_TRACE(lamp.element);
        log.clear_key_events();
        hold(lamp.button, 1.0);
        EXPECT_EQ(take_event_ids(), std::vector<std::uint32_t>{lamp.event});
        EXPECT_EQ(placed->mouse().help_at(lamp.button), lamp.help);
        EXPECT_EQ(placed->mouse().cursor_at(lamp.button), 5);
    }
}

// After every button has been clicked once, all six modes are on. The lateral field still reads
// "NAV" because NAV takes precedence over APR and BC. The second loop clicks each button again,
// and every lamp must go dark.
TEST_F(Autopilot, HostTogglesTheClickedMode) {
    for (const Lamp& lamp : kLamps) {
        SCOPED_TRACE(lamp.element);
        click(lamp.button);
        EXPECT_EQ(image(lamp.element), 0);
        EXPECT_EQ(host.variables().number(lamp.token), 1);
    }
    EXPECT_EQ(text(kHeadingField), "HDG");
    EXPECT_EQ(text(kLateralField), "NAV");
    for (const Lamp& lamp : kLamps) {
        click(lamp.button);
        EXPECT_EQ(image(lamp.element), -1) << lamp.element;
    }
}

// Altitude up is at (362,30) and down at (320,30); vertical speed up is at (460,45) and down at
// (460,85). Each click moves the setting by 100, so 2500 plus three clicks shows 02800. The cases
// also show the limits: 50 stepped down shows 00000 rather than -0050, 99900 stepped up stays at
// 99900, and -9900 stepped down stays at -9900.
TEST_F(Autopilot, HostStepsTheSettingsByAHundred) {
    struct Case {
        Point button;
        std::uint32_t token;
        double start;
        int clicks;
        int field;
        const char* shown;
    };
    for (const Case& c :
         {Case{{362, 30}, kAltitude, 2500, 3, kAltitudeField, "ALT 02800"},
          Case{{320, 30}, kAltitude, 2500, 2, kAltitudeField, "ALT 02300"},
          Case{{320, 30}, kAltitude, 50, 1, kAltitudeField, "ALT 00000"},
          Case{{362, 30}, kAltitude, 99900, 1, kAltitudeField, "ALT 99900"},
          Case{{460, 45}, kVerticalSpeed, 0, 5, kVerticalSpeedField, "VS  00500"},
          Case{{460, 85}, kVerticalSpeed, 0, 7, kVerticalSpeedField, "VS  -0700"},
          Case{{460, 85}, kVerticalSpeed, -9900, 1, kVerticalSpeedField, "VS  -9900"}}) {
        set(c.token, c.start);
        click(c.button, c.clicks);
        EXPECT_EQ(text(c.field), c.shown) << c.start << " x" << c.clicks;
    }
}

// Holding for 0.65 s must give exactly four events with the same id, so these setting areas repeat
// while held, unlike the mode buttons. Down areas show cursor 2 and up areas show cursor 1.
TEST_F(Autopilot, SettingButtonsRepeatWhileHeld) {
    struct Case {
        Point point;
        std::uint32_t event;
        std::int32_t cursor;
    };
    for (const Case& c : {Case{{320, 30}, ids::event::kApAltitudeDown, 2},
                          Case{{362, 30}, ids::event::kApAltitudeUp, 1},
                          Case{{460, 45}, ids::event::kApVerticalSpeedUp, 1},
                          Case{{460, 85}, ids::event::kApVerticalSpeedDown, 2}}) {
        log.clear_key_events();
        hold(c.point, 0.65);
        EXPECT_EQ(take_event_ids(), std::vector<std::uint32_t>(4, c.event)) << std::hex << c.event;
        EXPECT_EQ(placed->mouse().cursor_at(c.point), c.cursor);
    }
    EXPECT_EQ(placed->mouse().help_at({330, 40}), 0xAD8Du);
}

// The field is three blanks while heading hold is off and "HDG" at 1. NaN counts as off. value()
// reports the token itself.
TEST_F(Autopilot, HeadingFieldFollowsHeadingMode) {
    EXPECT_EQ(text(kHeadingField), "   ");
    set(kHeading, 1);
    EXPECT_EQ(text(kHeadingField), "HDG");
    EXPECT_EQ(value(kHeadingField), 1);
    set(kHeading, test::kNaN);
    EXPECT_EQ(text(kHeadingField), "   ");
}

// Only the nav, approach and back-course tokens drive the text. The first one that is on wins, in
// that order. A nav value of -1 counts as off and leaves two blanks. NaN in nav and approach still
// lets back course show "BC ".
TEST_F(Autopilot, LateralFieldNamesNavBeforeApproachBeforeBackCourse) {
    struct Case {
        double nav, approach, back_course;
        const char* shown;
    };
    for (const Case& c : {Case{0, 0, 0, "  "}, Case{1, 0, 0, "NAV"}, Case{1, 1, 1, "NAV"},
                          Case{0, 1, 0, "APR"}, Case{0, 1, 1, "APR"}, Case{0, 0, 1, "BC "},
                          Case{-1, 0, 0, "  "}, Case{test::kNaN, test::kNaN, 1, "BC "}}) {
        set(kNav, c.nav);
        set(kApproach, c.approach);
        set(kBackCourse, c.back_course);
        EXPECT_EQ(text(kLateralField), c.shown)
            << c.nav << " " << c.approach << " " << c.back_course;
        // value() carries the raw nav token. same_number is used so that the NaN case still
        // compares equal.
        EXPECT_TRUE(test::same_number(value(kLateralField), c.nav));
    }
}

// One setting goes into both the altitude and the vertical speed tokens, and each field's expected
// text is given.
struct SettingCase {
    const char* label;
    double setting;
    const char* altitude;
    const char* vertical_speed;
};

class AutopilotSetting : public Autopilot, public testing::WithParamInterface<SettingCase> {};

// Each field shows the label and then the integer part, truncated toward zero and zero-padded to
// five characters, for nine characters in all. The digits are held between 99999 and -9999, and
// NaN shows zero. value() still returns the unclipped setting.
TEST_P(AutopilotSetting, IsTruncatedAndKeptWithinNineCharacters) {
    const SettingCase& c = GetParam();
    set(kAltitude, c.setting);
    set(kVerticalSpeed, c.setting);
    EXPECT_EQ(text(kAltitudeField), c.altitude);
    EXPECT_EQ(text(kVerticalSpeedField), c.vertical_speed);
    EXPECT_TRUE(test::same_number(value(kAltitudeField), c.setting));
    EXPECT_TRUE(test::same_number(value(kVerticalSpeedField), c.setting));
}

// Each case's label becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Autopilot, AutopilotSetting,
    testing::Values(SettingCase{"Zero", 0, "ALT 00000", "VS  00000"},
                    SettingCase{"TruncatedNotRounded", 2500.9, "ALT 02500", "VS  02500"},
                    SettingCase{"NegativeInsideTheWidth", -700, "ALT -0700", "VS  -0700"},
                    SettingCase{"NegativeTruncatedTowardZero", -500.9, "ALT -0500", "VS  -0500"},
                    SettingCase{"LargestShown", 99999.9, "ALT 99999", "VS  99999"},
                    SettingCase{"SmallestShown", -9999.9, "ALT -9999", "VS  -9999"},
                    SettingCase{"SixDigitsHeldAtTheLargest", 123456, "ALT 99999", "VS  99999"},
                    SettingCase{"FiveDigitsNegativeHeld", -10000, "ALT -9999", "VS  -9999"},
                    SettingCase{"Huge", 1e300, "ALT 99999", "VS  99999"},
                    SettingCase{"HugeNegative", -1e300, "ALT -9999", "VS  -9999"},
                    SettingCase{"Infinity", test::kInfinity, "ALT 99999", "VS  99999"},
                    SettingCase{"MinusInfinity", -test::kInfinity, "ALT -9999", "VS  -9999"},
                    SettingCase{"NaN", test::kNaN, "ALT 00000", "VS  00000"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
