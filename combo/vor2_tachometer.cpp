// The combined VOR 2 and tachometer. Its chain runs from a black, transparent
// root through the tachometer dial and needle to the VOR 2 face and its parts;
// before every drawing the face toggle hides one face and shows the other, so
// the tachometer, drawn first, never shows under the VOR 2 face. The OBS knob's
// halves lie outside the toggle area and turn the course whichever face shows.
#include "vor2_tachometer.h"

#include <cstdint>

#include "declare.h"
#include "ids.h"
#include "mouse_rects.h"
#include "navclock/face_switch.h"
#include "navclock/tachometer_parts.h"
#include "navclock/vor2_parts.h"
#include "vor2_tachometer_bitmaps.h"

namespace combo {
namespace {

using namespace gauge;

// 0: VOR 2 face shown, tachometer hidden; 1: the other way round. Shared by
// every placement, VOR 2 at load.
std::int8_t face_toggle = 0;

constexpr navclock::Vor2Owner kOwner = {.gauge = &vor2rpm,
                                        .card_texture = bitmap::kComboVorCardTexture,
                                        .to_from = bitmap::kComboVorToFrom,
                                        .needle = bitmap::kComboVorNeedle,
                                        .index = bitmap::kComboVorIndex,
                                        .index_flags = kImageTransparent};
using VorParts = navclock::Vor2Parts<kOwner>;

// Steps down the first-child chain from the root to the VOR 2 face and to the
// last of its parts, the index.
constexpr std::uint32_t kVorFaceStep = navclock::kTachometerNeedleStep + 1;
constexpr std::uint32_t kVorIndexStep = kVorFaceStep + 4;

// A one-image icon, not a static image, so that the hide bit can take it away.
constexpr Element* kVorFaceChildren[] = {&VorParts::card.common, nullptr};
constinit Icon vor_face =
    declare_icon({.gauge = &vor2rpm,
                  .bitmap = bitmap::kComboVorFace,
                  .image_count = 1,
                  .image_flags = kImageDialPart | kImageMoving | kImageTransparent,
                  .children = kVorFaceChildren});
constexpr Element* kNeedleChildren[] = {&vor_face.common, nullptr};
constinit Needle needle =
    navclock::tachometer_needle(&vor2rpm, bitmap::kComboTachometerNeedle, kNeedleChildren);
constexpr Element* kDialChildren[] = {&needle.common, nullptr};
constinit Icon dial =
    navclock::tachometer_dial(&vor2rpm, bitmap::kComboTachometerDial, kDialChildren);
constexpr Element* kBackgroundChildren[] = {&dial.common, nullptr};
constinit StaticImage background = declare_face({.gauge = &vor2rpm,
                                                 .bitmap = bitmap::kComboBackground,
                                                 .image_flags = kImageTransparent,
                                                 .children = kBackgroundChildren});
constexpr Element* kElements[] = {&background.common, nullptr};

// The toggle alone decides: every pass writes all the hide bits again, the
// tachometer's first, then the VOR 2 face's and its parts'.
void GAUGE_CALL show_one_face(GaugeHeader* gauge, std::int32_t service_id, std::uint32_t) {
    if (service_id != kServiceBeforeDraw) return;
    const bool tachometer = face_toggle != 0;
    Element* root = navclock::root_of(gauge);
    navclock::show_chain(root, navclock::kTachometerDialStep, navclock::kTachometerNeedleStep,
                         tachometer);
    navclock::show_chain(root, kVorFaceStep, kVorIndexStep, !tachometer);
}

// The toggle area leaves the knob's corner free. The knob's tooltip is the one
// this instrument has always carried, help id 0xAB73, which the VOR 1 knob
// carries too: its text names the knob, not the receiver. The gauge as a
// whole has none.
// clang-format off
constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0),
        mouse_function(50, 50, 200, 200, kCursorHand, kMouseLeftClick,
                       navclock::flip_face<face_toggle>),
        mouse_parent(2, 232, 64, 64, ids::help::kVor1CourseKnob),
            mouse_key_event(0, 0, 32, 64, kCursorDown, kMouseClickRepeat, ids::event::kVor2CourseDown),
            mouse_key_event(32, 0, 32, 64, kCursorUp, kMouseClickRepeat, ids::event::kVor2CourseUp),
        kMouseRectEndParent,
    kMouseRectEndParent,
    kMouseRectEnd,
};
// clang-format on

}  // namespace

constinit GaugeHeader vor2rpm = declare_header({.name = "Vor2rpm",
                                                .elements = kElements,
                                                .mouse_rects = kMouseRects,
                                                .default_width_mm = 100,
                                                .callback = show_one_face});

}  // namespace combo
