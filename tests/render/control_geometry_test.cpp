// A control works where it is drawn. In every window of every committed panel
// each click area is worked through the host as a pilot works it (a click in
// its middle; where it takes drags, a drag from its middle to its top edge
// and, the next time round, to its bottom edge), three times round, and every
// picture of the window that changes is noted with the areas that changed it.
// A moving picture (a lever, knob, key, switch, or the lever the host draws)
// is drawn as a control of those areas when its moved ink (moved_ink.h), over
// all the positions it can take, lies partly over them (kReading); one whose
// ink lies elsewhere is a reading the areas set (a course card, a heading
// bug). A picture an area only shows or hides (a face swapped for another)
// is not moved by it. Then:
//   - at least kInside of a control's moved ink lies inside the areas that
//     move it;
//   - each area that moves a control lies over some of that ink;
//   - an area that changes nothing in its window opens or closes a window;
//   - no two gauges' areas share a pixel, except where listed below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "known_faults.h"
#include "lever_layer.h"
#include "moved_ink.h"
#include "panel_sweep.h"

namespace {

namespace fs = std::filesystem;
using panel_checks::LoadedPanel;
using panel_checks::PanelWindowGauge;

// The share of a control's moved ink that must lie inside its areas.
constexpr double kInside = 0.80;
// Below this share a moving picture is a reading the areas set, not the thing
// a pilot takes hold of: its ink lies elsewhere on the dial, or, like the
// transponder's digit wheels above their knobs, only its edge comes near.
constexpr double kReading = 0.15;
constexpr int kRounds = 3;
constexpr int kDragStep = 6;  // pixels between drag notifications
constexpr int kLeverSteps = 8;

// Pairs of gauges whose areas may overlap, and why.
struct AllowedOverlap {
    const char* first;
    const char* second;
    const char* why;
};
const std::vector<AllowedOverlap> kAllowedOverlaps = {
    {"Ostrel1!Vor2", "Ostrel1!Rpm2",
     "the tachometer overlay lies over the VOR 2 indicator, its click anywhere showing or hiding "
     "it"},
};

std::string where(const LoadedPanel& panel, const panel::Window& window) {
    return "panel " + panel.name() + ", window \"" + window.title + "\"";
}

std::string module_gauge(const PanelWindowGauge& gauge) {
    return gauge.placed->entry->module + "!" + gauge.placed->entry->gauge;
}

// One click area of one gauge of the window.
struct Area {
    PanelWindowGauge gauge;
    const host::MouseArea* area;

