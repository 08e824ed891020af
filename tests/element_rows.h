// Checking a gauge whose elements form one chain (each the only child of the
// one before) against a table of its records: kind, bitmap, place and flags,
// and with full rows also variable, callback, failure list and, for needles,
// the nonlinearity table.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host.h"

namespace test {

using Failure = std::array<std::uint32_t, 3>;  // key, action, reserved

struct ElementRow {
    std::uint32_t kind;
    std::uint32_t bitmap;
    std::int32_t x, y;
    std::int32_t offset_x, offset_y;
    std::uint32_t image_flags;  // as declared: the hide bit left out
    std::uint32_t token;        // sprites: the rotation token
    std::uint32_t count;        // icons: images; needles: degrees per update
    bool has_callback;
    std::vector<Failure> failures;
    std::vector<gauge::NonlinearityEntry> table;  // needles
};

inline std::vector<Failure> failures_of(const gauge::Element& element) {
    std::vector<Failure> list;
    for (const gauge::FailureEntry* f = element.failures; f != nullptr && f->key != 0; ++f)
        list.push_back({f->key, f->action, f->reserved});
    return list;
}

inline void expect_table(const gauge::Needle& needle, const ElementRow& row) {
    const bool has_table = needle.table != nullptr;
    EXPECT_EQ(has_table, !row.table.empty());
    ASSERT_EQ(needle.table_entries, row.table.size());
    for (std::size_t t = 0; t < row.table.size(); ++t) {
        EXPECT_EQ(needle.table[t].x, row.table[t].x) << "entry " << t;
        EXPECT_EQ(needle.table[t].y, row.table[t].y) << "entry " << t;
        EXPECT_EQ(needle.table[t].value, row.table[t].value) << "entry " << t;
    }
}

// What the element's kind adds to the common part.
inline void expect_kind_fields(gauge::Element& e, const ElementRow& row) {
    if (e.kind == gauge::kIcon) {
        const auto& icon = *gauge::as<gauge::Icon>(&e);
        EXPECT_EQ(icon.variable.token, row.token);
        EXPECT_EQ(icon.icon_count, row.count);
        EXPECT_EQ(icon.switch_type, 0u);
        EXPECT_EQ(icon.scroll_x, 0);
        EXPECT_EQ(icon.scroll_y, 0);
        const bool has_callback = icon.callback != nullptr;
        EXPECT_EQ(has_callback, row.has_callback);
    } else if (e.kind == gauge::kNeedle) {
        const auto& needle = *gauge::as<gauge::Needle>(&e);
        EXPECT_EQ(needle.variable.token, row.token);
        EXPECT_EQ(needle.max_degrees_per_update, row.count);
        const bool has_callback = needle.callback != nullptr;
        EXPECT_EQ(has_callback, row.has_callback);
        expect_table(needle, row);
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

// The common part of the element `number` (the root 1) of a chain: at the
// depth of its place, where the row puts it, owned by the gauge, without
// special flags.
struct CommonPart {
    std::uint32_t kind, bitmap;
    std::int32_t x, y, offset_x, offset_y;
    std::uint32_t image_flags;  // as declared: the hide bit left out
};

inline void expect_common_part(host::Placement& placed, int number, const CommonPart& row) {
    const host::ElementState& state = placed.element(number);
    const gauge::Element& e = *state.element;
    EXPECT_EQ(state.depth, number - 1);
    EXPECT_EQ(e.kind, row.kind);
    EXPECT_EQ(e.bitmap, row.bitmap);
    EXPECT_EQ(e.x, row.x);
    EXPECT_EQ(e.y, row.y);
    EXPECT_EQ(e.offset_x, row.offset_x);
    EXPECT_EQ(e.offset_y, row.offset_y);
    EXPECT_EQ(e.image_flags & ~gauge::kImageHidden, row.image_flags);
    EXPECT_EQ(e.special_flags, 0u);
    const bool owned = e.gauge == &placed.gauge();
    EXPECT_TRUE(owned);
}

// Each element the only child of the one before it, so the chain is the
// first-child chain the list-element helpers walk.
inline void expect_element_rows(host::Placement& placed, std::span<const ElementRow> rows) {
    ASSERT_EQ(placed.elements().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("element " + std::to_string(i + 1));
        const ElementRow& row = rows[i];
        gauge::Element& e = *placed.elements()[i].element;
        expect_common_part(
            placed, static_cast<int>(i) + 1,
            {row.kind, row.bitmap, row.x, row.y, row.offset_x, row.offset_y, row.image_flags});
        EXPECT_EQ(failures_of(e), row.failures);
        if (i + 1 == rows.size()) {
            EXPECT_TRUE(e.children == nullptr || e.children[0] == nullptr);
        } else {
            ASSERT_NE(e.children, nullptr);
            EXPECT_EQ(e.children[0], placed.elements()[i + 1].element);
            EXPECT_EQ(e.children[1], nullptr);
        }
        expect_kind_fields(e, row);
    }
}

struct ChainElement {
    int number;  // in drawing order, the root 1
    std::uint32_t kind, bitmap;
    std::int32_t x, y, offset_x, offset_y;
    std::uint32_t image_flags;  // as declared: the hide bit left out
};

// Every element as its common part declares, with no failure list.
inline void expect_chain(host::Placement& placed, std::span<const ChainElement> chain) {
    ASSERT_EQ(placed.elements().size(), chain.size());
    for (const ChainElement& c : chain) {
        SCOPED_TRACE("element " + std::to_string(c.number));
        expect_common_part(placed, c.number,
                           {c.kind, c.bitmap, c.x, c.y, c.offset_x, c.offset_y, c.image_flags});
        const bool has_failures = placed.element(c.number).element->failures != nullptr;
        EXPECT_FALSE(has_failures);
    }
}

}  // namespace test
