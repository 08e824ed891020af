// The table of controls: what each codec makes of NaN, infinities, values one
// past each end and values between the named positions, read from the host
// variables and written into them; FlightGear's side of the key and the
// selector; and that the model's cockpit and the live feed read the same.
#include "controls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "cockpit.h"
#include "feed_record.h"
#include "ids.h"
#include "presets.h"
#include "variables.h"

namespace {

namespace token = ids::token;
using controls::Control;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Reading {
    Control control;
    double stored;   // the host variable's value (a number token)
    double setting;  // what it reads as
};

TEST(ControlsTable, NumberVariablesReadByOneRule) {
    const std::vector<Reading> cases = {
        // Levers: 0 to 16383 is 0 to 1; beyond a stop rests on it.
        {controls::kThrottle, 8191.5, 0.5},
        {controls::kThrottle, 16384, 1},
        {controls::kThrottle, -1, 0},
        {controls::kThrottle, kNaN, 0},
        {controls::kThrottle, kInf, 1},
        {controls::kThrottle, -kInf, 0},
        {controls::kFlaps, 5461, 1.0 / 3},
        // Switches: the paddle's picture is the value truncated.
        {controls::kBatteryMaster, 1, 1},
        {controls::kBatteryMaster, 0.5, 0},
        {controls::kBatteryMaster, -0.5, 0},
        {controls::kBatteryMaster, 1.5, 1},
        {controls::kBatteryMaster, 2, 1},
        {controls::kBatteryMaster, kNaN, 0},
        {controls::kBatteryMaster, kInf, 1},
        {controls::kBatteryMaster, -kInf, 1},
        // Courses wrap; what is not a finite number is north.
        {controls::kVor1Course, 360, 0},
        {controls::kVor1Course, 361.5, 1.5},
        {controls::kVor1Course, -1, 359},
        {controls::kVor1Course, kNaN, 0},
        {controls::kHeadingBug, kInf, 0},
        // The altimeter's window runs 28.00 to 31.00.
        {controls::kAltimeterSetting, 29.92, 29.92},
        {controls::kAltimeterSetting, 31.01, 31},
        {controls::kAltimeterSetting, 27.99, 28},
        {controls::kAltimeterSetting, kNaN, 29.92},
        {controls::kAltimeterSetting, kInf, 31},
        {controls::kAltimeterSetting, -kInf, 28},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(std::string(controls::info(c.control).name) + " " + std::to_string(c.stored));
        host::HostVariables v;
        v.set_number(controls::info(c.control).token, c.stored);
        EXPECT_NEAR(controls::setting(c.control, v), c.setting, 1e-9);
    }
}

TEST(ControlsTable, WholeVariablesReadAsTheGaugesShowThem) {
    struct Whole {
        Control control;
        std::uint32_t stored;
        double setting;
    };
    const std::vector<Whole> cases = {
        // The key shows positions 0 to 4; any other value is OFF.
        {controls::kIgnition, 0, 0},
        {controls::kIgnition, 3, 3},
        {controls::kIgnition, 4, 4},
        {controls::kIgnition, 5, 0},
        {controls::kIgnition, 0xFFFFFFFF, 0},  // -1
        // The selector: left 0, both 1, right 3; 2 and the rest are no tank.
        {controls::kFuelSelector, 0, 0},
        {controls::kFuelSelector, 1, 1},
        {controls::kFuelSelector, 2, 2},
        {controls::kFuelSelector, 3, 3},
        {controls::kFuelSelector, 4, 2},
        // BCD radios: the digits as they are, a digit above 9 with its value.
        {controls::kCom1, 0x2250, 122.50},
        {controls::kNav2, 0x0800, 108.00},
        {controls::kCom2, 0x0101, 101.01},
        {controls::kTransponder, 0x7777, 7777},
        {controls::kTransponder, 0x1200, 1200},
    };
    for (const Whole& c : cases) {
        SCOPED_TRACE(std::string(controls::info(c.control).name) + " " + std::to_string(c.stored));
        host::HostVariables v;
        v.set_whole(controls::info(c.control).token, c.stored);
        EXPECT_NEAR(controls::setting(c.control, v), c.setting, 1e-9);
    }
}

TEST(ControlsTable, WritingKeepsTheVariablesSaneOrLeavesThemAlone) {
    struct Write {
        Control control;
        double setting;
        bool written;
        double reads;  // the setting read back (when written)
    };
    const std::vector<Write> cases = {
        {controls::kThrottle, 0.5, true, 0.5},
        {controls::kThrottle, 1.0001, true, 1},
        {controls::kThrottle, kNaN, true, 0},
        {controls::kIgnition, 4, true, 4},
        {controls::kIgnition, 5, true, 0},
        {controls::kIgnition, kNaN, true, 0},
        {controls::kBatteryMaster, 0.5, true, 0},
        {controls::kAltimeterSetting, 32, true, 31},
        {controls::kHeadingBug, 725, true, 5},
        // Radios: a setting out of the band leaves the radio as it was.
        {controls::kCom1, 122.8, true, 122.8},
        {controls::kCom1, 99.99, false, 0},
        {controls::kCom1, 200, false, 0},
        {controls::kCom1, kNaN, false, 0},
        {controls::kTransponder, 7777, true, 7777},
        {controls::kTransponder, 7778, false, 0},
        {controls::kTransponder, 1280, false, 0},  // 8 is no octal digit
        {controls::kAdf, 1999.9, true, 1999.9},
        {controls::kAdf, 2000, false, 0},
        {controls::kAdf, -0.1, false, 0},
        {controls::kFuelSelector, 3, true, 3},
        {controls::kFuelSelector, 2, false, 0},
        {controls::kFuelSelector, kInf, false, 0},
    };
    for (const Write& c : cases) {
        SCOPED_TRACE(std::string(controls::info(c.control).name) + " " + std::to_string(c.setting));
        host::HostVariables v;
        v.set_bits(controls::info(c.control).token, 0x0123);
        const std::uint64_t before = v.bits(controls::info(c.control).token);
        EXPECT_EQ(controls::set(c.control, c.setting, v), c.written);
        if (c.written)
            EXPECT_NEAR(controls::setting(c.control, v), c.reads, 1e-6);
        else
            EXPECT_EQ(v.bits(controls::info(c.control).token), before);
    }
}

TEST(ControlsTable, TheKeyAndTheSelectorAsFlightGearHasThem) {
    const auto& ignition = controls::info(controls::kIgnition);
    const controls::Port& magnetos = ignition.ports[0];
    const controls::Port& starter = ignition.ports[1];
    struct Key {
        double position;
        double magnetos;
        double starter;
    };
    for (const Key& c : std::vector<Key>{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}, {3, 3, 0}, {4, 3, 1}}) {
        EXPECT_EQ(controls::port_value(magnetos, c.position), c.magnetos) << c.position;
        EXPECT_EQ(controls::port_value(starter, c.position), c.starter) << c.position;
    }
    // FlightGear's fields back into positions: the starter wins; magnetos
    // beyond 3 are off, as the key shows them.
    struct Reported {
        double magnetos, starter;
        double position;
    };
    for (const Reported& c : std::vector<Reported>{{3, 0, 3}, {3, 1, 4}, {0, 1, 4}, {7, 0, 0}}) {
        std::array<double, feed::kFieldCount> fields{};
        fields[feed::kMagnetos] = c.magnetos;
        fields[feed::kStarter] = c.starter;
        EXPECT_EQ(controls::reported(controls::kIgnition, fields), c.position) << c.magnetos;
    }
    struct Tanks {
        double left, right;
        std::optional<double> position;
    };
    for (const Tanks& c : std::vector<Tanks>{{1, 1, 1}, {1, 0, 0}, {0, 1, 3}, {0, 0, {}}}) {
        std::array<double, feed::kFieldCount> fields{};
        fields[feed::kLeftTankSelected] = c.left;
        fields[feed::kRightTankSelected] = c.right;
        EXPECT_EQ(controls::reported(controls::kFuelSelector, fields), c.position);
    }
}

