// The moving parts of the VOR 2 indicator, below its face: the course card,
// the TO/FROM window, the deviation needle and the yellow index, a chain in
// that order. Both the Vor2 gauge and the combination gauge of Ostrel3 hang
// them under a face of their own; each module instantiates the parts with its
// own gauge and bitmap ids and compiles vor2_to_from.cpp, so every module keeps
// its own records, which the host writes into.
#pragma once

#include <cstdint>

#include "declare.h"
#include "gauge.h"
#include "ids.h"

namespace navclock {

// What differs between the modules that declare the parts.
struct Vor2Owner {
    gauge::GaugeHeader* gauge;
    std::uint32_t card_texture;  // the card's window is the next id
    std::uint32_t to_from;       // TO; FROM and the striped flag are the next two ids
    std::uint32_t needle;
    std::uint32_t index;
    std::uint32_t index_flags;
};

// The TO/FROM window's image from the low 16 bits of token 52: TO, FROM, the
// striped flag for no indication, nothing for any other value.
double GAUGE_CALL vor2_to_from_image(gauge::Element* element);

inline constexpr gauge::FailureEntry kVor2Failures[] = {gauge::failure(20, gauge::kFailureZero),
                                                        gauge::failure(15, gauge::kFailureZero),
                                                        gauge::kFailureListEnd};

inline constexpr std::uint32_t kVor2MovingFlags =
    gauge::kImageDialPart | gauge::kImageMoving | gauge::kImageTransparent;

template <const Vor2Owner& O>
struct Vor2Parts {
    // Full left (-128) to full right (+127) along the arc under the card.
    static inline gauge::NonlinearityEntry deviation_table[] = {
        {210, 192, 127, 0},
        {149, 200, 0, 0},
        {78, 192, -128, 0},
    };

    static inline constinit gauge::StaticImage index = gauge::declare_image(
        {.gauge = O.gauge, .bitmap = O.index, .x = 141, .y = 55, .image_flags = O.index_flags});
    static constexpr gauge::Element* needle_children[] = {&index.common, nullptr};

    // Hangs from above the card: its pivot lies 25 pixels before the bitmap.
    // No callback: the host takes token 50 straight into the table.
    static inline constinit gauge::Needle needle =
        gauge::declare_needle({.gauge = O.gauge,
                               .bitmap = O.needle,
                               .x = 149,
                               .y = 50,
                               .offset_x = -25,
                               .offset_y = 5,
                               .image_flags = kVor2MovingFlags,
                               .token = ids::token::kVor2Deviation,
                               .table = deviation_table,
                               .max_degrees_per_update = 6,
                               .failures = kVor2Failures,
                               .children = needle_children});
    static constexpr gauge::Element* to_from_children[] = {&needle.common, nullptr};

    static inline constinit gauge::Icon to_from =
        gauge::declare_icon({.gauge = O.gauge,
                             .bitmap = O.to_from,
                             .x = 179,
                             .y = 139,
                             .image_count = 3,
                             .image_flags = kVor2MovingFlags,
                             .token = ids::token::kVor2ToFrom,
                             .failures = kVor2Failures,
                             .callback = vor2_to_from_image,
                             .children = to_from_children});
    static constexpr gauge::Element* card_children[] = {&to_from.common, nullptr};

    static inline constinit gauge::Sprite card = gauge::declare_sprite(
        {.gauge = O.gauge,
         .bitmap = O.card_texture,
         .x = 18,
         .y = 16,
         .image_flags = gauge::kImageDialPart | gauge::kImageSmooth | gauge::kImageTransparent,
         .rotation_token = ids::token::kVor2CardRotation,
         .rotation_scale = 1.0,
         .children = card_children});
};

}  // namespace navclock
