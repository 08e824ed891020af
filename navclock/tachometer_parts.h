// The tachometer dial and needle that sit over a gauge's black root: built the
// same way by every gauge that carries this tachometer face, each with its own
// bitmap ids and the rest of its own element chain under the needle. The table
// and the needle callback are the flight instruments' tachometer's.
#pragma once

#include <cstdint>

#include "declare.h"
#include "flight/tachometer.h"
#include "gauge.h"
#include "ids.h"

namespace navclock {

// Steps down the first-child chain from the root: the dial, then its needle.
inline constexpr std::uint32_t kTachometerDialStep = 1;
inline constexpr std::uint32_t kTachometerNeedleStep = 2;

// A one-image icon with no variable and no callback: image 0 unless hidden.
constexpr gauge::Icon tachometer_dial(gauge::GaugeHeader* gauge, std::uint32_t bitmap,
                                      gauge::Element* const* children) {
    return gauge::declare_icon({.gauge = gauge,
                                .bitmap = bitmap,
                                .image_count = 1,
                                .image_flags = gauge::kImageDialPart | gauge::kImageSmooth |
                                               gauge::kImageMoving | gauge::kImageTransparent,
                                .children = children});
}

// Engine speed, 0 to 3000 revolutions per minute, at most 6 degrees per update.
constexpr gauge::Needle tachometer_needle(gauge::GaugeHeader* gauge, std::uint32_t bitmap,
                                          gauge::Element* const* children = nullptr) {
    return gauge::declare_needle(
        {.gauge = gauge,
         .bitmap = bitmap,
         .x = 150,
         .y = 150,
         .offset_x = 14,
         .offset_y = 10,
         .image_flags = gauge::kImageDialPart | gauge::kImageMoving | gauge::kImageTransparent,
         .token = ids::token::kEngineSpeed,
         .table = flight::tachometer_table,
         .max_degrees_per_update = 6,
         .callback = flight::tachometer_needle,
         .children = children});
}

}  // namespace navclock
