// How drawn_under judges what lies under a click rectangle, on small pictures
// made for the purpose: a picture's separate parts count one by one, and the
// rim of a dial that only crosses a corner still counts for nothing.
#include "drawn_under.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

constexpr render::Box kWindow{0, 0, 200, 200};
// The click rectangle: above and left of the lock ring's middle.
constexpr render::Box kArea{20, 30, 60, 80};

render::Image panel_face() {
    render::Image plain(kWindow.width(), kWindow.height());
    render::ContextPtr context = plain.context();
    cairo_set_source_rgb(context.get(), 0.2, 0.2, 0.21);
    cairo_paint(context.get());
    return plain;
}

struct Case {
    const char* what;
    bool with_name;  // a position's name printed inside the rectangle
    bool with_ring;  // the lock ring, of the same bitmap, crossing its corner
    bool visible;
};

TEST(DrawnUnder, SeparatePartsOfOnePictureCountOneByOne) {
    const Case cases[] = {
        {"a name printed in the rectangle beside the ring", true, true, true},
        {"a name alone", true, false, true},
        {"only the ring's rim across the corner", false, true, false},
    };
    const render::Image plain = panel_face();
    gauge::Element element{};
    element.kind = gauge::kStaticImage;
    for (const Case& c : cases) {
        render::Image picture(kWindow.width(), kWindow.height());
        {
            render::ContextPtr context = picture.context();
            cairo_t* cr = context.get();
            cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
            if (c.with_ring) {
                cairo_set_line_width(cr, 6);
                cairo_arc(cr, 110, 120, 62, 0, 2 * std::numbers::pi);
                cairo_stroke(cr);
            }
            if (c.with_name) {
                cairo_rectangle(cr, 28, 44, 14, 7);
                cairo_fill(cr);
            }
        }
        render::ElementLook look;
        look.picture = &picture;
        look.box = kWindow;
        const panel_checks::DrawnUnder drawn =
            panel_checks::drawn_under(plain, {{&element, &look}}, kArea);
        EXPECT_EQ(drawn.visible(), c.visible) << c.what << ": " << drawn.describe();
    }
}

}  // namespace
