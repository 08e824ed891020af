// The keyboard selection: which keys select which digit groups, and the key
// events that tune each group from the variables as they stand.
#include "radio_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host.h"
#include "host_log.h"
#include "ids.h"

namespace {

using view::RadioSelection;
using view::SelectionRow;
using namespace ids;

TEST(RadioSelection, KeysCycleThroughTheirRow) {
    RadioSelection selection;
    EXPECT_EQ(selection.id(), 0);
    EXPECT_EQ(selection.label(), "none");
    const struct {
        SelectionRow row;
        std::vector<std::int32_t> ids;  // after each press, wrapping back
    } rows[] = {
        {SelectionRow::kCom, {4, 5, 27, 28, 4}}, {SelectionRow::kNav, {6, 7, 8, 9, 6}},
        {SelectionRow::kAdf, {19, 20, 21, 19}},  {SelectionRow::kClock, {23, 23}},
        {SelectionRow::kStandby, {1, 1}},
    };
    for (const auto& row : rows) {
        selection.clear();
        for (const std::int32_t id : row.ids) {
            selection.select(row.row);
            EXPECT_EQ(selection.id(), id);
        }
    }
    selection.select(SelectionRow::kCom);
    selection.select(SelectionRow::kCom);
    selection.select(SelectionRow::kNav);  // another row starts at its first group
    EXPECT_EQ(selection.id(), 6);
    EXPECT_EQ(selection.label(), "NAV 1 MHz");
}

// Selects the row's group number `presses` (1 the first).
RadioSelection selected(SelectionRow row, int presses) {
    RadioSelection selection;
    for (int at = 0; at < presses; ++at) selection.select(row);
    return selection;
}

TEST(RadioSelection, FrequenciesStepWithinTheirBandWithoutCarry) {
    const struct {
        SelectionRow row;
        int presses;
        std::uint32_t token;
        std::uint32_t now;
        int direction;
        std::uint32_t event;
        std::uint32_t value;
    } cases[] = {
        {SelectionRow::kCom, 1, token::kCom1Active, 0x2250, 1, event::kCom1SetActive, 0x2350},
        {SelectionRow::kCom, 1, token::kCom1Active, 0x3650, 1, event::kCom1SetActive, 0x1850},
        {SelectionRow::kCom, 1, token::kCom1Active, 0x1897, -1, event::kCom1SetActive, 0x3597},
        {SelectionRow::kCom, 1, token::kCom1Active, 0xFFFF, 1, event::kCom1SetActive, 0x18FF},
        {SelectionRow::kCom, 2, token::kCom1Active, 0x2250, 1, event::kCom1SetActive, 0x2252},
        {SelectionRow::kCom, 2, token::kCom1Active, 0x2252, 1, event::kCom1SetActive, 0x2255},
        {SelectionRow::kCom, 2, token::kCom1Active, 0x2297, 1, event::kCom1SetActive, 0x2200},
        {SelectionRow::kCom, 2, token::kCom1Active, 0x2200, -1, event::kCom1SetActive, 0x2297},
        {SelectionRow::kCom, 3, token::kCom2Active, 0x2000, 1, event::kCom2SetActive, 0x2100},
        {SelectionRow::kCom, 4, token::kCom2Active, 0x2000, 1, event::kCom2SetActive, 0x2002},
        {SelectionRow::kNav, 1, token::kNav1Active, 0x1790, 1, event::kNav1SetActive, 0x0890},
        {SelectionRow::kNav, 2, token::kNav1Active, 0x0897, 1, event::kNav1SetActive, 0x0800},
        {SelectionRow::kNav, 2, token::kNav1Active, 0x0800, -1, event::kNav1SetActive, 0x0897},
        {SelectionRow::kNav, 3, token::kNav2Active, 0x1000, -1, event::kNav2SetActive, 0x0900},
        {SelectionRow::kNav, 4, token::kNav2Active, 0x1012, 1, event::kNav2SetActive, 0x1015},
    };
    for (const auto& c : cases) {
        const RadioSelection selection = selected(c.row, c.presses);
        host::HostVariables variables;
        variables.set_whole(c.token, c.now);
        const view::Tuning tuning = selection.tune(c.direction, variables);
        ASSERT_EQ(tuning.events.size(), 1u) << selection.label();
        EXPECT_EQ(tuning.events[0], (host::KeyEvent{c.event, c.value}))
            << selection.label() << " from " << std::hex << c.now << " got "
            << tuning.events[0].value;
    }
}

TEST(RadioSelection, AdfDigitsAndClockUseTheirOwnEvents) {
    host::HostVariables variables;
    const view::Tuning tens_up = selected(SelectionRow::kAdf, 2).tune(1, variables);
    EXPECT_EQ(tens_up.events, (std::vector<host::KeyEvent>{{event::kAdfTens, 0}}));
    // The digit wraps 0 to 9 without carry: nine advances are one step down.
    const view::Tuning units_down = selected(SelectionRow::kAdf, 3).tune(-1, variables);
    EXPECT_EQ(units_down.events, std::vector<host::KeyEvent>(9, {event::kAdfUnits, 0}));
    EXPECT_EQ(selected(SelectionRow::kClock, 1).tune(-1, variables).events,
              (std::vector<host::KeyEvent>{{event::kClockDisplayDown, 0}}));
    EXPECT_EQ(selected(SelectionRow::kClock, 1).tune(5, variables).events,
              (std::vector<host::KeyEvent>{{event::kClockDisplayUp, 0}}));
}

// The keyboard's tuning and the radios' own knobs, clicked on the built
// Radios module, walked across every band edge: both find the same
// frequencies, those the radios' bands give.
class TuningAtTheBandEdges : public testing::Test {
  protected:
    TuningAtTheBandEdges() { host.load_module_named("Radios", GAUGE_MODULE_DIR); }

