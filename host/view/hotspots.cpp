/*
 * Lists a panel window's clickable mouse areas as Hotspot records and formats each as one line of
 * text. hotspots walks the session's gauges placed on that window. For each top-level mouse area,
 * it maps the rectangle into picture coordinates and records the cursor, the help id at the area's
 * corner and the action the area triggers. cursor_name and help_name turn raw ids into readable
 * names, and Hotspot::text joins a record into a line.
 */
#include "hotspots.h"

#include <cmath>

#include "names.h"

namespace view {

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
            // Unlisted cursor ids fall back to their number, so 3 gives "cursor 3".
            return "cursor " + std::to_string(cursor);
    }
}

std::string help_name(std::uint32_t help_id) {
    // Help id 0 means no help and yields an empty name, which text() then leaves out.
    if (help_id == 0) return {};
    const host::NamedId* name = host::find_help_id(help_id);
    // Ids missing from the help table are shown in hex.
    return name != nullptr ? name->name : "help id " + host::hex(help_id);
}

std::string Hotspot::text() const {
    // Box coordinates are rounded to whole numbers for display.
    const auto whole = [](double value) { return std::to_string(std::lround(value)); };
    std::string line = gauge->placement->alias() + " #" + std::to_string(area) + " at " +
                       whole(box.left) + "," + whole(box.top) + " " + whole(box.width) + "x" +
                       whole(box.height) + ": " + cursor_name;
    if (!help.empty()) line += ", " + help;
    return line + ", " + action;
}

std::vector<Hotspot> hotspots(const PanelSession& session, const panel::Window& window) {
    std::vector<Hotspot> found;
    for (const render::PlacedGauge& gauge : session.gauges()) {
        if (gauge.window != &window) continue;
        const auto [width, height] = session.own_size(*gauge.placement);
        const host::MouseMap& mouse = gauge.placement->mouse();
        for (const host::MouseArea& area : mouse.areas()) {
            // Areas with a parent are nested ones; only top-level areas become hotspots.
            if (area.parent) continue;
            const gauge::MouseRect& rect = *area.rect;
            Hotspot spot;
            spot.gauge = &gauge;
            spot.area = area.number;
            spot.box = picture_box(gauge, width, height, static_cast<double>(area.left),
                                   static_cast<double>(area.top), rect.width, rect.height);
            spot.cursor = rect.cursor;
            spot.cursor_name = cursor_name(rect.cursor);
            // The help id is looked up at the area's top-left corner, converted to pixels.
            spot.help_id = mouse.help_at({to_pixel(static_cast<double>(area.left)),
                                          to_pixel(static_cast<double>(area.top))});
            spot.help = help_name(spot.help_id);
            // A mouse function takes precedence over a key event, and an area with neither reports
            // "nothing".
            spot.action = rect.function != nullptr ? "mouse function"
                          : rect.key_event != 0    ? host::key_event_label(rect.key_event)
                                                   : "nothing";
            spot.flags = rect.flags;
            found.push_back(std::move(spot));
        }
    }
    return found;
}

}  // namespace view
