/*
 * Lists the top-level click rectangles of one window's gauges and finds a nearby clickable point
 * for touch input. hotspots walks the session's placed gauges and keeps those on the given window.
 * For each area with no parent, it builds a Hotspot with the box in window pixels, the cursor, the
 * help name and the action; text turns one such record into a line. within_reach first tries
 * PanelSession::hit at the point itself. Failing that, it clamps the point into each hotspot box
 * and keeps the closest clamped point that also hits a clickable rectangle.
 */
#include "hotspots.h"

#include <algorithm>
#include <cmath>

#include "names.h"

namespace view {

// Only -1, 1, 2 and 5 have names; any other value falls to the default, so 3 reads "cursor 3".
std::string cursor_name(std::int32_t cursor) {
    switch (cursor) {
        case -1:
            return "arrow";
        case 1:
            return "up arrow";
        case 2:
            return "down arrow";
        case 5:
            return "hand";
        default:
            return "cursor " + std::to_string(cursor);
    }
}

// Id 0 gives an empty string, which Hotspot::text then leaves out; an id the host's table lacks
// reads as "help id " followed by host::hex of it.
std::string help_name(std::uint32_t help_id) {
    if (help_id == 0) return {};
    const host::NamedId* name = host::find_help_id(help_id);
    return name != nullptr ? name->name : "help id " + host::hex(help_id);
}

std::string Hotspot::text() const {
    // Box coordinates print rounded by lround, which rounds halves away from zero, so a left of
    // 12.5 prints as 13.
    const auto whole = [](double value) { return std::to_string(std::lround(value)); };
    std::string line = gauge->placement->alias() + " #" + std::to_string(area) + " at " +
                       whole(box.left) + "," + whole(box.top) + " " + whole(box.width) + "x" +
                       whole(box.height) + ": " + cursor_name;
    // Without help the line reads like "...: hand, mouse function".
    if (!help.empty()) line += ", " + help;
    return line + ", " + action;
}

std::vector<Hotspot> hotspots(const PanelSession& session, const panel::Window& window) {
    std::vector<Hotspot> found;
    for (const render::PlacedGauge& gauge : session.gauges()) {
        // The window is matched by address, so it must be the object from the session's own
        // configuration, not a copy.
        if (gauge.window != &window) continue;
        const auto [width, height] = session.own_size(*gauge.placement);
        const host::MouseMap& mouse = gauge.placement->mouse();
        for (const host::MouseArea& area : mouse.areas()) {
            // Areas nested under a parent are skipped, so each hotspot is a top-level area.
            if (area.parent) continue;
            const gauge::MouseRect& rect = *area.rect;
            Hotspot spot;
            spot.gauge = &gauge;
            spot.area = area.number;
            // The area's corner and the rectangle's size go through picture_box with the gauge's
            // own pixel size, giving the box in window pixels.
            spot.box = picture_box(gauge, width, height, static_cast<double>(area.left),
                                   static_cast<double>(area.top), rect.width, rect.height);
            spot.cursor = rect.cursor;
            spot.cursor_name = cursor_name(rect.cursor);
            // The help id is the one at the area's top-left corner, converted by to_pixel.
            spot.help_id = mouse.help_at({to_pixel(static_cast<double>(area.left)),
                                          to_pixel(static_cast<double>(area.top))});
            spot.help = help_name(spot.help_id);
            // A mouse function wins over a key event; a rectangle with neither reads "nothing".
            spot.action = rect.function != nullptr ? "mouse function"
                          : rect.key_event != 0    ? host::key_event_label(rect.key_event)
                                                   : "nothing";
            spot.flags = rect.flags;
            found.push_back(std::move(spot));
        }
    }
    return found;
}

std::optional<PicturePoint> within_reach(const PanelSession& session, const panel::Window& window,
                                         PicturePoint point, double reach) {
    // A point that already lands on a click rectangle comes back unchanged, with no search.
    if (const auto hit = session.hit(window, point); hit && hit->clickable) return point;
    std::optional<PicturePoint> nearest;
    // Starting at reach means a box farther than reach is never chosen; an equal distance later in
    // the list replaces the earlier one.
    double best = reach;
    for (const Hotspot& spot : hotspots(session, window)) {
        // The box's point nearest the finger, half a unit inside its edge.
        const Box& box = spot.box;
        // The inset is at most half the box, so the clamp bounds never cross: a box 0.6 wide gets
        // an inset of 0.3, which pins the point to its centre line.
        const double inset = std::min({0.5, box.width / 2, box.height / 2});
        const PicturePoint inside{
            std::clamp(point.x, box.left + inset, box.left + box.width - inset),
            std::clamp(point.y, box.top + inset, box.top + box.height - inset)};
        // Example: point (0,0) and a box at left 10, top 0, 20 by 20 give inside (10.5, 0.5) and a
        // distance of about 10.51.
        const double distance = std::hypot(inside.x - point.x, inside.y - point.y);
        if (distance > best) continue;
        // Only where the press would land on this area, not on a gauge over it.
        if (const auto hit = session.hit(window, inside); !hit || !hit->clickable) continue;
        best = distance;
        nearest = inside;
    }
    return nearest;
}

}  // namespace view