    std::string name() const {
        return panel_checks::gauge_name(gauge) + " click area " + std::to_string(area->number);
    }
    // Whether a click at the window pixel reaches this area: the pixel mapped
    // to the gauge's own pixels as the viewer maps the pointer.
    bool holds(int x, int y) const {
        const render::PlacedGauge& placed = *gauge.placed;
        const auto gx = static_cast<std::int64_t>(std::floor(
            (x - placed.entry->x) * static_cast<double>(placed.own_width) / placed.width));
        const auto gy = static_cast<std::int64_t>(std::floor(
            (y - placed.entry->y) * static_cast<double>(placed.own_height) / placed.height));
        return gx >= area->left && gx < area->left + area->rect->width && gy >= area->top &&
               gy < area->top + area->rect->height;
    }
    // The window pixels it takes: a rectangle, x0 <= x < x1, y0 <= y < y1.
    render::Box pixels() const {
        const render::PlacedGauge& placed = *gauge.placed;
        const double sx = static_cast<double>(placed.width) / placed.own_width;
        const double sy = static_cast<double>(placed.height) / placed.own_height;
        const int x = static_cast<int>(std::floor(placed.entry->x + area->left * sx)) - 2;
        const int y = static_cast<int>(std::floor(placed.entry->y + area->top * sy)) - 2;
        const int w = static_cast<int>(std::ceil(area->rect->width * sx)) + 4;
        const int h = static_cast<int>(std::ceil(area->rect->height * sy)) + 4;
        render::Box box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
        for (int px = x; px < x + w; ++px)
            if (holds(px, placed.entry->y + static_cast<int>(area->top * sy + sy / 2)))
                box.x0 = std::min(box.x0, px), box.x1 = std::max(box.x1, px + 1);
        for (int py = y; py < y + h; ++py)
            if (holds(placed.entry->x + static_cast<int>(area->left * sx + sx / 2), py))
                box.y0 = std::min(box.y0, py), box.y1 = std::max(box.y1, py + 1);
        return box.empty() ? render::Box{} : box;
    }
};

std::vector<Area> click_areas(const std::vector<PanelWindowGauge>& gauges) {
    std::vector<Area> areas;
    for (const PanelWindowGauge& gauge : gauges)
        for (const host::MouseArea& area : gauge.placed->placement->mouse().areas())
            if (!area.parent && area.rect->flags != 0) areas.push_back({gauge, &area});
    return areas;
}

// A picture of the window: an element of a gauge, or (at the elements' end)
// the lever the host draws over it.
struct Picture {
    std::size_t slot;
    std::size_t at;
    auto operator<=>(const Picture&) const = default;
};

using Looks = std::vector<std::vector<render::ElementLook>>;

Looks looks_now(LoadedPanel& panel, const panel::Window& window) {
    panel.scene().update_window(window);
    const render::WindowFrame& frame = panel.paint(window);
    Looks looks;
    for (std::size_t slot = 0; slot < frame.gauge_count(); ++slot)
        looks.push_back(frame.looks(slot));
    return looks;
}

bool same_looks(const Looks& a, const Looks& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t slot = 0; slot < a.size(); ++slot) {
        if (a[slot].size() != b[slot].size()) return false;
        for (std::size_t at = 0; at < a[slot].size(); ++at)
            if (!a[slot][at].same(b[slot][at])) return false;
    }
    return true;
}

// Needles turn a few degrees an update: the window is updated until nothing
// moves any more, so that what moves after a click is what the click moved.
// `each` sees every update's looks.
Looks settled_looks(LoadedPanel& panel, const panel::Window& window,
                    const std::function<void(const Looks&)>& each = {}) {
    constexpr int kMostUpdates = 120;
    Looks looks = looks_now(panel, window);
    if (each) each(looks);
    for (int update = 0; update < kMostUpdates; ++update) {
        Looks next = looks_now(panel, window);
        if (each) each(next);
        if (same_looks(next, looks)) break;
        looks = std::move(next);
    }
    return looks;
}

std::vector<bool> open_windows(LoadedPanel& panel) {
    std::vector<bool> open;
    for (const panel::Window& window : panel.config().windows)
        open.push_back(panel.host().panel_windows().is_open(window.number));
    return open;
}

// A click in the area's middle; for a drag area a drag from the middle to its
// top edge (even rounds) or bottom edge (odd rounds), a notification every
// few pixels.
void work(host::Host& host, const Area& area, int round) {
    host::Placement& placement = *area.gauge.placed->placement;
    const auto& rect = *area.area->rect;
    const auto x = static_cast<std::int32_t>(area.area->left + rect.width / 2);
    const auto top = static_cast<std::int32_t>(area.area->top);
    const auto middle = static_cast<std::int32_t>(top + rect.height / 2);
    if ((rect.flags & gauge::kMouseMove) == 0) {
        host.click(placement, {x, middle});
        return;
    }
    if (!host.press(placement, {x, middle})) return;
    const std::int32_t end =
        round % 2 == 0 ? top : top + static_cast<std::int32_t>(rect.height) - 1;
    const std::int32_t step = end < middle ? -kDragStep : kDragStep;
    for (std::int32_t y = middle + step; (step < 0) ? y > end : y < end; y += step)
        host.move({x, y});
    host.move({x, end});
    host.release();
}

