// What the VOR indicators and the ADF bearing indicator of Ostrel1 declare,
// read through the host: each element chain with its bitmaps, positions,
// pivots, flags, variables, tables and failure lists, and the mouse lists.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host.h"
#include "test_paths.h"

namespace {

using gauge::Element;

using Failure = std::array<std::uint32_t, 3>;  // key, action, reserved

struct Row {
    std::uint32_t kind;
    std::uint32_t bitmap;
    std::int32_t x, y;
    std::int32_t offset_x, offset_y;
    std::uint32_t image_flags;
    std::uint32_t token;  // sprites: the rotation token
    std::uint32_t count;  // icons: images; needles: degrees per update
    bool has_callback;
    std::vector<Failure> failures;
    std::vector<gauge::NonlinearityEntry> table;  // needles
};

struct Tree {
    const char* gauge;
    std::vector<Row> rows;
};

const std::vector<Failure> kV1 = {{20, 2, 0}, {21, 2, 0}, {14, 2, 0}};
const std::vector<Failure> kV2 = {{20, 2, 0}, {15, 2, 0}};
const std::vector<Failure> kBearing = {{20, 2, 0}, {21, 2, 0}, {5, 2, 0}};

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

std::vector<Failure> failures_of(const Element& element) {
    std::vector<Failure> list;
    for (const gauge::FailureEntry* f = element.failures; f != nullptr && f->key != 0; ++f)
        list.push_back({f->key, f->action, f->reserved});
    return list;
}

class VorAdfRecords : public testing::Test {
  protected:
    VorAdfRecords() { host.load_module_named("Ostrel1", test::kModuleFolder); }
    host::Host host;
};

// Each element is the only child of the one before it, so the chain is the
// first-child chain the list-element helpers walk.
TEST_F(VorAdfRecords, ElementChainsAreDeclaredAsTheirTables) {
    for (const Tree& tree : kTrees) {
        host::Placement& placed = host.place("Ostrel1", tree.gauge);
        ASSERT_EQ(placed.elements().size(), tree.rows.size()) << tree.gauge;
        for (std::size_t i = 0; i < tree.rows.size(); ++i) {
            SCOPED_TRACE(std::string(tree.gauge) + " element " + std::to_string(i + 1));
            const Row& row = tree.rows[i];
            const host::ElementState& state = placed.elements()[i];
            Element& e = *state.element;
            EXPECT_EQ(state.depth, static_cast<int>(i));
            EXPECT_EQ(e.kind, row.kind);
            EXPECT_EQ(e.bitmap, row.bitmap);
            EXPECT_EQ(e.x, row.x);
            EXPECT_EQ(e.y, row.y);
            EXPECT_EQ(e.offset_x, row.offset_x);
            EXPECT_EQ(e.offset_y, row.offset_y);
            EXPECT_EQ(e.image_flags, row.image_flags);
            EXPECT_EQ(e.special_flags, 0u);
            EXPECT_EQ(e.gauge, &placed.gauge());
            EXPECT_EQ(failures_of(e), row.failures);
            const bool last = i + 1 == tree.rows.size();
            if (last) {
                EXPECT_TRUE(e.children == nullptr || e.children[0] == nullptr);
            } else {
                ASSERT_NE(e.children, nullptr);
                EXPECT_EQ(e.children[0], placed.elements()[i + 1].element);
                EXPECT_EQ(e.children[1], nullptr);
            }
            if (e.kind == gauge::kIcon) {
                const auto& icon = *gauge::as<gauge::Icon>(&e);
                EXPECT_EQ(icon.variable.token, row.token);
                EXPECT_EQ(icon.icon_count, row.count);
                EXPECT_EQ(icon.switch_type, 0u);
                EXPECT_EQ(icon.scroll_x, 0);
                EXPECT_EQ(icon.scroll_y, 0);
                EXPECT_EQ(icon.callback != nullptr, row.has_callback);
            } else if (e.kind == gauge::kNeedle) {
                const auto& needle = *gauge::as<gauge::Needle>(&e);
                EXPECT_EQ(needle.variable.token, row.token);
                EXPECT_EQ(needle.max_degrees_per_update, row.count);
                EXPECT_EQ(needle.callback != nullptr, row.has_callback);
                ASSERT_EQ(needle.table_entries, row.table.size());
                for (std::size_t t = 0; t < row.table.size(); ++t) {
                    EXPECT_EQ(needle.table[t].x, row.table[t].x);
                    EXPECT_EQ(needle.table[t].y, row.table[t].y);
                    EXPECT_EQ(needle.table[t].value, row.table[t].value);
                }
                if (row.table.empty()) {
                    EXPECT_EQ(needle.table, nullptr);
                }
            } else if (e.kind == gauge::kSprite) {
                const auto& sprite = *gauge::as<gauge::Sprite>(&e);
                EXPECT_EQ(sprite.rotation_variable.token, row.token);
                EXPECT_EQ(sprite.rotation_scale, 1.0);
                EXPECT_EQ(sprite.x_variable.token, 0u);
                EXPECT_EQ(sprite.y_variable.token, 0u);
                EXPECT_EQ(sprite.x_scale, 0.0);
                EXPECT_EQ(sprite.y_scale, 0.0);
                EXPECT_EQ(sprite.texture_scale_x, 0.95f);
                EXPECT_EQ(sprite.texture_scale_y, 0.95f);
            }
        }
    }
}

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
        for (std::size_t i = 0; i < c.rects.size(); ++i) {
            SCOPED_TRACE(std::string(c.gauge) + " rectangle " + std::to_string(i));
            const gauge::MouseRect& r = list[i];
            const Rect& e = c.rects[i];
            EXPECT_EQ(r.kind, e.kind);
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
