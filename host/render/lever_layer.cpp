/*
 * Places the host-drawn lever handles. It decides which placed gauges get a handle, turns a
 * gauge's drag area into a slot with top and bottom handle positions, maps the lever's host value
 * to a lift between those ends, paints the handle picture and places it as an ElementLook. The
 * picture is painted apart from its position, and the look keeps only a pointer to it, so the
 * Image must outlive every look made from it.
 */
#include "lever_layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ids.h"

namespace render {
namespace {

constexpr double kTravel = 16383;
// The handle's centre runs from this far down its area (full travel) to this
// far (the other end): the handle, half its height either side, stays inside.
constexpr double kTopAt = 0.14, kBottomAt = 0.78;
constexpr double kHandleHeight = 26, kMaxHandleWidth = 58, kSideRoom = 10;

struct Colour {
    double r, g, b;
};

// A handle's face colour: the levers are told apart by colour, as in the
// aircraft (black throttle, red mixture, blue propeller, white flaps).
Colour face_of(Lever lever) {
    switch (lever) {
        case Lever::kFlaps:
            return {0.88, 0.88, 0.86};
        case Lever::kThrottle:
            return {0.16, 0.16, 0.17};
        case Lever::kMixture:
            return {0.78, 0.10, 0.08};
        case Lever::kPropeller:
            return {0.14, 0.28, 0.70};
    }
    // Reached only for a value outside the four enumerators, which gets a neutral grey.
    return {0.5, 0.5, 0.5};
}

constexpr double kPi = std::numbers::pi;

// Traces a rounded rectangle as one closed sub-path, its corner arcs running clockwise from the
// top right; a radius above half the width or height would make the arcs overlap.
void rounded(cairo_t* cr, double x, double y, double width, double height, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

}  // namespace

std::optional<Lever> lever_area_of(const panel::GaugeEntry& entry) {
    // Only this module's four lever gauges have an area; any other gauge name in it yields none.
    if (entry.module != "Ostrel4") return std::nullopt;
    if (entry.gauge == "Flaps") return Lever::kFlaps;
    if (entry.gauge == "Acelerador") return Lever::kThrottle;
    if (entry.gauge == "Mescla") return Lever::kMixture;
    if (entry.gauge == "Paso") return Lever::kPropeller;
    return std::nullopt;
}

bool window_draws_lever(const panel::Window& window, Lever lever) {
    // Only the throttle and the mixture can be drawn by a window gauge, so flaps and propeller
    // always get false here.
    if (lever != Lever::kThrottle && lever != Lever::kMixture) return false;
    return std::any_of(window.gauges.begin(), window.gauges.end(), [](const auto& entry) {
        return entry.module == "Ostrel2" && entry.gauge == "Controls";
    });
}

std::optional<Lever> host_drawn_lever(const host::PlacedGauge& gauge) {
    const std::optional<Lever> lever = lever_area_of(*gauge.entry);
    // No handle when the gauge is not a lever area, or when a gauge in its window already paints
    // that lever.
    if (!lever || window_draws_lever(*gauge.window, *lever)) return std::nullopt;
    return lever;
}

AreaBox lever_area_box(const host::PlacedGauge& gauge) {
    // Placed size over the gauge's own size: own width 50 placed at 100 gives sx 2, so an area at
    // left 5 lands at entry x + 10.
    const double sx = static_cast<double>(gauge.width) / gauge.own_width;
    const double sy = static_cast<double>(gauge.height) / gauge.own_height;
    // The first area without a parent is taken as the drag area.
    for (const host::MouseArea& area : gauge.placement->mouse().areas()) {
        if (area.parent) continue;
        const double left = static_cast<double>(area.left), top = static_cast<double>(area.top);
        return {gauge.entry->x + left * sx, gauge.entry->y + top * sy,
                gauge.entry->x + (left + area.rect->width) * sx,
                gauge.entry->y + (top + area.rect->height) * sy};
    }
    // With no such area, the whole placed gauge serves as the box.
    return {static_cast<double>(gauge.entry->x), static_cast<double>(gauge.entry->y),
            static_cast<double>(gauge.entry->x + gauge.width),
            static_cast<double>(gauge.entry->y + gauge.height)};
}

LeverTravel lever_travel(const AreaBox& area) {
    const double height = area.y1 - area.y0;
    // Handle width is the area width less the side room, kept between 8 and the maximum. An area
    // 100 wide and 200 tall starting at 0 gives width 58, x 50, top 28 and bottom 156.
    const double width = std::max(8.0, std::min(kMaxHandleWidth, area.x1 - area.x0 - kSideRoom));
    return {std::round((area.x0 + area.x1) / 2), std::round(area.y0 + kTopAt * height),
            std::round(area.y0 + kBottomAt * height), width, kHandleHeight};
}

std::uint32_t lever_token(Lever lever) {
    switch (lever) {
        case Lever::kFlaps:
            return ids::token::kFlapPosition;
        case Lever::kThrottle:
            return ids::token::kThrottleLever;
        case Lever::kMixture:
            return ids::token::kMixtureLever;
        case Lever::kPropeller:
            return ids::token::kPropellerLever;
    }
    // Reached only for a value outside the enumerators.
    return 0;
}

double lever_lift(Lever lever, double value) {
    // Values are clamped to 0..kTravel, so 8191.5 gives 0.5 and 20000 gives 1. The flaps invert,
    // so 16383 puts them at lift 0.
    const double share = std::isnan(value) ? 0 : std::clamp(value / kTravel, 0.0, 1.0);
    return lever == Lever::kFlaps ? 1 - share : share;
}

// A handle seen from the pilot's seat: a moulded grip across the slot, lit
// along its top edge, with grooves for the fingers.
Image paint_lever_handle(Lever lever, const LeverTravel& travel, double scale) {
    const double width = travel.handle_width * scale, height = travel.handle_height * scale;
    Image image(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
    ContextPtr context = image.context();
    cairo_t* cr = context.get();
    const Colour face = face_of(lever);
    const double radius = std::min(width, height) * 0.35;
    // Inset by half a pixel so a one-pixel outline falls on whole pixels instead of blurring
    // across two.
    rounded(cr, 0.5, 0.5, width - 1, height - 1, radius);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(shade, 0, std::min(1.0, face.r + 0.25),
                                     std::min(1.0, face.g + 0.25), std::min(1.0, face.b + 0.25));
    // The shade runs from a lighter face at the top (each channel raised by 0.25, capped at 1) to
    // 55% of the face at the bottom.
    cairo_pattern_add_color_stop_rgb(shade, 1, face.r * 0.55, face.g * 0.55, face.b * 0.55);
    cairo_set_source(cr, shade);
    // Keeping the path lets the same outline be stroked dark afterwards.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    cairo_set_source_rgb(cr, 0.03, 0.03, 0.03);
    cairo_set_line_width(cr, std::max(1.0, scale));
    cairo_stroke(cr);
    cairo_set_line_width(cr, std::max(1.0, 1.2 * scale));
    for (int groove = 1; groove <= 3; ++groove) {
        // The grooves sit at 42%, 59% and 76% of the handle's height.
        const double y = height * (0.25 + 0.17 * groove);
        cairo_move_to(cr, width * 0.18, y);
        cairo_line_to(cr, width * 0.82, y);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_stroke(cr);
    }
    check(cr, "drawing a lever handle");
    // Flushes pending drawing so the surface data is complete before the picture is used.
    cairo_surface_flush(image.surface());
    return image;
}

ElementLook lever_look(const Image& handle, const LeverTravel& travel, double lift, double scale) {
    // Lift 0 puts the centre at bottom and lift 1 at top. With top 28 and bottom 156, lift 0.5
    // gives 92; this is then scaled and offset by half the picture to find its top-left corner.
    const double centre_y = travel.bottom - lift * (travel.bottom - travel.top);
    const double x = std::round(travel.x * scale - handle.width() / 2.0);
    const double y = std::round(centre_y * scale - handle.height() / 2.0);
    ElementLook look;
    look.picture = &handle;
    cairo_matrix_init_translate(&look.matrix, x, y);
    // The box is the picture's pixel rectangle at that rounded corner.
    look.box = {static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + handle.width(),
                static_cast<int>(y) + handle.height()};
    return look;
}

}  // namespace render