// What working each area of the window changes there.
struct Effects {
    std::map<Picture, std::set<std::size_t>> moved_by;  // picture -> indexes of areas
    std::vector<bool> changes;                          // per area: anything in the window
    std::vector<bool> toggles_window;                   // per area
};

Effects work_every_area(LoadedPanel& panel, const panel::Window& window,
                        const std::vector<Area>& areas) {
    Effects effects;
    effects.changes.assign(areas.size(), false);
    effects.toggles_window.assign(areas.size(), false);
    Looks before = settled_looks(panel, window);
    for (int round = 0; round < kRounds; ++round)
        for (std::size_t index = 0; index < areas.size(); ++index) {
            const std::vector<bool> open = open_windows(panel);
            work(panel.host(), areas[index], round);
            if (open_windows(panel) != open) effects.toggles_window[index] = true;
            // A picture shown or hidden (a face swapped for another) has not
            // moved: only one drawn before and after, and drawn otherwise.
            auto note = [&](const Looks& after) {
                for (std::size_t slot = 0; slot < after.size(); ++slot)
                    for (std::size_t at = 0; at < after[slot].size(); ++at) {
                        const render::ElementLook& now = after[slot][at];
                        if (at >= before[slot].size()) {
                            effects.changes[index] = true;
                            continue;
                        }
                        const render::ElementLook& was = before[slot][at];
                        if (now.same(was)) continue;
                        effects.changes[index] = true;
                        if (now.drawn() && was.drawn()) effects.moved_by[{slot, at}].insert(index);
                    }
            };
            before = settled_looks(panel, window, note);
        }
    return effects;
}

// The picture through every position it can take: an element through the
// sweep's positions, the host's lever from one end of its variable to the other.
panel_checks::MovedInk moved_ink(LoadedPanel& panel, const panel::Window& window,
                                 const PanelWindowGauge& gauge, std::size_t at) {
    const auto [width, height] = panel.window_size(window);
    panel_checks::MovedInk ink(width, height);
    host::Placement& placement = *gauge.placed->placement;
    if (at < placement.elements().size()) {
        panel.sweep_element(
            window, gauge, at,
            [&](const PanelWindowGauge&, const host::ElementState&, const panel_checks::Position&,
                const render::ElementLook& look) { ink.add(look); });
        return ink;
    }
    const std::optional<render::Lever> lever = render::host_drawn_lever(*gauge.placed);
    if (!lever) return ink;
    const std::uint32_t token = render::lever_token(*lever);
    host::HostVariables& variables = panel.host().variables();
    const double kept = variables.number(token);
    for (int step = 0; step <= kLeverSteps; ++step) {
        variables.set_number(token, 16383.0 * step / kLeverSteps);
        ink.add(panel.paint(window).looks(gauge.slot).at(at));
    }
    variables.set_number(token, kept);
    panel.paint(window);
    return ink;
}

std::string picture_name(const PanelWindowGauge& gauge, std::size_t at) {
    const auto& elements = gauge.placed->placement->elements();
    if (at < elements.size())
        return panel_checks::gauge_name(gauge) + " " + panel_checks::element_name(elements[at]);
    return panel_checks::gauge_name(gauge) + " lever drawn by the host";
}

std::string percent(double share) {
    std::ostringstream text;
    text.precision(3);
    text << 100 * share << " %";
    return text.str();
}

void apply_first_state(LoadedPanel& panel, const fs::path& config) {
    for (const char* state : {"cruise", "parked", "approach"})
        if (const auto file = panel_checks::state_beside(config, state)) {
            panel.apply_state(*file);
            return;
        }
}

class ControlGeometry : public testing::TestWithParam<fs::path> {};

