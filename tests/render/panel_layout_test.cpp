// Every committed panel as a pilot sees it: each visible element of each
// placed gauge, in every position it can take, stays inside its window; the
// pictures of different gauges do not lie on each other except where the
// table below says why; and under every rectangle that takes a click
// something is drawn that stands out from the plain panel face.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "drawn_under.h"
#include "known_faults.h"
#include "panel_sweep.h"

namespace {

namespace fs = std::filesystem;
using panel_checks::LoadedPanel;
using panel_checks::PanelWindowGauge;
using panel_checks::Position;

// Pixels whose alpha is at least this much are part of a picture; the fainter
// fringe of a filtered edge is not.
constexpr int kOpaque = 128;

// `why` is never read by the code and is there for people reading the table. A panel of "*"
// matches every panel.
struct AllowedOverlap {
    std::string panel;
    std::string first;
    std::string second;
    const char* why;
};
const std::vector<AllowedOverlap> kAllowedOverlaps = {
    {"*", "Ostrel1!Vor2", "Ostrel1!Rpm2",
     "the tachometer overlay lies over the VOR 2 indicator and is shown or hidden by a click"},
};

// The pair is matched in either order.
bool allowed(const std::string& panel, const std::string& a, const std::string& b) {
    return std::any_of(kAllowedOverlaps.begin(), kAllowedOverlaps.end(), [&](const auto& entry) {
        return (entry.panel == "*" || entry.panel == panel) &&
               ((entry.first == a && entry.second == b) || (entry.first == b && entry.second == a));
    });
}

std::string where(const LoadedPanel& panel, const panel::Window& window) {
    return "panel " + panel.name() + ", window \"" + window.title + "\"";
}

class PanelLayout : public testing::TestWithParam<fs::path> {};

// Every element's opaque pixels inside its window, at every position.
TEST_P(PanelLayout, NothingClipped) {
    // The constructor throws on any config problem, which fails the test before any window is
    // checked.
    LoadedPanel panel(GetParam());
    for (const panel::Window& window : panel.config().windows) {
        const auto size = panel.window_size(window);
        const int width = size.first;
        const int height = size.second;
        // Worst overflow of each element over all its positions.
        struct Overflow {
            int left = 0, top = 0, right = 0, bottom = 0;
            std::string position;
            int total() const { return left + top + right + bottom; }
        };
        std::map<std::pair<std::string, std::string>, Overflow> worst;
        panel.sweep(window, [&](const PanelWindowGauge& gauge, const host::ElementState& element,
                                const Position& position, const render::ElementLook& look) {
            Overflow overflow;
            overflow.position = position.label;
            panel_checks::visit_opaque_pixels(look, kOpaque, [&](int x, int y) {
                overflow.left = std::max(overflow.left, -x);
                overflow.top = std::max(overflow.top, -y);
                overflow.right = std::max(overflow.right, x + 1 - width);
                overflow.bottom = std::max(overflow.bottom, y + 1 - height);
            });
            // Only overflowing positions are kept, and of those the one with the largest summed
            // overflow; a later position with an equal total does not replace the earlier one.
            if (overflow.total() == 0) return;
            Overflow& kept =
                worst[{panel_checks::gauge_name(gauge), panel_checks::element_name(element)}];
            if (overflow.total() > kept.total()) kept = overflow;
        });
        for (const auto& [names, overflow] : worst)
            ADD_FAILURE() << where(panel, window) << ", gauge " << names.first << ", "
                          << names.second << " at " << overflow.position
                          << " is clipped by the window's edge (" << width << " x " << height
                          << "): " << overflow.left << " px past the left, " << overflow.top
                          << " past the top, " << overflow.right << " past the right, "
                          << overflow.bottom << " past the bottom";
    }
    // Problems gathered while sweeping, such as a slider with no known range, mark elements that
    // were never swept, so they fail here rather than pass silently.
    for (const std::string& problem : panel.problems())
        ADD_FAILURE() << "panel " << panel.name() << ": " << problem;
}

// No two gauges' pictures on the same pixels at any of their positions.
TEST_P(PanelLayout, NoUnlistedOverlaps) {
    LoadedPanel panel(GetParam());
    for (const panel::Window& window : panel.config().windows) {
        const auto size = panel.window_size(window);
        const int width = size.first;
        const int height = size.second;
        const std::vector<PanelWindowGauge> gauges = panel.gauges_of(window);
        // Each gauge's slot is its bit in a 64-bit word, and shifting by 64 or more is undefined.
        ASSERT_LE(gauges.size(), 64u) << where(panel, window) << ": too many gauges to compare";
        // Which gauges cover each pixel of the window, one bit each.
        std::vector<std::uint64_t> covered(static_cast<std::size_t>(width) * height, 0);
        panel.sweep(window, [&](const PanelWindowGauge& gauge, const host::ElementState&,
                                const Position&, const render::ElementLook& look) {
            const std::uint64_t bit = std::uint64_t{1} << gauge.slot;
            panel_checks::visit_opaque_pixels(look, kOpaque, [&](int x, int y) {
                // Pixels outside the window are left to NothingClipped.
                if (x < 0 || y < 0 || x >= width || y >= height) return;
                covered[static_cast<std::size_t>(y) * width + x] |= bit;
            });
        });
        struct Shared {
            int pixels = 0;
            // The box starts inverted so the first shared pixel sets it, and it is half-open: x1
            // and y1 lie one past the last pixel.
            render::Box box{1 << 30, 1 << 30, -1, -1};
        };
        std::map<std::pair<std::size_t, std::size_t>, Shared> shared;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint64_t bits = covered[static_cast<std::size_t>(y) * width + x];
                // Only pixels covered by two or more gauges are compared pair by pair, which keeps
                // the quadratic loop off most pixels.
                if (std::popcount(bits) < 2) continue;
                for (std::size_t a = 0; a < gauges.size(); ++a)
                    for (std::size_t b = a + 1; b < gauges.size(); ++b) {
                        if ((bits >> a & 1) == 0 || (bits >> b & 1) == 0) continue;
                        Shared& pair = shared[{a, b}];
                        ++pair.pixels;
                        pair.box = {std::min(pair.box.x0, x), std::min(pair.box.y0, y),
                                    std::max(pair.box.x1, x + 1), std::max(pair.box.y1, y + 1)};
                    }
            }
        for (const auto& [pair, overlap] : shared) {
            const std::string a = panel_checks::gauge_name(gauges[pair.first]);
            const std::string b = panel_checks::gauge_name(gauges[pair.second]);
            if (allowed(panel.name(), a, b)) continue;
            ADD_FAILURE() << where(panel, window) << ": gauges " << a << " and " << b
                          << " draw on the same " << overlap.pixels << " pixels, within x "
                          << overlap.box.x0 << ".." << overlap.box.x1 - 1 << ", y "
                          << overlap.box.y0 << ".." << overlap.box.y1 - 1;
        }
    }
}