TEST(ControlsTable, PeopleWriteSettingsInWordsOrUnits) {
    struct Written {
        Control control;
        const char* text;
        std::optional<double> setting;
    };
    const std::vector<Written> cases = {
        {controls::kIgnition, "BOTH", 3},      {controls::kIgnition, "START", 4},
        {controls::kIgnition, "both", {}},     {controls::kBatteryMaster, "on", 1},
        {controls::kFuelSelector, "RIGHT", 3}, {controls::kCom1, "122.80 MHz", 122.8},
        {controls::kCom1, "122.80", 122.8},    {controls::kCom1, "nan", {}},
        {controls::kThrottle, "0.75", 0.75},   {controls::kThrottle, "", {}},
        {controls::kThrottle, "0.75x", {}},
    };
    for (const Written& c : cases)
        EXPECT_EQ(controls::parse_setting(c.control, c.text), c.setting) << c.text;
    EXPECT_EQ(controls::find("fuel-selector"), controls::kFuelSelector);
    EXPECT_FALSE(controls::find("throttle lever position"));
    // Every control's name is found, and every key event moves one control.
    for (std::size_t at = 0; at < controls::kControlCount; ++at) {
        const auto control = static_cast<Control>(at);
        EXPECT_EQ(controls::find(controls::info(control).name), control);
        for (std::uint32_t event : controls::info(control).events)
            if (event != 0) {
                EXPECT_EQ(controls::moved_by(event), control);
            }
    }
}

