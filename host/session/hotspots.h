// Every click rectangle of a window's gauges, where it lies on the window and
// what it does: for the hotspot overlay and for people finding their way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry.h"
#include "panel_session.h"

namespace view {

struct Hotspot {
    const render::PlacedGauge* gauge = nullptr;
    int area = 0;  // 1-based number in the gauge's rectangle list
    Box box;       // in window pixels
    std::int32_t cursor = -1;
    std::string cursor_name;
    std::uint32_t help_id = 0;  // of the innermost parent with one
    std::string help;           // its name; empty for none
    std::string action;         // the key event's name, or "mouse function"
    std::uint32_t flags = 0;

    // "Radios!RadioComNav1 #3 at 12,40 60x30: hand, COM 1 tuning, mouse function"
    std::string text() const;
};

// "arrow", "up arrow", "down arrow", "hand", or "cursor N".
std::string cursor_name(std::int32_t cursor);
// The help id's name, "help id 0x..." when it has none, "" for 0.
std::string help_name(std::uint32_t help_id);

std::vector<Hotspot> hotspots(const PanelSession& session, const panel::Window& window);

// For a finger, broader than the click areas it aims at: the point itself when
// a click area holds it, else the nearest point of the nearest click area
// within `reach` picture units (a little inside its edge); none when none is
// that near.
std::optional<PicturePoint> within_reach(const PanelSession& session, const panel::Window& window,
                                         PicturePoint point, double reach);

}  // namespace view
