/*
 * Flattens a gauge's mouse rectangle list into areas with absolute gauge-pixel corners, then
 * answers each routing question by scanning that list in order. Children (non-parent entries) take
 * events and set cursors, while parents carry help ids.
 */
#include "mouse_map.h"

#include "mouse_nesting.h"

namespace host {

// The box is half-open: an area at left 10 with width 5 holds x 10 to 14, and a 0 x 0 area holds
// no point.
bool MouseArea::contains(Point point) const {
    return point.x >= left && point.x < left + rect->width && point.y >= top &&
           point.y < top + rect->height;
}

Point MouseArea::relative(Point point) const {
    return {static_cast<std::int32_t>(point.x - left), static_cast<std::int32_t>(point.y - top)};
}

MouseMap::MouseMap(const gauge::MouseRect* list) {
    for (const records::NestedRect& nested : records::nest_mouse_rects(list))
        areas_.push_back(
            {nested.rect, nested.number, nested.depth, nested.parent, nested.left, nested.top});
}

// The first qualifying child in list order wins, even where boxes overlap.
const MouseArea* MouseMap::target(Point point, std::uint32_t event) const {
    for (const MouseArea& area : areas_)
        if (!area.parent && (area.rect->flags & event) == event && area.contains(point))
            return &area;
    return nullptr;
}

const MouseArea* MouseMap::child_at(Point point) const {
    for (const MouseArea& area : areas_)
        if (!area.parent && area.contains(point)) return &area;
    return nullptr;
}

std::int32_t MouseMap::cursor_at(Point point) const {
    const MouseArea* child = child_at(point);
    return child != nullptr ? child->rect->cursor : gauge::kCursorNone;
}

std::uint32_t MouseMap::help_at(Point point) const {
    const MouseArea* best = nullptr;
    for (const MouseArea& area : areas_) {
        if (!area.parent || area.rect->help_id == 0) continue;
        const bool whole_gauge = area.depth == 0 && area.rect->width == 0 && area.rect->height == 0;
        if (!whole_gauge && !area.contains(point)) continue;
        // Strict greater-than keeps the earlier parent when two have the same depth, so the
        // deepest holder wins.
        if (best == nullptr || area.depth > best->depth) best = &area;
    }
    return best != nullptr ? best->rect->help_id : 0;
}

}  // namespace host
