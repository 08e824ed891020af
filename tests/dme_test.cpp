// RadioDME through the host: distance and speed texts of either receiver, the
// slide switch and the R1/R2 lever.
#include "ids.h"
#include "radio_stack_fixture.h"

namespace {

using host::Point;

// Element numbers as text(), value() and image() take them, counting on from 2, so kSelector is 3,
// kDistanceField 4 and kSpeedField 5.
enum Element { kSwitch = 2, kSelector, kDistanceField, kSpeedField };

// Each test sets both receivers' variables to different values, so a display that follows the
// wrong receiver shows the wrong text.
constexpr std::uint32_t kDistance1 = ids::token::kDme1Distance, kSpeed1 = ids::token::kDme1Speed,
                        kDistance2 = ids::token::kDme2Distance, kSpeed2 = ids::token::kDme2Speed;

// Panel points for clicks: the two ends of the power slide switch, 25 apart on one row, and the
// R1/R2 lever.
constexpr Point kPowerOff{300, 90}, kPowerOn{325, 90}, kLever{390, 60};

// Every test here places the RadioDME gauge through the shared radio-stack fixture.
class Dme : public test::RadioStack {
  protected:
    Dme() : RadioStack("RadioDME") {}
};

// One distance row: the label names the generated test, the distance goes into the selected
// receiver's variable, and the shown text is expected in the distance field.
struct DistanceCase {
    const char* label;
    double distance;
    const char* shown;
};

class DmeDistance : public Dme, public testing::WithParamInterface<DistanceCase> {};

// Receiver 1 is selected at the start, so the first half reads kDistance1 while receiver 2 holds
// 55.5; after the lever the roles swap and receiver 1 holds 7.
TEST_P(DmeDistance, ShowsWholeMilesAndCutTenthsWithinEightCharacters) {
    const DistanceCase& c = GetParam();
    click(kPowerOn);
    set(kDistance1, c.distance);
    set(kDistance2, 55.5);
    EXPECT_EQ(text(kDistanceField), c.shown);
    // The field's value is the stored distance itself, not the cut figure of its text: 12.37 stays
    // 12.37 while the text reads 12.3.
    EXPECT_TRUE(test::same_number(value(kDistanceField), c.distance));
    // The same on receiver 2, while the value stays receiver 1's.
    click(kLever);
    set(kDistance1, 7);
    set(kDistance2, c.distance);
    EXPECT_EQ(text(kDistanceField), c.shown);
    // After the lever the text follows receiver 2, but the field's value is still receiver 1's 7.
    EXPECT_EQ(value(kDistanceField), 7);
}

INSTANTIATE_TEST_SUITE_P(Dme, DmeDistance,
                         testing::Values(DistanceCase{"TenthCutNotRounded", 12.37, " 12.3 NM"},
                                         DistanceCase{"Zero", 0.0, "  0.0 NM"},
                                         DistanceCase{"NegativeZero", -0.0, "  0.0 NM"},
                                         DistanceCase{"ThreeDigits", 123.99, "123.9 NM"},
                                         DistanceCase{"LargestShown", 999.99, "999.9 NM"},
                                         DistanceCase{"NoDistance", -1.0, "---.- NM"},
                                         DistanceCase{"ThousandAndMore", 1000.0, "---.- NM"},
                                         DistanceCase{"Negative", -5.5, "---.- NM"},
                                         DistanceCase{"SmallNegative", -0.05, "---.- NM"},
                                         DistanceCase{"NaN", test::kNaN, "---.- NM"},
                                         DistanceCase{"Infinity", test::kInfinity, "---.- NM"},
                                         DistanceCase{"MinusInfinity", -test::kInfinity,
                                                      "---.- NM"},
                                         DistanceCase{"Huge", 1e300, "---.- NM"}),
                         [](const auto& info) { return std::string(info.param.label); });

// A dashed distance on one receiver leaves the other receiver's text untouched: 12.5 shows until
// the lever picks receiver 2's -1, then receiver 2's 3.2 shows despite receiver 1 being -1.
TEST_F(Dme, NoDistanceOnTheOtherReceiverChangesNothing) {
    click(kPowerOn);
    set(kDistance1, 12.5);
    set(kDistance2, -1.0);
    EXPECT_EQ(text(kDistanceField), " 12.5 NM");
    click(kLever);
    EXPECT_EQ(text(kDistanceField), "---.- NM");
    set(kDistance1, -1.0);
    set(kDistance2, 3.2);
    EXPECT_EQ(text(kDistanceField), "  3.2 NM");
}

// The value column traces the stored speed truncated and kept to its low 16 bits: -3 gives 65533,
// 65536 + 120.7 gives 120, NaN and minus infinity give 0, infinity and 1e300 give 65535.
struct SpeedCase {
    const char* label;
    double speed;
    const char* shown;
    double value;  // truncated, low 16 bits
};

class DmeSpeed : public Dme, public testing::WithParamInterface<SpeedCase> {};

// Four characters plus " KT" make seven; the text is drawn from the same 16-bit whole number, so
// only 1 to 649 show a figure and 0, 650 and the wrapped -3 show dashes.
TEST_P(DmeSpeed, ShowsKnotsBelow650OrDashes) {
    const SpeedCase& c = GetParam();
    click(kPowerOn);
    set(kSpeed1, c.speed);
    set(kSpeed2, 100);
    EXPECT_EQ(text(kSpeedField), c.shown);
    EXPECT_EQ(value(kSpeedField), c.value);
    click(kLever);
    set(kSpeed1, 200.5);
    set(kSpeed2, c.speed);
    EXPECT_EQ(text(kSpeedField), c.shown);
    // After the lever the value is still receiver 1's 200.5, truncated to 200.
    EXPECT_EQ(value(kSpeedField), 200);
}

// 65536 + 120.7 shows " 120 KT": the overflow into the 17th bit is dropped before the range check.
INSTANTIATE_TEST_SUITE_P(Dme, DmeSpeed,
                         testing::Values(SpeedCase{"ZeroDashes", 0, "---- KT", 0},
                                         SpeedCase{"One", 1, "   1 KT", 1},
                                         SpeedCase{"Truncated", 649.9, " 649 KT", 649},
                                         SpeedCase{"SixHundredFiftyDashes", 650.0, "---- KT", 650},
                                         SpeedCase{"SmallNegativeDashes", -3, "---- KT", 65533},
                                         SpeedCase{"Low16Bits", 65536 + 120.7, " 120 KT", 120},
                                         SpeedCase{"NaN", test::kNaN, "---- KT", 0},
                                         SpeedCase{"Infinity", test::kInfinity, "---- KT", 65535},
                                         SpeedCase{"MinusInfinity", -test::kInfinity, "---- KT", 0},
                                         SpeedCase{"Huge", 1e300, "---- KT", 65535}),
                         [](const auto& info) { return std::string(info.param.label); });

// Without a click the power is off: both texts are blank though the values still pass through, and
// the lever still moves the receiver with the power off.
TEST_F(Dme, PowerOffBlanksBothFieldsButTheLeverStillWorks) {
    set(kDistance1, 12.5);
    set(kSpeed1, 120);
    EXPECT_EQ(text(kDistanceField), "");
    EXPECT_EQ(text(kSpeedField), "");
    EXPECT_EQ(value(kDistanceField), 12.5);
    EXPECT_EQ(value(kSpeedField), 120);
    EXPECT_EQ(image(kSwitch), 0);
    EXPECT_EQ(image(kSelector), 0);
    click(kLever);
    EXPECT_EQ(image(kSelector), 1);
    EXPECT_EQ(text(kDistanceField), "");
    click(kPowerOn);
    EXPECT_EQ(image(kSwitch), 1);
    EXPECT_EQ(image(kSelector), 1) << "switching on keeps the receiver";
    click(kPowerOff);
    EXPECT_EQ(image(kSwitch), 0);
    EXPECT_EQ(image(kSelector), 1) << "switching off keeps the receiver";
    click(kLever);
    EXPECT_EQ(image(kSelector), 0);
    // The switch and lever change only the gauge's own state; none of these clicks sends a key
    // event.
    EXPECT_TRUE(log.key_events().empty());
}

// Help ids are checked for a plain panel point and for the lever; each clickable area has its own
// cursor.
TEST_F(Dme, AreasCarryTheirHelpAndCursors) {
    EXPECT_EQ(placed->mouse().help_at({50, 50}), 0xA704u);
    EXPECT_EQ(placed->mouse().help_at(kLever), 0xA708u);
    EXPECT_EQ(placed->mouse().cursor_at(kPowerOff), 2);
    EXPECT_EQ(placed->mouse().cursor_at(kPowerOn), 1);
    EXPECT_EQ(placed->mouse().cursor_at(kLever), 5);
}

}  // namespace