    // One side of a COM/NAV unit: its active token, the selection that tunes
    // it from the keyboard, and its knob areas and transfer button.
    struct Radio {
        const char* name;
        const char* gauge;
        std::uint32_t token;
        SelectionRow row;
        int mhz_presses;  // the kHz group is the next one
        host::Point mhz_down, mhz_up, khz_down, khz_up, transfer;
    };
    struct Walk {
        bool khz;
        std::uint32_t start;
        int direction;
        std::vector<std::uint32_t> expected;  // after each step
    };

    // The frequencies the keyboard tunes to, one step at a time.
    std::vector<std::uint32_t> by_keyboard(const Radio& radio, const Walk& walk) {
        const RadioSelection selection =
            selected(radio.row, radio.mhz_presses + (walk.khz ? 1 : 0));
        host::HostVariables variables;
        variables.set_whole(radio.token, walk.start);
        std::vector<std::uint32_t> found;
        for (std::size_t step = 0; step < walk.expected.size(); ++step) {
            const view::Tuning tuning = selection.tune(walk.direction, variables);
            if (tuning.events.size() != 1) return found;
            variables.set_whole(radio.token, tuning.events[0].value);
            found.push_back(tuning.events[0].value);
        }
        return found;
    }

    // The frequencies the radio's knob steps its standby frequency to, each
    // seen as the value the transfer button sends.
    std::vector<std::uint32_t> by_knob(const Radio& radio, const Walk& walk) {
        host::Placement& unit = placed(radio.gauge);
        // The transfer keeps the active frequency as the standby one.
        host.variables().set_whole(radio.token, walk.start);
        host.click(unit, radio.transfer);
        const host::Point knob = walk.khz ? (walk.direction > 0 ? radio.khz_up : radio.khz_down)
                                          : (walk.direction > 0 ? radio.mhz_up : radio.mhz_down);
        std::vector<std::uint32_t> found;
        for (std::size_t step = 0; step < walk.expected.size(); ++step) {
            host.click(unit, knob);
            log.clear_key_events();
            host.click(unit, radio.transfer);  // sends the standby frequency...
            if (log.key_events().size() != 1) return found;
            found.push_back(log.key_events()[0].value);
            host.click(unit, radio.transfer);  // ...and takes it back as the standby one
        }
        return found;
    }

