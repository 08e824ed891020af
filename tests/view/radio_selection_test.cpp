// The keyboard selection: which keys select which digit groups, and the key
// events that tune each group from the variables as they stand.
#include "radio_selection.h"

#include <gtest/gtest.h>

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
        {SelectionRow::kCom, 1, token::kCom1Active, 0x1897, -1, event::kCom1SetActive, 0x3697},
        {SelectionRow::kCom, 1, token::kCom1Active, 0xFFFF, 1, event::kCom1SetActive, 0x1899},
        {SelectionRow::kCom, 2, token::kCom1Active, 0x2250, 1, event::kCom1SetActive, 0x2252},
        {SelectionRow::kCom, 2, token::kCom1Active, 0x2252, 1, event::kCom1SetActive, 0x2255},
        {SelectionRow::kCom, 2, token::kCom1Active, 0x2297, 1, event::kCom1SetActive, 0x2200},
        {SelectionRow::kCom, 2, token::kCom1Active, 0x2200, -1, event::kCom1SetActive, 0x2297},
        {SelectionRow::kCom, 3, token::kCom2Active, 0x2000, 1, event::kCom2SetActive, 0x2100},
        {SelectionRow::kCom, 4, token::kCom2Active, 0x2000, 1, event::kCom2SetActive, 0x2002},
        {SelectionRow::kNav, 1, token::kNav1Active, 0x1790, 1, event::kNav1SetActive, 0x0890},
        {SelectionRow::kNav, 2, token::kNav1Active, 0x0895, 1, event::kNav1SetActive, 0x0800},
        {SelectionRow::kNav, 2, token::kNav1Active, 0x0800, -1, event::kNav1SetActive, 0x0895},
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
