/*
 * Defines the faulty RenderFixture gauges: strings whose highlight entries reach the ends of
 * 32-bit integers, strings whose failure and highlight lists fill 300-entry arrays with live
 * entries and no end entry, a display whose callback copies ten bytes into a string with max_chars
 * 3, and a gauge whose default width is 0. Each gauge is a static-image face over the background,
 * carrying its strings as nullptr-ended children, with a header from one helper. The three headers
 * lie outside the anonymous namespace, so the module's linkage record can list them.
 */
#include "faulty_gauges.h"

#include <array>
#include <cstring>

#include "fixture_layout.h"
#include "module.h"

namespace render_fixture {
namespace {

using namespace gauge;

// Shorthands for the ends of the 32-bit range that the extreme entries use.
constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

// Each entry is a selection id and the first and last character it covers, read the same way as
// kHighlights in render_fixture.cpp; this list keeps its closing entry, unlike the unended ones.
constexpr HighlightEntry kExtremeRanges[] = {{kWholeRange, 0, kMax},     {kTopOnly, kMax, kMax},
                                             {kReversed, 5, 2},          {kNegative, -3, -1},
                                             {kEveryNumber, kMin, kMax}, {kBottomOnly, kMin, kMin},
                                             {kAcrossZero, -1, 1},       {0, 0, 0}};

// Arrays longer than the host's bound whose every entry is a live one: a walk
// that trusted the end entry would run on past the array.
template <typename Entry>
constexpr std::array<Entry, kUnendedEntries> unended(Entry entry) {
    // Value-initialised and then filled, so every one of the kUnendedEntries slots holds `entry`
    // itself; being constexpr, the arrays are built at compile time.
    std::array<Entry, kUnendedEntries> entries{};
    entries.fill(entry);
    return entries;
}
constexpr auto kUnendedHighlights = unended(HighlightEntry{kUnendedSelection, 0, kMax});
// Every slot holds the same failure, kUnendedFailure, so no slot can act as an end entry.
constexpr auto kUnendedFailures = unended(FailureEntry{kUnendedFailure, 3, 0});

double GAUGE_CALL six_characters(Element* element) {
    // Seven bytes, "123.45" and its NUL, which fits a display whose max_chars is 6.
    std::memcpy(as<String>(element)->text, "123.45", 7);
    return 0;
}

// Nine characters and NUL into a buffer of three and NUL.
double GAUGE_CALL too_long(Element* element) {
    // Copies seven bytes more than the declared max_chars of 3 allows, for the Overrun gauge to
    // put to the host.
    std::memcpy(as<String>(element)->text, "OVERWRITE", 10);
    return 0;
}

// Builds a string at x 10 and the given height with the fixture's box, colours, font and opaque
// background; only y, max_chars and the callback vary, so each faulty string differs from a sound
// one in a single respect.
String display(int y, std::uint32_t max_chars, ElementCallback callback) {
    return {.common = {.kind = kString, .bitmap = kNoBitmap, .x = 10, .y = y},
            .box_width = kStringWidth,
            .box_height = kStringHeight,
            .text_colour = kTextColour,
            .background_colour = kOpaqueBackground,
            .highlight_colour = kHighlightColour,
            .font = "Quartz",
            .font_weight = 400,
            .character_set = 1,
            .text_format = 0x25,
            .max_chars = max_chars,
            .callback = callback};
}

// An immediately-called lambda lets the designated-initialiser result be changed before it becomes
// the global.
String extreme_ranges = [] {
    String string = display(10, 6, six_characters);
    string.highlights = kExtremeRanges;
    return string;
}();
// Both lists point into the 300-entry arrays, so nothing but a bound kept by the reader stops a
// walk along them.
String unended_lists = [] {
    String string = display(70, 6, six_characters);
    string.common.failures = kUnendedFailures.data();
    string.highlights = kUnendedHighlights.data();
    return string;
}();
// max_chars 3 against the ten bytes that too_long writes.
String overrun_display = display(10, 3, too_long);

// Both faulty-list strings are children of one face, so a single gauge, BadLists, carries them.
Element* const bad_list_children[] = {element_of(extreme_ranges), element_of(unended_lists),
                                      nullptr};
StaticImage bad_lists_face = {
    .common = {.kind = kStaticImage, .bitmap = kBackground, .children = bad_list_children}};
Element* const overrun_children[] = {element_of(overrun_display), nullptr};
StaticImage overrun_face = {
    .common = {.kind = kStaticImage, .bitmap = kBackground, .children = overrun_children}};

// One parent area with no cursor, closed at once, then the end mark: these gauges have no
// clickable areas.
constexpr MouseRect kNoAreas[] = {
    {.kind = kMouseParent, .cursor = kCursorNone}, {.kind = kMouseEndParent}, {.kind = kMouseEnd}};

Element* const bad_lists_list[] = {element_of(bad_lists_face), nullptr};
Element* const overrun_list[] = {element_of(overrun_face), nullptr};
StaticImage no_width_face = {.common = {.kind = kStaticImage, .bitmap = kBackground}};
Element* const no_width_list[] = {element_of(no_width_face), nullptr};

// Header shared by the three gauges: version 700, the module's routines, a default width of 100 mm
// and no gauge callback.
GaugeHeader header(const char* name, Element* const* list) {
    return {.version = 700,
            .name = name,
            .elements = list,
            .routines = module_routines,
            .default_width_mm = 100,
            .mouse_rects = kNoAreas};
}

}  // namespace

GaugeHeader bad_lists_gauge = header("BadLists", bad_lists_list);
GaugeHeader overrun_gauge = header("Overrun", overrun_list);
// Starts from the shared header and then zeroes the default width, the only fault NoWidth has.
GaugeHeader no_width_gauge = [] {
    GaugeHeader gauge = header("NoWidth", no_width_list);
    gauge.default_width_mm = 0;
    return gauge;
}();

}  // namespace render_fixture