TEST_P(ControlGeometry, EveryControlWorksWhereItIsDrawn) {
    LoadedPanel panel(GetParam());
    apply_first_state(panel, GetParam());
    panel_checks::FaultLedger ledger("control geometry", panel.name());
    for (const panel::Window& window : panel.config().windows) {
        const std::vector<PanelWindowGauge> gauges = panel.gauges_of(window);
        const std::vector<Area> areas = click_areas(gauges);
        const Effects effects = work_every_area(panel, window, areas);

        std::vector<bool> over_control_ink(areas.size(), false);
        std::vector<bool> moves_control(areas.size(), false);
        for (const auto& [picture, movers] : effects.moved_by) {
            const PanelWindowGauge& gauge = gauges[picture.slot];
            const panel_checks::MovedInk ink = moved_ink(panel, window, gauge, picture.at);
            const auto [width, height] = panel.window_size(window);
            int total = 0, inside = 0;
            std::vector<int> in_area(areas.size(), 0);
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    if (!ink.moved(x, y)) continue;
                    ++total;
                    bool held = false;
                    for (const std::size_t index : movers)
                        if (areas[index].holds(x, y)) {
                            ++in_area[index];
                            held = true;
                        }
                    inside += held ? 1 : 0;
                }
            if (total == 0) continue;  // a face shown or hidden, a text: nothing to take hold of
            const double share = static_cast<double>(inside) / total;
            std::string mover_names;
            for (const std::size_t index : movers)
                mover_names += (mover_names.empty() ? "" : ", ") + areas[index].name();
            const std::string name = picture_name(gauge, picture.at);
            std::cout << "[ INK      ] " << where(panel, window) << ": " << name << ": "
                      << percent(share) << " of " << total << " moved pixels inside " << mover_names
                      << "\n";
            if (share < kReading) continue;
            for (const std::size_t index : movers) {
                moves_control[index] = true;
                if (in_area[index] > 0) over_control_ink[index] = true;
            }
            if (share >= kInside) continue;
            std::ostringstream message;
            message << where(panel, window) << ", " << name << ": only " << percent(share) << " of "
                    << total << " moved pixels lie inside the areas that move it (" << mover_names
                    << "); at least " << percent(kInside) << " must";
            ledger.report(module_gauge(gauge), name, message.str());
        }
        for (std::size_t index = 0; index < areas.size(); ++index) {
            const Area& area = areas[index];
            if (moves_control[index] && !over_control_ink[index])
                ledger.report(module_gauge(area.gauge), area.name(),
                              where(panel, window) + ", " + area.name() +
                                  ": moves a control but lies over none of its ink");
            if (!effects.changes[index] && !effects.toggles_window[index])
                ledger.report(module_gauge(area.gauge), area.name(),
                              where(panel, window) + ", " + area.name() +
                                  ": working it changes nothing in its window");
        }
    }
}

bool overlap_allowed(const std::string& a, const std::string& b) {
    return std::any_of(kAllowedOverlaps.begin(), kAllowedOverlaps.end(), [&](const auto& entry) {
        return (entry.first == a && entry.second == b) || (entry.first == b && entry.second == a);
    });
}

TEST_P(ControlGeometry, NoTwoGaugesAreasOverlap) {
    LoadedPanel panel(GetParam());
    for (const panel::Window& window : panel.config().windows) {
        const std::vector<Area> areas = click_areas(panel.gauges_of(window));
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                if (areas[a].gauge.slot == areas[b].gauge.slot) continue;
                const render::Box first = areas[a].pixels(), second = areas[b].pixels();
                if (!first.intersects(second)) continue;
                if (overlap_allowed(module_gauge(areas[a].gauge), module_gauge(areas[b].gauge)))
                    continue;
                const render::Box shared = first.clipped(second);
                ADD_FAILURE() << where(panel, window) << ": " << areas[a].name() << " and "
                              << areas[b].name() << " both take the pixels x " << shared.x0 << ".."
                              << shared.x1 - 1 << ", y " << shared.y0 << ".." << shared.y1 - 1;
            }
    }
}

