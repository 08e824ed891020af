// The DME shows the distance and ground speed of one of the host's two DME
// receivers, chosen by the R1/R2 lever; the slide switch blanks both fields.
// Switch and lever are the gauge's own. The callbacks return the receiver 1
// values whichever receiver is shown.
#include "dme.h"

#include <bit>

#include "bitmaps.h"
#include "ids.h"
#include "mouse_rects.h"
#include "numbers.h"
#include "stack_style.h"
#include "text.h"

namespace radios {
namespace {

using namespace gauge;

// The two fields list their receiver 1 token first and their receiver 2 token second, and the
// callbacks read variables[0] and variables[1] in that order.
constexpr std::uint32_t kDistance1Token = ids::token::kDme1Distance;
constexpr std::uint32_t kSpeed1Token = ids::token::kDme1Speed;
constexpr std::uint32_t kDistance2Token = ids::token::kDme2Distance;
constexpr std::uint32_t kSpeed2Token = ids::token::kDme2Speed;
constexpr std::uint32_t kUnreadToken = ids::token::kDmeUnread;

constexpr std::uint64_t kNoDistanceBits = 0xBFF0000000000000;  // exactly -1.0
// "%3d.%1d NM" fills the eight characters for 0 to 999.9 NM; beyond that, and
// for negative distances, it would run past them and show a second minus sign
// in the tenths. No DME reaches that far, so those show the dashes too.
constexpr double kDistanceLimit = 1000.0;
constexpr std::int32_t kSpeedLimit = 650;

// Set only through the slide switch's two mouse areas (set_state<power, 0> and <power, 1>) and
// shown by switch_image as the icon frame; while it is 0 both field callbacks blank their text.
std::int8_t power = 0;
// Must stay 0 or 1: toggle_receiver flips it by subtraction, the field callbacks pick variables[1]
// when it is 1, and selector_image returns it as the lever frame.
std::int8_t receiver = 0;  // 0: R1, 1: R2

// Compares bit patterns, so only exactly -1.0 counts; any other negative value is still caught by
// the range test in distance_text.
bool is_no_distance(double distance) {
    return std::bit_cast<std::uint64_t>(distance) == kNoDistanceBits;
}

// ---------------------------------------------------------------------------
// Element callbacks.

double GAUGE_CALL distance_text(Element* element) {
    String* field = as<String>(element);
    const double receiver1 = field->variables[0].value;
    if (power == 0) {
        clear_text(field);
        return receiver1;
    }
    const double distance = receiver == 0 ? receiver1 : field->variables[1].value;
    // Written as a negated range test so that NaN fails it too and shows the dashes.
    if (is_no_distance(distance) || !(distance >= 0.0 && distance < kDistanceLimit)) {
        write_text(field, "%s", "---.- NM");
    } else {
        const std::int32_t whole = truncate_to_int32(distance);
        // Both parts are truncated, not rounded: 12.37 gives whole 12 and tenths 3 (" 12.3 NM"),
        // and 12.99 gives " 12.9 NM".
        const std::int32_t tenths = truncate_to_int32((distance - whole) * 10.0);
        write_text(field, "%3d.%1d NM", static_cast<int>(whole), static_cast<int>(tenths));
    }
    return receiver1;
}

// Truncated knots, low 16 bits: a small negative speed becomes a large one.
std::uint32_t speed_of(double knots) {
    // For example, -3.0 truncates to -3 and masks to 0xFFFD (65533), which is past kSpeedLimit, so
    // speed_text shows dashes.
    return static_cast<std::uint32_t>(truncate_to_int32(knots)) & 0xFFFFu;
}

double GAUGE_CALL speed_text(Element* element) {
    String* field = as<String>(element);
    const std::uint32_t receiver1 = speed_of(field->variables[0].value);
    const std::uint32_t receiver2 = speed_of(field->variables[1].value);
    if (power == 0) {
        clear_text(field);
        return receiver1;
    }
    const std::uint32_t speed = receiver == 0 ? receiver1 : receiver2;
    // Zero also shows dashes, as does 650 and above; 649 shows " 649 KT".
    if (speed > 0 && speed < kSpeedLimit)
        write_text(field, "%4d KT", static_cast<int>(speed));
    else
        write_text(field, "%s", "---- KT");
    return receiver1;
}

double GAUGE_CALL switch_image(Element*) {
    return power;
}

double GAUGE_CALL selector_image(Element*) {
    return receiver;
}

// ---------------------------------------------------------------------------
// Mouse functions.

std::int32_t GAUGE_CALL toggle_receiver(MousePosition*, std::uint32_t) {
    // Flips 0 to 1 and 1 to 0 on each click in the lever's area.
    receiver = static_cast<std::int8_t>(1 - receiver);
    return 0;
}

// ---------------------------------------------------------------------------
// Declarations.

constexpr FailureEntry kFailures[] = {failure(20, kFailureHide), failure(21, kFailureHide),
                                      failure(13, kFailureNone), kFailureListEnd};

constexpr GaugeHeader* kGauge = &dme.record;

// The tree runs face, then power switch and selector, then distance field under the selector, then
// speed field under the distance field; each child list below is null-terminated.
constinit String800 speed_field =
    stack_display({.gauge = kGauge,
                   .x = 10,
                   .y = 25,
                   .box_width = 126,
                   .box_height = 35,
                   .max_chars = 7,
                   .image_flags = kLitFlags,
                   .tokens = {kSpeed1Token, kSpeed2Token, kUnreadToken},
                   .failures = kFailures,
                   .callback = speed_text});
constexpr Element* const distance_children[] = {&speed_field.record.common, nullptr};

constinit String800 distance_field =
    stack_display({.gauge = kGauge,
                   .x = 160,
                   .y = 25,
                   .box_width = 144,
                   .box_height = 35,
                   .max_chars = 8,
                   .image_flags = kLitFlags,
                   .tokens = {kDistance1Token, kDistance2Token, kUnreadToken},
                   .failures = kFailures,
                   .callback = distance_text,
                   .children = distance_children});
constexpr Element* const selector_children[] = {&distance_field.record.common, nullptr};

constinit Icon800 power_switch = stack_icon({.gauge = kGauge,
                                             .bitmap = bitmap::kDmeSlideOff,
                                             .x = 285,
                                             .y = 78,
                                             .image_count = 2,
                                             .image_flags = kImageTransparent,
                                             .callback = switch_image});

constinit Icon800 selector = stack_icon({.gauge = kGauge,
                                         .bitmap = bitmap::kDmeLeverR1,
                                         .x = 389,
                                         .y = 42,
                                         .image_count = 2,
                                         .image_flags = kImageTransparent,
                                         .callback = selector_image,
                                         .children = selector_children});

constexpr Element* const face_children[] = {&power_switch.record.common, &selector.record.common,
                                            nullptr};
constinit StaticImage face = declare_face({.gauge = kGauge,
                                           .bitmap = bitmap::kDmeFace,
                                           .image_flags = kImageTransparent,
                                           .children = face_children});
// The only root element; everything else hangs beneath the face.
constexpr Element* const elements[] = {&face.common, nullptr};

// clang-format off
constexpr MouseRect mouse_rects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kDme),
        mouse_function(290, 78, 20, 60, kCursorDown, kMouseLeftClick, set_state<power, 0>),
        mouse_function(315, 78, 20, 60, kCursorUp, kMouseLeftClick, set_state<power, 1>),
        mouse_parent(366, 30, 50, 60, ids::help::kDmeReceiverSelector),
            mouse_function(0, 0, 50, 60, kCursorHand, kMouseLeftClick, toggle_receiver),
        kMouseRectEndParent,
    kMouseRectEndParent,
    kMouseRectEnd,
};
// clang-format on

}  // namespace

// The header the element and mouse declarations above point to through kGauge.
GaugeHeader800 dme = stack_gauge("RadioDME", elements, mouse_rects);

}  // namespace radios