// Where a click works, something is drawn (drawn_under.h): a knob, a switch,
// a lever and its slot, a button spot, a radio's display.
TEST_P(PanelLayout, NoInvisibleControls) {
    LoadedPanel panel(GetParam());
    panel_checks::FaultLedger ledger("controls", panel.name());
    // Only the first state file found, in the order cruise, parked, approach, is applied; with
    // none, the panel stays as loaded.
    for (const char* state : {"cruise", "parked", "approach"}) {
        if (const auto file = panel_checks::state_beside(GetParam(), state)) {
            panel.apply_state(*file);
            break;
        }
    }
    for (const panel::Window& window : panel.config().windows) {
        // The face with every element hidden, so a click area showing only background counts as
        // invisible.
        const render::Image plain = panel.backdrop(window);
        const render::WindowFrame& frame = panel.paint(window);
        std::vector<panel_checks::LookOf> looks;
        for (const PanelWindowGauge& gauge : panel.gauges_of(window)) {
            const auto& elements = gauge.placed->placement->elements();
            const std::vector<render::ElementLook>& drawn = frame.looks(gauge.slot);
            // Each element is paired with the look at the same index, and any extra entries on
            // either side are dropped.
            for (std::size_t at = 0; at < drawn.size() && at < elements.size(); ++at)
                looks.push_back({elements[at].element, &drawn[at]});
        }
        for (const PanelWindowGauge& gauge : panel.gauges_of(window)) {
            const render::PlacedGauge& placed = *gauge.placed;
            // Scales from the gauge's own size to its placed size. With own_width 100 and width
            // 150 (sx 1.5), left 3 and width 5 give x0 = x+floor(4.5) = x+4 and x1 = x+ceil(12) =
            // x+12, so every partly covered pixel is included.
            const double sx = static_cast<double>(placed.width) / placed.own_width;
            const double sy = static_cast<double>(placed.height) / placed.own_height;
            for (const host::MouseArea& area : placed.placement->mouse().areas()) {
                // Only areas without a parent and with nonzero flags are checked.
                if (area.parent || area.rect->flags == 0) continue;
                const int x0 = placed.entry->x + static_cast<int>(std::floor(area.left * sx));
                const int y0 = placed.entry->y + static_cast<int>(std::floor(area.top * sy));
                const int x1 = placed.entry->x +
                               static_cast<int>(std::ceil((area.left + area.rect->width) * sx));
                const int y1 = placed.entry->y +
                               static_cast<int>(std::ceil((area.top + area.rect->height) * sy));
                const panel_checks::DrawnUnder drawn =
                    panel_checks::drawn_under(plain, looks, {x0, y0, x1, y1});
                if (drawn.visible()) continue;
                std::ostringstream message;
                message << where(panel, window) << ", gauge " << panel_checks::gauge_name(gauge)
                        << ", click area " << area.number << " (gauge pixels " << area.left << ", "
                        << area.top << ", " << area.rect->width << " x " << area.rect->height
                        << "; window " << x0 << ".." << x1 - 1 << ", " << y0 << ".." << y1 - 1
                        << "): nothing drawn there (" << drawn.describe() << ")";
                // Failures go through the ledger keyed by gauge name and click area, not straight
                // to `ADD_FAILURE`.
                ledger.report(panel_checks::gauge_name(gauge),
                              "click area " + std::to_string(area.number), message.str());
            }
        }
    }
}

// Each instance is named after its panel's directory.
std::string test_name(const testing::TestParamInfo<fs::path>& info) {
    return panel_checks::panel_name(info.param);
}

INSTANTIATE_TEST_SUITE_P(CommittedPanels, PanelLayout,
                         testing::ValuesIn(panel_checks::committed_panels()), test_name);

}  // namespace