// The first and last pixel of a drag area and the one beyond, on the main
// panel, where Ostrel4's areas continue Controls' below its own.
TEST(ControlGeometryEdges, LeverAreasMeetEdgeToEdgeUnderTheGrips) {
    LoadedPanel panel(fs::path(PANEL_DIR) / "default" / "panel.cfg");
    const panel::Window& main = *panel.config().find_window("Main panel");
    const std::vector<Area> areas = click_areas(panel.gauges_of(main));
    auto area_of = [&](const std::string& gauge, int number) -> const Area& {
        for (const Area& area : areas)
            if (module_gauge(area.gauge) == gauge && area.area->number == number) return area;
        throw std::runtime_error(gauge + " has no area " + std::to_string(number));
    };
    struct Edge {
        const char* gauge;
        int number;
        render::Box pixels;  // first pixel x0, y0; last x1 - 1, y1 - 1
    };
    // Controls at (1390, 540): throttle (5,5,90,200), mixture (100,5,60,200);
    // the continuations below them to y 844, over the grips at idle and lean.
    const std::vector<Edge> edges = {
        {"Ostrel2!Controls", 2, {1395, 545, 1485, 745}},
        {"Ostrel2!Controls", 3, {1490, 545, 1550, 745}},
        {"Ostrel4!Acelerador", 2, {1395, 745, 1485, 845}},
        {"Ostrel4!Mescla", 2, {1490, 745, 1550, 845}},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(std::string(edge.gauge) + " area " + std::to_string(edge.number));
        const Area& area = area_of(edge.gauge, edge.number);
        const render::Box& box = edge.pixels;
        const int mid_x = (box.x0 + box.x1) / 2, mid_y = (box.y0 + box.y1) / 2;
        EXPECT_TRUE(area.holds(box.x0, mid_y));
        EXPECT_TRUE(area.holds(box.x1 - 1, mid_y));
        EXPECT_FALSE(area.holds(box.x0 - 1, mid_y));
        EXPECT_FALSE(area.holds(box.x1, mid_y));
        EXPECT_TRUE(area.holds(mid_x, box.y0));
        EXPECT_TRUE(area.holds(mid_x, box.y1 - 1));
        EXPECT_FALSE(area.holds(mid_x, box.y0 - 1));
        EXPECT_FALSE(area.holds(mid_x, box.y1));
    }
}

// A 2 x 2 square drawn at two places: its eight pixels moved; drawn twice at
// one place, nothing did; a pixel beyond the window is none of it.
TEST(MovedInk, CountsWhatMovesNotWhatStays) {
    render::Image square(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) square.set_pixel(x, y, {200, 30, 30, 255});
    auto at = [&square](int x, int y) {
        render::ElementLook look;
        look.picture = &square;
        cairo_matrix_init_translate(&look.matrix, x, y);
        look.box = {x, y, x + 2, y + 2};
        return look;
    };
    panel_checks::MovedInk moved(6, 2);
    moved.add(at(0, 0));
    moved.add(at(4, 0));
    EXPECT_EQ(moved.count(), 8);
    EXPECT_TRUE(moved.moved(0, 0));
    EXPECT_TRUE(moved.moved(5, 1));
    EXPECT_FALSE(moved.moved(2, 0));
    EXPECT_FALSE(moved.moved(6, 0));

    panel_checks::MovedInk still(6, 2);
    still.add(at(1, 0));
    still.add(at(1, 0));
    EXPECT_EQ(still.count(), 0);

    panel_checks::MovedInk clipped(6, 2);
    clipped.add(at(5, 0));
    clipped.add(at(0, 0));
    EXPECT_EQ(clipped.count(), 6);
}

std::string test_name(const testing::TestParamInfo<fs::path>& info) {
    return panel_checks::panel_name(info.param);
}

INSTANTIATE_TEST_SUITE_P(CommittedPanels, ControlGeometry,
                         testing::ValuesIn(panel_checks::committed_panels()), test_name);

}  // namespace