// The model's cockpit and the live feed read a variable the same way: the
// value a datagram brings is the one the model flies with.
TEST(ControlsTable, TheModelAndTheFeedAgree) {
    feed::Record record;
    record.values[feed::kThrottle] = 0.4;
    record.values[feed::kMagnetos] = 3;
    record.values[feed::kStarter] = 1;
    record.values[feed::kMasterBattery] = 1;
    record.values[feed::kLeftTankSelected] = 1;
    record.values[feed::kAltimeterSettingInhg] = 27.5;
    record.values[feed::kCom1Mhz] = 122.8;
    record.values[feed::kTransponderCode] = 4321;
    record.values[feed::kLocalDaySeconds] = 14 * 3600 + 20 * 60 + 35.5;
    host::HostVariables v;
    feed::apply(record, v);
    const aircraft::Cockpit c = aircraft::read_cockpit(v, {});
    EXPECT_NEAR(c.throttle, 0.4, 1e-9);
    EXPECT_EQ(c.ignition, 4);
    EXPECT_TRUE(c.battery);
    EXPECT_EQ(c.fuel_selector, 0);
    EXPECT_EQ(c.barometric_setting, 28);
    EXPECT_EQ(c.com1, 0x2280u);
    EXPECT_EQ(c.squawk, 0x4321u);
    // The clock in whole hours of the day, as the model sets it.
    EXPECT_EQ(v.number(token::kClockHour), 14);
    EXPECT_EQ(v.number(token::kClockMinute), 20);
    EXPECT_EQ(v.number(token::kClockSecond), 35);
    // And what the model writes, it reads back.
    host::HostVariables written;
    aircraft::write_cockpit(aircraft::find_preset("cruise")->cockpit, written);
    const aircraft::Cockpit back = aircraft::read_cockpit(written, {});
    EXPECT_EQ(back.com1, 0x2280u);
    EXPECT_EQ(back.squawk, 0x1200u);
    EXPECT_EQ(back.nav1, 0x1390u);
    EXPECT_TRUE(back.autopilot && back.heading_hold && back.altitude_hold);
    EXPECT_EQ(back.autopilot_altitude, 3000);
}

}  // namespace
