// The panel clock. The hands show the host's time variables through their
// tables alone; only the digital field has a callback. The host carries out
// the key events of both click areas.
#include "clock.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "clock_bitmaps.h"
#include "declare.h"
#include "ids.h"
#include "mouse_rects.h"
#include "text.h"

namespace navclock {
namespace {

using namespace gauge;

// --- Digital field: "%05.2f" in five characters.

constexpr int kFieldChars = 5;
// The nearest values the field can show at either end.
constexpr double kFieldHighest = 99.99;
constexpr double kFieldLowest = -9.99;

// Whether "%05.2f" of the value fits the field: from about 99.995 up and from
// about -9.995 down the rounded text needs six characters or more.
bool fits_field(double value) {
    if (!std::isfinite(value)) return false;
    char text[8];
    return std::snprintf(text, sizeof text, "%05.2f", value) <= kFieldChars;
}

// What the field shows for a host value: the value itself while its text fits,
// otherwise the nearest end of the field, so the reading never loses its
// leading digits; NaN, which is no reading, shows 0.
double shown_in_field(double value) {
    if (std::isnan(value)) return 0;
    if (fits_field(value)) return value;
    return value > 0 ? kFieldHighest : kFieldLowest;
}

double GAUGE_CALL digital_field(Element* element) {
    String* field = as<String>(element);
    const double value = field->variables[0].value;
    write_text(field, "%05.2f", shown_in_field(value));
    return value;
}

// --- Hands: each table runs clockwise from twelve o'clock to just before it.

NonlinearityEntry hour_table[] = {{157, 35, 0, 0}, {101, 51, 11, 0}};
NonlinearityEntry minute_table[] = {{157, 35, 0, 0}, {145, 37, 59, 0}};
NonlinearityEntry second_table[] = {{157, 35, 0, 0}, {145, 37, 59, 0}};

constexpr std::int32_t kPivotX = 154;
constexpr std::int32_t kPivotY = 148;
constexpr std::uint32_t kHandFlags = kImageDialPart | kImageMoving | kImageTransparent;

// A hand turning about the dial's centre as its variable's table says, at once
// (no limit per update) and without a callback.
constexpr Needle hand(std::uint32_t bitmap, std::int32_t offset_x, std::int32_t offset_y,
                      std::uint32_t token, std::span<NonlinearityEntry> table,
                      Element* const* children) {
    return declare_needle({.gauge = &panel_clock,
                           .bitmap = bitmap,
                           .x = kPivotX,
                           .y = kPivotY,
                           .offset_x = offset_x,
                           .offset_y = offset_y,
                           .image_flags = kHandFlags,
                           .token = token,
                           .table = table,
                           .children = children});
}

constinit Needle second_hand =
    hand(bitmap::kSecondHand, 52, 7, ids::token::kClockSecond, second_table, nullptr);
constexpr Element* kMinuteHandChildren[] = {&second_hand.common, nullptr};
constinit Needle minute_hand =
    hand(bitmap::kMinuteHand, 11, 11, ids::token::kClockMinute, minute_table, kMinuteHandChildren);
constexpr Element* kHourHandChildren[] = {&minute_hand.common, nullptr};
constinit Needle hour_hand =
    hand(bitmap::kHourHand, 11, 11, ids::token::kClockHour, hour_table, kHourHandChildren);
constexpr Element* kFieldChildren[] = {&hour_hand.common, nullptr};

// Keyboard selection 23 lights the whole field.
constexpr HighlightEntry kFieldHighlights[] = {highlight(23, 0, 6), kHighlightListEnd};

constinit String field =
    declare_string({.gauge = &panel_clock,
                    .x = 87,
                    .y = 163,
                    .box_width = 140,
                    .box_height = 48,
                    .max_chars = kFieldChars,
                    .image_flags = kImageLuminous | kImageMoving | kImageTransparent,
                    .tokens = {ids::token::kClockDisplay},
                    .text_colour = 0x0000FF,
                    .background_colour = 0x000000,
                    .highlight_colour = 0x00FFFF,
                    .font = "Courier New",
                    .highlights = kFieldHighlights,
                    .callback = digital_field,
                    .children = kFieldChildren});
constexpr Element* kDialChildren[] = {&field.common, nullptr};

constinit StaticImage dial = declare_face({.gauge = &panel_clock,
                                           .bitmap = bitmap::kClockDial,
                                           .image_flags = kImageDialPart | kImageTransparent,
                                           .children = kDialChildren});
constexpr Element* kElements[] = {&dial.common, nullptr};

// The field's halves step its value, the knob's halves set the minute; one
// step per click.
constexpr MouseRect kMouseRects[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kClock),
    mouse_parent(87, 163, 140, 48, ids::help::kClockDisplay),
    mouse_key_event(0, 0, 70, 48, kCursorDown, kMouseLeftClick, ids::event::kClockDisplayDown),
    mouse_key_event(70, 0, 70, 48, kCursorUp, kMouseLeftClick, ids::event::kClockDisplayUp),
    kMouseRectEndParent,
    mouse_parent(0, 228, 72, 72),
    mouse_key_event(0, 0, 36, 72, kCursorDown, kMouseLeftClick, ids::event::kClockMinuteBack),
    mouse_key_event(36, 0, 36, 72, kCursorUp, kMouseLeftClick, ids::event::kClockMinuteForward),
    kMouseRectEndParent,
    kMouseRectEndParent,
    kMouseRectEnd,
};

}  // namespace

GaugeHeader panel_clock = declare_header(
    {.name = "Clock", .elements = kElements, .mouse_rects = kMouseRects, .default_width_mm = 70});

}  // namespace navclock
