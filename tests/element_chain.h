// Checking a gauge whose elements form one chain (each the only child of the
// one before) against the table that declares it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

#include "host.h"

namespace test {

struct ChainElement {
    int number;  // in drawing order, the root 1
    std::uint32_t kind, bitmap;
    std::int32_t x, y, offset_x, offset_y;
    std::uint32_t image_flags;  // as declared: the hide bit left out
};

// Every element where the table puts it, at the depth of its place in the
// chain, owned by the gauge, with no failure list and no special flags.
inline void expect_chain(host::Placement& placed, std::span<const ChainElement> chain) {
    ASSERT_EQ(placed.elements().size(), chain.size());
    for (const ChainElement& c : chain) {
        SCOPED_TRACE("element " + std::to_string(c.number));
        const gauge::Element& e = *placed.element(c.number).element;
        EXPECT_EQ(placed.element(c.number).depth, c.number - 1);
        EXPECT_EQ(e.kind, c.kind);
        EXPECT_EQ(e.bitmap, c.bitmap);
        EXPECT_EQ(e.x, c.x);
        EXPECT_EQ(e.y, c.y);
        EXPECT_EQ(e.offset_x, c.offset_x);
        EXPECT_EQ(e.offset_y, c.offset_y);
        EXPECT_EQ(e.image_flags & ~gauge::kImageHidden, c.image_flags);
        EXPECT_EQ(e.special_flags, 0u);
        const bool has_failures = e.failures != nullptr;
        EXPECT_FALSE(has_failures);
        const bool owned = e.gauge == &placed.gauge();
        EXPECT_TRUE(owned);
    }
}

}  // namespace test
