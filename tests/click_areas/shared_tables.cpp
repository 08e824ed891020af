/*
 * Builds the click-area tables and reading cases that more than one module's tests share, as data
 * for probe and read_cases. Each function returns a fresh table by value, so a caller may append
 * to or change its copy. The reading tables are built from small row structs, one value or pair of
 * values plus the image or value expected. Each row becomes one case with a single reading, so
 * every row is checked on a freshly loaded module.
 */
#include "shared_tables.h"

#include <string>

namespace click_areas {
namespace {

// Cursor values expected over an area: kHand on buttons and switches, kDown and kUp on the left
// and right halves of a knob.
constexpr std::int32_t kUp = 1, kDown = 2, kHand = 5;
constexpr std::uint32_t kClick = 0x20000000;

}  // namespace

// The right half starts at left.x + left.width, so the halves adjoin with no gap and each names
// the other as the area beyond the shared side. For example, left {10, 15, 20, 50} gives right
// {30, 15, 20, 50}, and pixel x = 30, just beyond the left half, is the right half's first column.
std::vector<Area> knob_halves(const char* left_name, const char* right_name, Box left,
                              std::uint32_t left_event, std::uint32_t right_event,
                              std::uint32_t flags) {
    const Box right{left.x + left.width, left.y, left.width, left.height};
    return {
        {left_name, left, kDown, flags, sends(left_event), {nullptr, right_name, nullptr, nullptr}},
        {right_name, right, kUp, flags, sends(right_event), {left_name, nullptr, nullptr, nullptr}},
    };
}

// Each control is a parent with one child; the boxes here are the children's,
// made absolute. The two master halves adjoin at x = 111.
GaugeAreas switch_strip_areas() {
    // Only the two master halves adjoin (92 + 19 = 111). Every other box leaves a gap to its
    // neighbour, for example ALT ends at x = 129 and the fuel pump starts at 142, so no other side
    // names a neighbour.
    return {"Switch",
            {},
            {
                {"master BAT",
                 {92, 26, 19, 59},
                 kHand,
                 kClick,
                 sends(0x102C1),
                 {nullptr, "master ALT", nullptr, nullptr}},
                {"master ALT",
                 {111, 26, 19, 59},
                 kHand,
                 kClick,
                 sends(0x102C2),
                 {"master BAT", nullptr, nullptr, nullptr}},
                {"fuel pump", {142, 27, 40, 65}, kHand, kClick, sends(0x102BD)},
                {"landing light", {191, 27, 37, 60}, kHand, kClick, sends(0x100D7)},
                {"anti-collision light", {236, 28, 38, 61}, kHand, kClick, sends(0x102BF)},
                {"pitot heat", {281, 27, 40, 62}, kHand, kClick, sends(0x10142)},
                {"panel lights", {325, 24, 30, 60}, kHand, kClick, sends(0x100D6)},
                {"strobe lights", {380, 25, 34, 64}, kHand, kClick, sends(0x10018)},
            }};
}

GaugeAreas carb_heat_areas() {
    // The one area starts at the gauge origin, so the pixels beyond its left and top sides have
    // negative coordinates.
    return {"Carbheat", {}, {{"knob", {0, 0, 49, 211}, kHand, kClick, sends(0x10023)}}};
}

// Switch element 2: the master switch, from battery (364) and alternator (363);
// only 0 and exactly 1.0 count.
std::vector<ReadingCase> master_switch_cases() {
    // -0.0 and the next double above 1.0 are set as raw bits, so the exact bit patterns reach the
    // host variable.
    constexpr std::uint64_t kMinusZero = 0x8000000000000000;
    constexpr std::uint64_t kJustAboveOne = 0x3FF0000000000001;
    struct Row {
        const char* label;
        Set battery, alternator;
        std::int32_t image;
    };
    // For 0 and 1 the image is battery + 2 × alternator, so 1/0 gives 1, 0/1 gives 2 and 1/1 gives
    // 3. -0.0 counts as 0, and every other value (2, 0.5, -1, just above 1) on either side gives
    // -1.
    const Row rows[] = {
        {"0/0", number(364, 0), number(363, 0), 0},
        {"1/0", number(364, 1), number(363, 0), 1},
        {"0/1", number(364, 0), number(363, 1), 2},
        {"1/1", number(364, 1), number(363, 1), 3},
        {"-0.0/0", raw(364, kMinusZero), number(363, 0), 0},
        {"0/-0.0", number(364, 0), raw(363, kMinusZero), 0},
        {"-0.0/1", raw(364, kMinusZero), number(363, 1), 2},
        {"2/0", number(364, 2), number(363, 0), -1},
        {"0/2", number(364, 0), number(363, 2), -1},
        {"1/2", number(364, 1), number(363, 2), -1},
        {"0.5/0", number(364, 0.5), number(363, 0), -1},
        {"1/0.5", number(364, 1), number(363, 0.5), -1},
        {"just above 1/0", raw(364, kJustAboveOne), number(363, 0), -1},
        {"0/just above 1", number(364, 0), raw(363, kJustAboveOne), -1},
        {"-1/0", number(364, -1), number(363, 0), -1},
    };
    // Each row becomes its own case with one reading of element 2, both tokens set before the
    // update.
    std::vector<ReadingCase> cases;
    for (const Row& row : rows)
        cases.push_back(
            {row.label, {{{row.battery, row.alternator}, {.element = 2, .image = row.image}}}});
    return cases;
}

// The window's image comes from the token's low 16 bits: 0 is the flag (2), 1 is TO (0) and 2 is
// FROM (1). 0x10001 still reads 1, while 0x101 reads 0x101 and shows none, which shows that the
// check uses 16 bits and not 8.
std::vector<ReadingCase> vor2_to_from_cases(std::uint32_t token, int element) {
    struct Row {
        const char* label;
        std::uint32_t value;
        std::int32_t image;
    };
    const Row rows[] = {
        {"0 is a flag", 0, 2},
        {"1 is TO", 1, 0},
        {"2 is FROM", 2, 1},
        {"3 shows none", 3, -1},
        {"0x101 shows none (the low 16 bits, not 8)", 0x101, -1},
        {"0x102 shows none", 0x102, -1},
        {"0x100 shows none", 0x100, -1},
        {"0x10001 is TO (bits above 15 ignored)", 0x10001, 0},
        {"0x10002 is FROM", 0x10002, 1},
        {"0x10000 is a flag", 0x10000, 2},
        {"0xFFFF shows none", 0xFFFF, -1},
    };
    std::vector<ReadingCase> cases;
    for (const Row& row : rows)
        cases.push_back({std::string("TO/FROM ") + row.label,
                         {{{whole(token, row.value)}, {.element = element, .image = row.image}}}});
    return cases;
}

// The needle's value is the engine speed (token 390) clamped to 0 to 3000. Values inside the range
// pass through unchanged, so 2999.5 stays 2999.5, while 3000.5 becomes 3000 and -0.5 becomes 0.
std::vector<ReadingCase> tachometer_cases(int element) {
    struct Row {
        double rpm, shown;
    };
    const Row rows[] = {{3000, 3000}, {3000.5, 3000}, {2999.5, 2999.5},
                        {0, 0},       {-0.5, 0},      {0.5, 0.5}};
    std::vector<ReadingCase> cases;
    // std::to_string prints six decimals, so labels read like "engine speed 3000.500000".
    for (const Row& row : rows)
        cases.push_back({"engine speed " + std::to_string(row.rpm),
                         {{{number(390, row.rpm)}, {.element = element, .value = row.shown}}}});
    return cases;
}

}  // namespace click_areas
