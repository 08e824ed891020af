/*
 * Keeps which radio group the keyboard has selected and turns a tune direction into key events.
 * kGroups is a fixed table, and current_ indexes it, with a negative index meaning none. select
 * cycles through the groups of one row in table order. tune builds events for the current group: a
 * frequency group sends a set-active event with the stepped frequency, an ADF digit repeats its
 * advance event, the clock sends up or down, and standby sends none.
 */
#include "radio_selection.h"

#include "ids.h"
#include "radio_bands.h"

namespace view {
namespace {

// Digits chooses how tune steps a group, and Band which MHz range a frequency steps within.
enum class Digits { kMhz, kKhz, kAdfDigit, kClock, kNone };
enum class Band { kCom, kNav, kOther };

struct Group {
    // id is what RadioSelection::id reports for the selected group.
    std::int32_t id;
    SelectionRow row;
    const char* label;
    Digits digits;
    Band band;
    std::uint32_t token;  // the variable tuned, for frequencies
    std::uint32_t event;  // set active frequency, the digit's advance, or display up
    std::uint32_t down_event = 0;
};

using namespace ids;
// Groups of one row must sit next to each other, because select only moves to the following entry
// while its row matches.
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

// The next frequency as the radio's own knobs step it: MHz within the band,
// the fraction through the 25 kHz channels, no carry between.
std::uint32_t next_frequency(std::uint32_t frequency, const Group& group, int direction) {
    // Only the sign of direction counts.
    const bool up = direction > 0;
    if (group.digits == Digits::kKhz) return bands::step_khz(frequency, up);
    // Both COM and NAV step their MHz inside their own band range, with the fraction left
    // unchanged.
    return bands::step_mhz(frequency, group.band == Band::kCom ? bands::kComMhz : bands::kNavMhz,
                           up);
}

}  // namespace

std::int32_t RadioSelection::id() const {
    // No selection reports 0.
    return current_ < 0 ? 0 : kGroups[current_].id;
}

std::string RadioSelection::label() const {
    return current_ < 0 ? "none" : kGroups[current_].label;
}

void RadioSelection::select(SelectionRow row) {
    // Example: at "COM 1 kHz" (index 1), selecting the COM row moves to "COM 2 MHz" (index 2). At
    // "COM 2 kHz" (index 3) the next entry is a NAV group, so the loop below returns to index 0. A
    // row with no group leaves the selection unchanged.
    const int next = current_ + 1;
    if (current_ >= 0 && kGroups[current_].row == row && next < kGroupCount &&
        kGroups[next].row == row) {
        current_ = next;
        return;
    }
    // A new row, or past the row's last group: the row's first group.
    for (int at = 0; at < kGroupCount; ++at)
        if (kGroups[at].row == row) {
            current_ = at;
            return;
        }
}

Tuning RadioSelection::tune(int direction, const host::HostVariables& variables) const {
    if (current_ < 0) return {{}, "nothing is selected: C, N, A, T or S selects"};
    if (direction == 0) return {{}, "no direction"};
    // Magnitude is dropped, so tune(5) is a single step.
    direction = direction > 0 ? 1 : -1;
    const Group& group = kGroups[current_];
    switch (group.digits) {
        case Digits::kMhz:
        case Digits::kKhz: {
            // Only the low 16 bits of the variable are stepped.
            const std::uint32_t now = variables.whole(group.token) & 0xFFFF;
            return {{{group.event, next_frequency(now, group, direction)}}, {}};
        }
        case Digits::kAdfDigit: {
            // The digit wraps within its band without carry: one step short of
            // the way round is one step down.
            constexpr int kRound = bands::kAdfDigit.top - bands::kAdfDigit.bottom + 1;
            // A band from bottom b to top t has t - b + 1 positions, so up sends one advance event
            // and down sends t - b of them.
            const int steps = direction > 0 ? 1 : kRound - 1;
            return {std::vector<host::KeyEvent>(static_cast<std::size_t>(steps), {group.event, 0}),
                    {}};
        }
        case Digits::kClock:
            // Only the clock group sets down_event.
            return {{{direction > 0 ? group.event : group.down_event, 0}}, {}};
        case Digits::kNone:
            break;
    }
    // Reached only for the standby group, whose Digits is kNone.
    return {{},
            "no key event tunes the standby frequencies: they are the radio's own, turn its "
            "knobs"};
}

}  // namespace view
