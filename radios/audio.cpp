// The audio panel lights one of its three marker lamps for the host's marker
// beacon and lights each selector button whose audio source the host has
// selected. A button click makes the host send the button's event; the gauge
// keeps no state and has no mouse functions.
#include "audio.h"

#include "bitmaps.h"
#include "ids.h"
#include "mouse_rects.h"
#include "stack_style.h"

namespace radios {
namespace {

using namespace gauge;

constexpr std::uint32_t kMarkerToken = ids::token::kMarkerBeacon;

// Marker 1, 2, 3 light the blue, amber, white lamp (images 0 to 2); a button
// whose source is selected (1) shows its lit image, one that is not (0) none of
// them, so the unlit button of the face shows. One callback per icon.
template <std::uint32_t Token>
double GAUGE_CALL lamp_image(Element* element) {
    return as<Icon>(element)->variable.value - 1.0;
}

// ---------------------------------------------------------------------------
// Declarations.

constexpr FailureEntry kFailures[] = {failure(20, kFailureZero), failure(21, kFailureZero),
                                      kFailureListEnd};

constexpr GaugeHeader* kGauge = &audio.record;

template <std::uint32_t Token>
constexpr Icon800 lamp(std::uint32_t bitmap, std::int32_t x, std::int32_t y,
                       std::uint32_t image_count) {
    return stack_icon({.gauge = kGauge,
                       .bitmap = bitmap,
                       .x = x,
                       .y = y,
                       .image_count = image_count,
                       .image_flags = kLitFlags,
                       .token = Token,
                       .failures = kFailures,
                       .callback = lamp_image<Token>});
}

template <std::uint32_t Token>
constexpr Icon800 button(std::int32_t x) {
    return lamp<Token>(bitmap::kAudioButtonLit, x, 22, 1);
}

constinit Icon800 marker_lamps = lamp<kMarkerToken>(bitmap::kMarkerBlueLit, 22, 26, 3);
constinit Icon800 com1_button = button<ids::token::kCom1Audio>(154);
constinit Icon800 com2_button = button<ids::token::kCom2Audio>(197);
constinit Icon800 nav1_button = button<ids::token::kNav1Audio>(241);
constinit Icon800 nav2_button = button<ids::token::kNav2Audio>(285);
constinit Icon800 dme_button = button<ids::token::kDmeAudio>(330);
constinit Icon800 adf_button = button<ids::token::kAdfAudio>(420);
constinit Icon800 mkr_button = button<ids::token::kMarkerAudio>(375);

// ADF comes before MKR in the list although it lies further right.
constexpr Element* const face_children[] = {
    &marker_lamps.record.common, &com1_button.record.common, &com2_button.record.common,
    &nav1_button.record.common,  &nav2_button.record.common, &dme_button.record.common,
    &adf_button.record.common,   &mkr_button.record.common,  nullptr};
constinit StaticImage face = declare_face({.gauge = kGauge,
                                           .bitmap = bitmap::kAudioFace,
                                           .image_flags = kImageTransparent,
                                           .children = face_children});
constexpr Element* const elements[] = {&face.common, nullptr};

// clang-format off
constexpr MouseRect mouse_rects[] = {
    mouse_parent(0, 0, 0, 0),
        mouse_parent(19, 18, 14, 18, ids::help::kInnerMarkerLamp),  // top lamp
        kMouseRectEndParent,
        mouse_parent(19, 37, 14, 18, ids::help::kOuterMarkerLamp),  // middle lamp
        kMouseRectEndParent,
        mouse_parent(19, 58, 14, 18, ids::help::kMiddleMarkerLamp),  // bottom lamp
        kMouseRectEndParent,
        mouse_key_event(154, 22, 16, 24, kCursorHand, kMouseLeftClick, ids::event::kCom1AudioToggle),  // COM 1
        mouse_key_event(197, 22, 16, 24, kCursorHand, kMouseLeftClick, ids::event::kCom2AudioToggle),  // COM 2
        mouse_key_event(241, 22, 16, 24, kCursorHand, kMouseLeftClick, ids::event::kNav1AudioToggle),  // NAV 1
        mouse_key_event(285, 22, 16, 24, kCursorHand, kMouseLeftClick, ids::event::kNav2AudioToggle),  // NAV 2
        mouse_key_event(330, 21, 16, 24, kCursorHand, kMouseLeftClick, ids::event::kDmeAudioToggle),  // DME
        mouse_key_event(375, 22, 16, 24, kCursorHand, kMouseLeftClick, ids::event::kMarkerAudioToggle),  // MKR
        mouse_key_event(420, 22, 16, 24, kCursorHand, kMouseLeftClick, ids::event::kAdfAudioToggle),  // ADF
    kMouseRectEndParent,
    kMouseRectEnd,
};
// clang-format on

}  // namespace

GaugeHeader800 audio = stack_gauge("RadioAudio", elements, mouse_rects);

}  // namespace radios
