// The engine control levers the host draws. Ostrel4's lever gauges (Flaps,
// Acelerador, Mescla, Paso) draw nothing and read no lever: each is one
// invisible drag area, and where the lever stands is the host's. So in a
// window where no gauge draws a lever, the host draws its handle in the drag
// area, at the lever's position along the slot the panel's background paints
// there (lever_travel). Where a gauge of the same window draws the lever
// itself (Ostrel2's Controls: the throttle and the mixture), the host draws
// none: there the area only widens where that picture can be taken hold of.
#pragma once

#include <cstdint>
#include <optional>

#include "element_look.h"
#include "image.h"
#include "panel_placement.h"

namespace render {

enum class Lever { kFlaps, kThrottle, kMixture, kPropeller };

// Ostrel4's lever area for the entry's gauge; none for any other gauge.
std::optional<Lever> lever_area_of(const panel::GaugeEntry& entry);
// Whether a gauge of the window draws the lever itself.
bool window_draws_lever(const panel::Window& window, Lever lever);
// The lever the host draws for a placed gauge, if any.
std::optional<Lever> host_drawn_lever(const host::PlacedGauge& gauge);

// A lever gauge's drag area in the window's units.
struct AreaBox {
    double x0, y0, x1, y1;
};
AreaBox lever_area_box(const host::PlacedGauge& gauge);

// Along a drag area: the slot's centre line, and where the handle's centre
// stands at full travel (top) and at the other end (bottom), in window units.
// The handle stays inside the area at both ends, with room above and below
// for the ends' names.
struct LeverTravel {
    double x, top, bottom;
    double handle_width, handle_height;
};
LeverTravel lever_travel(const AreaBox& area);

// The host variable that holds the lever's position, 0 to 16383.
std::uint32_t lever_token(Lever lever);
// How far along its travel the lever stands, 0 at the bottom end to 1 at the
// top; the flaps run the other way (up, 0, at the top). NaN rests at 0.
double lever_lift(Lever lever, double value);

// The handle's picture at `scale` picture pixels per window unit.
Image paint_lever_handle(Lever lever, const LeverTravel& travel, double scale);
// Where that picture stands with the lever lifted `lift` (0 to 1).
ElementLook lever_look(const Image& handle, const LeverTravel& travel, double lift, double scale);

}  // namespace render