    host::Placement& placed(const std::string& gauge) {
        host::Placement* placement = host.placement(gauge);
        return placement != nullptr ? *placement : host.place("Radios", gauge, gauge);
    }

    host::Host host;
    host::HostLog log{host};
};

TEST_F(TuningAtTheBandEdges, KeyboardAndKnobsFindTheSameFrequencies) {
    // Knob areas: the MHz and kHz halves over STBY, then the transfer button.
    const Radio radios[] = {
        {"COM 1",
         "RadioComNav1",
         token::kCom1Active,
         SelectionRow::kCom,
         1,
         {160, 20},
         {218, 63},
         {240, 20},
         {278, 63},
         {100, 90}},
        {"COM 2",
         "RadioComNav2",
         token::kCom2Active,
         SelectionRow::kCom,
         3,
         {188, 63},
         {190, 20},
         {258, 63},
         {260, 20},
         {144, 119}},
        {"NAV 1",
         "RadioComNav1",
         token::kNav1Active,
         SelectionRow::kNav,
         1,
         {465, 20},
         {523, 63},
         {545, 20},
         {583, 63},
         {412, 90}},
        {"NAV 2",
         "RadioComNav2",
         token::kNav2Active,
         SelectionRow::kNav,
         3,
         {493, 63},
         {495, 20},
         {563, 63},
         {565, 20},
         {456, 119}},
    };
    // COM 118 to 135 MHz, NAV 108 to 117, both through .00 .02 .05 .07 ... .97.
    const std::vector<Walk> com_walks = {
        {false, 0x3450, 1, {0x3550, 0x1850, 0x1950}},
        {false, 0x1975, -1, {0x1875, 0x3575, 0x3475}},
        {false, 0x3602, 1, {0x1802, 0x1902}},  // 136 MHz lies past the top
        {false, 0x3602, -1, {0x3502, 0x3402}},
        {false, 0x1700, 1, {0x1800}},  // below the bottom: the next one up
    };
    const std::vector<Walk> nav_walks = {
        {false, 0x1650, 1, {0x1750, 0x0850, 0x0950}},
        {false, 0x0925, -1, {0x0825, 0x1725, 0x1625}},
        {false, 0x1800, 1, {0x0800}},
    };
    const std::vector<Walk> khz_walks = {
        {true, 0x2095, 1, {0x2097, 0x2000, 0x2002, 0x2005, 0x2007, 0x2010}},
        {true, 0x2005, -1, {0x2002, 0x2000, 0x2097, 0x2095}},
        {true, 0x2047, 1, {0x2050}},
        {true, 0x2050, -1, {0x2047}},
        {true, 0x2001, 1, {0x2001}},  // off the channels: the fraction stays
        {true, 0x2099, -1, {0x2099}},
    };
    for (const Radio& radio : radios) {
        std::vector<Walk> walks = radio.row == SelectionRow::kCom ? com_walks : nav_walks;
        for (Walk walk : khz_walks) {
            // The same fractions at a MHz of the radio's band.
            const std::uint32_t mhz = radio.row == SelectionRow::kCom ? 0x2000 : 0x1000;
            walk.start = (walk.start & 0xFF) | mhz;
            for (std::uint32_t& value : walk.expected) value = (value & 0xFF) | mhz;
            walks.push_back(walk);
        }
        for (const Walk& walk : walks) {
            SCOPED_TRACE(std::string(radio.name) + (walk.khz ? " kHz" : " MHz") + " from " +
                         std::to_string(walk.start) + (walk.direction > 0 ? " up" : " down"));
            EXPECT_EQ(by_keyboard(radio, walk), walk.expected);
            EXPECT_EQ(by_knob(radio, walk), walk.expected);
        }
    }
}

TEST_F(TuningAtTheBandEdges, AdfDigitsWrapAlikeFromTheKeyboardAndTheDigitAreas) {
    host::Placement& adf = host.place("Radios", "RadioAdf");
    struct Digit {
        int presses;       // the keyboard selection
        host::Point area;  // its digit area: the first pixel, then the last
        host::Point last;
        std::uint32_t step;  // one step of the digit in token 16
    } digits[] = {
        {1, {176, 13}, {190, 56}, 0x100},
        {2, {192, 13}, {206, 56}, 0x010},
        {3, {208, 13}, {222, 56}, 0x001},
    };
    for (const Digit& digit : digits) {
        SCOPED_TRACE(digit.presses);
        // From 8 up across 9 to 0 and 1, the other digits staying.
        const std::uint32_t start = 0x888;
        const std::vector<std::uint32_t> expected = {start + digit.step, start - 8 * digit.step,
                                                     start - 7 * digit.step};
        for (const bool keyboard : {true, false}) {
            host.variables().set_whole(token::kAdfFrequency, start);
            std::vector<std::uint32_t> found;
            for (std::size_t step = 0; step < expected.size(); ++step) {
                if (keyboard) {
                    for (const host::KeyEvent& event : selected(SelectionRow::kAdf, digit.presses)
                                                           .tune(1, host.variables())
                                                           .events)
                        host.send_key_event(event);
                } else {
                    host.click(adf, step % 2 == 0 ? digit.area : digit.last);
                }
                found.push_back(host.variables().whole(token::kAdfFrequency));
            }
            EXPECT_EQ(found, expected) << (keyboard ? "keyboard" : "digit area");
        }
        // Down from 0 the keyboard goes round to 9.
        host.variables().set_whole(token::kAdfFrequency, 0x888 - 8 * digit.step);
        for (const host::KeyEvent& event :
             selected(SelectionRow::kAdf, digit.presses).tune(-1, host.variables()).events)
            host.send_key_event(event);
        EXPECT_EQ(host.variables().whole(token::kAdfFrequency), 0x888 + digit.step);
        // The pixel past each side of the area sends nothing.
        log.clear_key_events();
        for (const host::Point beside :
             {host::Point{digit.area.x - 1, 30}, host::Point{digit.last.x + 1, 30},
              host::Point{digit.area.x + 5, 12}, host::Point{digit.area.x + 5, 57}})
            host.click(adf, beside);
        EXPECT_TRUE(log.key_events().empty());
    }
}

TEST_F(TuningAtTheBandEdges, TransponderDigitsRunZeroToSevenFromTheirKnobs) {
    host::Placement& transponder = host.place("Radios", "RadioTrans");
    const struct {
        host::Point knob;  // the area's first pixel
        std::uint32_t step;
    } digits[] = {
        {{120, 30}, 0x1000}, {{178, 30}, 0x0100}, {{236, 30}, 0x0010}, {{294, 30}, 0x0001}};
    for (const auto& digit : digits) {
        host.variables().set_whole(token::kTransponderCode, 0x6666);
        std::vector<std::uint32_t> found;
        for (int step = 0; step < 3; ++step) {
            host.click(transponder,
                       {digit.knob.x + 23 * (step % 2), digit.knob.y + 23 * (step % 2)});
            found.push_back(host.variables().whole(token::kTransponderCode));
        }
        // 6, 7, then round to 0 and on to 1: no digit 8 or 9 on a transponder.
        EXPECT_EQ(found, (std::vector<std::uint32_t>{0x6666 + digit.step, 0x6666 - 6 * digit.step,
                                                     0x6666 - 5 * digit.step}))
            << std::hex << digit.step;
    }
}

TEST(RadioSelection, NothingToSendIsExplained) {
    host::HostVariables variables;
    EXPECT_TRUE(RadioSelection().tune(1, variables).events.empty());
    EXPECT_FALSE(RadioSelection().tune(1, variables).note.empty());
    const view::Tuning standby = selected(SelectionRow::kStandby, 1).tune(1, variables);
    EXPECT_TRUE(standby.events.empty());
    EXPECT_NE(standby.note.find("knobs"), std::string::npos);
    EXPECT_TRUE(selected(SelectionRow::kCom, 1).tune(0, variables).events.empty());
}

}  // namespace
