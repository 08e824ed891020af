// A gauge face that a click shows and hides: a toggle byte of the gauge's own,
// flipped by a mouse function, and the hide bit written from it along the
// element chain before every drawing. The tachometer overlay and the combined
// VOR 2 and tachometer use the same two pieces.
#pragma once

#include <cstdint>

#include "gauge.h"

namespace navclock {

// Mouse function: the face toggle becomes 1 - toggle; both arguments unused.
template <std::int8_t& Toggle>
std::int32_t GAUGE_CALL flip_face(gauge::MousePosition*, std::uint32_t) {
    Toggle = static_cast<std::int8_t>(1 - Toggle);
    return 0;
}

// Shows or hides, in order, the elements `first` to `last` steps down the
// first-child chain from `root`, with the hide bit.
void show_chain(gauge::Element* root, std::uint32_t first, std::uint32_t last, bool shown);

// The root element of the gauge a gauge callback is called with, or none.
gauge::Element* root_of(const gauge::GaugeHeader* gauge);

}  // namespace navclock
