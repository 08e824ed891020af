// The keyboard selection: which digit group of the radio stack and clock
// displays the +/- keys tune, shown by the display's highlight.
//
// Keys select groups, each press moving to the next group of its row:
//   C  COM 1 MHz, COM 1 kHz, COM 2 MHz, COM 2 kHz       (selection ids 4, 5, 27, 28)
//   N  NAV 1 MHz, NAV 1 kHz, NAV 2 MHz, NAV 2 kHz       (6, 7, 8, 9)
//   A  ADF hundreds, tens, units                        (19, 20, 21)
//   T  clock display                                    (23)
//   S  the standby frequencies                          (1)
//   Esc no selection                                    (0)
// + and - then tune through the key events the aircraft carries out: the
// active frequencies by "set active frequency" with the frequency the radio's
// own knob would step to (MHz within the band, the fraction through the 25 kHz
// channels, each wrapping without carry), the ADF
// digits by their advance events (minus: nine advances, the digit wrapping 0 to
// 9), the clock display by its up and down events. The standby frequencies are
// the radio's own state, which no key event reaches: tune them with the knobs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "key_events.h"
#include "variables.h"

namespace view {

enum class SelectionRow { kCom, kNav, kAdf, kClock, kStandby };

struct Tuning {
    std::vector<host::KeyEvent> events;  // to send, in order
    std::string note;                    // why nothing is sent, when nothing is
};

class RadioSelection {
  public:
    // The host's selection id; 0 for none.
    std::int32_t id() const;
    // What is selected: "COM 1 MHz", or "none".
    std::string label() const;

    // The first group of the row, or the next one when the row is selected.
    void select(SelectionRow row);
    void clear() { current_ = -1; }

    // The events that move the selected digits one step up (+1) or down (-1),
    // read from the variables as they stand.
    Tuning tune(int direction, const host::HostVariables& variables) const;

  private:
    int current_ = -1;  // index into the table of groups
};

}  // namespace view
