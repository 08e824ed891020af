/*
 * Maps radio knob selections to key events for the viewer. A fixed table of groups, ordered by
 * row, describes each selectable knob: its digit kind, band, tuned variable and events.
 * RadioSelection keeps an index into that table, and select steps through a row's groups. tune
 * turns a direction into the key events that move the selected digit, computing the next BCD
 * frequency for the radios set through a whole frequency word.
 */
#include "radio_selection.h"

#include "ids.h"

namespace view {
namespace {

// Digits says which part of a value a group moves, and so how tune steps it.
enum class Digits { kMhz, kKhz, kAdfDigit, kClock, kNone };
enum class Band { kCom, kNav, kOther };

struct Group {
    std::int32_t id;
    SelectionRow row;
    const char* label;
    Digits digits;
    Band band;
    std::uint32_t token;  // the variable tuned, for frequencies
    std::uint32_t event;  // set active frequency, the digit's advance, or display up
    // Only the clock group sets down_event.
    std::uint32_t down_event = 0;
};

using namespace ids;
// Groups of one row must sit next to each other in this order, since select advances only to the
// adjacent entry.
constexpr Group kGroups[] = {
    {4, SelectionRow::kCom, "COM 1 MHz", Digits::kMhz, Band::kCom, token::kCom1Active,
     event::kCom1SetActive},
    {5, SelectionRow::kCom, "COM 1 kHz", Digits::kKhz, Band::kCom, token::kCom1Active,
     event::kCom1SetActive},
    {27, SelectionRow::kCom, "COM 2 MHz", Digits::kMhz, Band::kCom, token::kCom2Active,
     event::kCom2SetActive},
    {28, SelectionRow::kCom, "COM 2 kHz", Digits::kKhz, Band::kCom, token::kCom2Active,
     event::kCom2SetActive},
    {6, SelectionRow::kNav, "NAV 1 MHz", Digits::kMhz, Band::kNav, token::kNav1Active,
     event::kNav1SetActive},
    {7, SelectionRow::kNav, "NAV 1 kHz", Digits::kKhz, Band::kNav, token::kNav1Active,
     event::kNav1SetActive},
    {8, SelectionRow::kNav, "NAV 2 MHz", Digits::kMhz, Band::kNav, token::kNav2Active,
     event::kNav2SetActive},
    {9, SelectionRow::kNav, "NAV 2 kHz", Digits::kKhz, Band::kNav, token::kNav2Active,
     event::kNav2SetActive},
    {19, SelectionRow::kAdf, "ADF hundreds", Digits::kAdfDigit, Band::kOther, 0,
     event::kAdfHundreds},
    {20, SelectionRow::kAdf, "ADF tens", Digits::kAdfDigit, Band::kOther, 0, event::kAdfTens},
    {21, SelectionRow::kAdf, "ADF units", Digits::kAdfDigit, Band::kOther, 0, event::kAdfUnits},
    {23, SelectionRow::kClock, "clock display", Digits::kClock, Band::kOther, 0,
     event::kClockDisplayUp, event::kClockDisplayDown},
    {1, SelectionRow::kStandby, "standby frequencies", Digits::kNone, Band::kOther, 0, 0},
};
constexpr int kGroupCount = static_cast<int>(std::size(kGroups));

int wrap(int value, int low, int high) {
    const int span = high - low + 1;
    // The double modulo keeps negative values in range: wrap(7, 8, 17) is 8 + ((-1 % 10) + 10) %
    // 10 = 17.
    return low + ((value - low) % span + span) % span;
}

// For example, 0x3A reads as 39.
int bcd_pair(std::uint32_t digits) {  // two BCD digits; non-BCD nibbles read as 9
    const auto digit = [](std::uint32_t nibble) {
        return static_cast<int>(nibble > 9 ? 9 : nibble);
    };
    return digit((digits >> 4) & 0xF) * 10 + digit(digits & 0xF);
}

std::uint32_t to_bcd_pair(int value) {
    // Expects 0 to 99: 37 becomes 0x37.
    return static_cast<std::uint32_t>((value / 10) << 4 | (value % 10));
}

// The next frequency: MHz within the band (COM 118-136, NAV 108-117, shown
// without the leading 1), kHz through the band's channels, no carry between.
std::uint32_t next_frequency(std::uint32_t frequency, const Group& group, int direction) {
    // The word holds MHz in its high byte and hundredths in its low byte, so 0x1390 splits into 13
    // and 90.
    int mhz = bcd_pair(frequency >> 8);
    int hundredths = bcd_pair(frequency);
    if (group.digits == Digits::kMhz) {
        const int low = group.band == Band::kCom ? 18 : 8;
        const int high = group.band == Band::kCom ? 36 : 17;
        // An MHz value outside the band jumps to the band's bottom instead of stepping.
        mhz = mhz < low || mhz > high ? low : wrap(mhz + direction, low, high);
    } else if (group.band == Band::kCom) {
        // 40 channels of 25 kHz; the display shows hundredths, truncated.
        const int channel = (hundredths * 10 + 5) / 25;
        // The +5 recovers the truncated half: a display of 82 (82.5) gives (820 + 5) / 25 = 33.
        // Stepping 80 up goes from channel 32 to 33, shown as 33 * 25 / 10 = 82.
        hundredths = wrap(channel + direction, 0, 39) * 25 / 10;
    } else {
        // NAV kHz steps by 5 hundredths over 20 positions, so 95 up wraps to 00 with no MHz carry.
        hundredths = wrap(hundredths / 5 + direction, 0, 19) * 5;
    }
    return to_bcd_pair(mhz) << 8 | to_bcd_pair(hundredths);
}

}  // namespace

std::int32_t RadioSelection::id() const {
    // A negative current_ means nothing is selected, reported as id 0.
    return current_ < 0 ? 0 : kGroups[current_].id;
}

std::string RadioSelection::label() const {
    return current_ < 0 ? "none" : kGroups[current_].label;
}

void RadioSelection::select(SelectionRow row) {
    const int next = current_ + 1;
    // The selection advances only when the same row is pressed again and the next table entry
    // belongs to that row.
    if (current_ >= 0 && kGroups[current_].row == row && next < kGroupCount &&
        kGroups[next].row == row) {
        current_ = next;
        return;
    }
    // A new row, or past the row's last group: the row's first group.
    for (int at = 0; at < kGroupCount; ++at)
        if (kGroups[at].row == row) {
            // The first matching group in table order is taken; a row with no groups leaves the
            // selection unchanged.
            current_ = at;
            return;
        }
}

Tuning RadioSelection::tune(int direction, const host::HostVariables& variables) const {
    if (current_ < 0) return {{}, "nothing is selected: C, N, A, T or S selects"};
    if (direction == 0) return {{}, "no direction"};
    // Any positive or negative amount moves a single step.
    direction = direction > 0 ? 1 : -1;
    const Group& group = kGroups[current_];
    switch (group.digits) {
        case Digits::kMhz:
        case Digits::kKhz: {
            // Only the low 16 bits feed next_frequency, and the set-active event carries the new
            // value.
            const std::uint32_t now = variables.whole(group.token) & 0xFFFF;
            return {{{group.event, next_frequency(now, group, direction)}}, {}};
        }
        case Digits::kAdfDigit:
            // The digit wraps 0 to 9 without carry, so nine steps up are one down.
            return {std::vector<host::KeyEvent>(direction > 0 ? 1 : 9, {group.event, 0}), {}};
        case Digits::kClock:
            // The clock sends its up or down event with value 0.
            return {{{direction > 0 ? group.event : group.down_event, 0}}, {}};
        case Digits::kNone:
            break;
    }
    // The standby group, or any other kNone digit, ends here with an error and no events.
    return {{},
            "no key event tunes the standby frequencies: they are the radio's own, turn its "
            "knobs"};
}

}  // namespace view
