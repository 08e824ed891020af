// What the VOR indicators and the ADF bearing indicator of Ostrel1 declare,
// read through the host: each element chain with its bitmaps, positions,
// pivots, flags, variables, tables and failure lists, and the mouse lists.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "element_rows.h"
#include "host.h"
#include "module_fixture.h"

namespace {

using gauge::Element;

using test::ElementRow;
using test::Failure;

// Tree pairs a gauge name of Ostrel1 with the rows its element chain must match, in chain order
// from the root.
struct Tree {
    const char* gauge;
    std::vector<ElementRow> rows;
};

// The failure lists are shared, so that every animated row of a gauge carries the same list: kV1
// for Vor1, kV2 for Vor2 and kBearing for the Adf needle.
const std::vector<Failure> kV1 = {{20, 2, 0}, {21, 2, 0}, {14, 2, 0}};
const std::vector<Failure> kV2 = {{20, 2, 0}, {15, 2, 0}};
const std::vector<Failure> kBearing = {{20, 2, 0}, {21, 2, 0}, {5, 2, 0}};

// Each chain starts with a static image at 0, 0 as its root. Adf and Vor2 end with a second static
// image, which comes last in their chains.
const Tree kTrees[] = {
    {"Vor1",
     {
         {gauge::kStaticImage, 0x100, 0, 0, 0, 0, 0x4001, 0, 0, false, {}, {}},
         {gauge::kSprite, 0x109, 16, 16, 150, 150, 0x4081, 854, 0, false, {}, {}},
         {gauge::kIcon, 0x103, 136, 197, 0, 0, 0x4003, 853, 3, true, kV1, {}},
         {gauge::kIcon, 0x107, 190, 124, 0, 0, 0x4003, 852, 2, true, kV1, {}},
         {gauge::kNeedle,
          0x101,
          147,
          50,
          -25,
          5,
          0x4003,
          849,
          6,
          true,
          kV1,
          {{232, 190, 1, 0}, {147, 200, 0, 0}, {57, 190, -1, 0}}},
         {gauge::kNeedle,
          0x101,
          55,
          151,
          -10,
          6,
          0x4003,
          850,
          6,
          true,
          kV1,
          {{215, 93, -1, 0}, {220, 151, 0, 0}, {213, 205, 1, 0}}},
     }},
    {"Adf",
     {
         {gauge::kStaticImage, 0x130, 0, 0, 0, 0, 0x4001, 0, 0, false, {}, {}},
         {gauge::kSprite, 0x134, 15, 14, 150, 150, 0x4081, 22, 0, false, {}, {}},
         {gauge::kNeedle, 0x132, 150, 150, 89, 7, 0x4002, 39, 0, true, kBearing, {}},
         {gauge::kStaticImage, 0x131, 0, 0, 0, 0, 0x4001, 0, 0, false, {}, {}},
     }},
    {"Vor2",
     {
         {gauge::kStaticImage, 0x160, 0, 0, 0, 0, 0x4001, 0, 0, false, {}, {}},
         {gauge::kSprite, 0x168, 18, 16, 150, 150, 0x4081, 54, 0, false, {}, {}},
         {gauge::kIcon, 0x164, 179, 139, 0, 0, 0x4003, 52, 3, true, kV2, {}},
         {gauge::kNeedle,
          0x162,
          149,
          50,
          -25,
          5,
          0x4003,
          50,
          6,
          false,
          kV2,
          {{210, 192, 127, 0}, {149, 200, 0, 0}, {78, 192, -128, 0}}},
         {gauge::kStaticImage, 0x161, 141, 55, 0, 0, 0x4001, 0, 0, false, {}, {}},
     }},
};

// The fixture loads Ostrel1 once; each test places the gauges it reads.
class VorAdfRecords : public test::ModuleFixture {
  protected:
    VorAdfRecords() : ModuleFixture("Ostrel1") {}
};

// Each element is the only child of the one before it, so the chain is the
// first-child chain the list-element helpers walk.
TEST_F(VorAdfRecords, ElementChainsAreDeclaredAsTheirTables) {
    // A gauge is placed on each pass, and SCOPED_TRACE names it in any failure from the row
    // comparison.
    for (const Tree& tree : kTrees) {
        host::Placement& placed = host.place("Ostrel1", tree.gauge);
        SCOPED_TRACE(tree.gauge);
        test::expect_element_rows(placed, tree.rows);
    }
}

// Rect mirrors the fields of gauge::MouseRect that the test compares. Entries of kind 1 or 2 are
// checked field by field; any other kind is checked by its kind alone.
struct Rect {
    std::uint32_t kind;
    std::int32_t x, y;
    std::uint32_t width, height;
    std::int32_t cursor;
    std::uint32_t help_id, flags, key_event;
};

// A whole-gauge parent with its tooltip, the knob parent with its own, the two
// halves, then the closing entries.
std::vector<Rect> knob_list(std::int32_t knob_x, std::uint32_t gauge_help, std::uint32_t knob_help,
                            std::uint32_t down, std::uint32_t up) {
    // For example, knob_list(2, ...) puts the knob parent at x 2, y 232, 64 pixels square. Its
    // halves are 32 by 64, at offsets 0 and 32, with cursor 2 on the down half and 1 on the up
    // half. The two kind-3 entries and the closing kind-0 entry are compared only by kind.
    return {
        {1, 0, 0, 0, 0, -1, gauge_help, 0, 0},
        {1, knob_x, 232, 64, 64, -1, knob_help, 0, 0},
        {2, 0, 0, 32, 64, 2, 0, 0x20200000, down},
        {2, 32, 0, 32, 64, 1, 0, 0x20200000, up},
        {3, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
}

// Adf's knob sits one pixel further right, at x 3. Its down event is the larger of its pair, where
// each VOR's down event is the smaller.
TEST_F(VorAdfRecords, MouseListsHoldOneKnobEach) {
    struct Case {
        const char* gauge;
        std::vector<Rect> rects;
    };
    const Case cases[] = {
        {"Vor1", knob_list(2, 0xAB72, 0xAB73, 0x1007E, 0x1007F)},
        {"Adf", knob_list(3, 0xAB00, 0xAB01, 0x1015A, 0x10159)},
        {"Vor2", knob_list(2, 0xAB74, 0xAB75, 0x10080, 0x10081)},
    };
    for (const Case& c : cases) {
        const gauge::MouseRect* list = host.place("Ostrel1", c.gauge).gauge().mouse_rects;
        // Only as many entries as the expected list holds are read, so nothing past the kind-0
        // entry is reached.
        for (std::size_t i = 0; i < c.rects.size(); ++i) {
            SCOPED_TRACE(std::string(c.gauge) + " rectangle " + std::to_string(i));
            const gauge::MouseRect& r = list[i];
            const Rect& e = c.rects[i];
            EXPECT_EQ(r.kind, e.kind);
            // Beyond the listed values, every entry of kind 1 or 2 must have no function and a
            // zero extra.
            if (e.kind == 1 || e.kind == 2) {
                EXPECT_EQ(r.x, e.x);
                EXPECT_EQ(r.y, e.y);
                EXPECT_EQ(r.width, e.width);
                EXPECT_EQ(r.height, e.height);
                EXPECT_EQ(r.cursor, e.cursor);
                EXPECT_EQ(r.help_id, e.help_id);
                EXPECT_EQ(r.flags, e.flags);
                EXPECT_EQ(r.key_event, e.key_event);
                EXPECT_EQ(r.function, nullptr);
                EXPECT_EQ(r.extra, 0u);
            }
        }
    }
}

}  // namespace
