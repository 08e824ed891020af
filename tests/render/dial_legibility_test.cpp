// The dials' captions readable at the readings of the committed cruise and
// approach states: no needle, flag or other moving part of a dial lies on a
// caption of its own face. The captions are those the artwork prints, centred
// where its painters centre them (relative to the dial's pivot), in the same
// font and size, so their ink boxes are measured here as the painters measure
// them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "panel_sweep.h"

namespace {

namespace fs = std::filesystem;

struct Caption {
    const char* gauge;  // Module!Gauge
    const char* text;
    double pivot_x, pivot_y;  // the dial's pivot, which the painter centres on
    double dx, dy;            // the caption's centre from the pivot
    double size;              // font size in dial pixels
};

// From the painters: art/flight/dials_art.cpp, tachometer_dial_art.cpp,
// art/systems/engines_art.cpp (captions at y 52 and 66 over each strip dial's
// pivot, y 94), indicators_art.cpp, electrical_art.cpp, art/navclock/clock_art.cpp.
const std::vector<Caption> kCaptions = {
    {"Ostrel0!Asi", "AIRSPEED", 150, 150, 0, -32, 14},
    {"Ostrel0!Asi", "KNOTS", 150, 150, 0, 34, 12},
    {"Ostrel0!Vsi", "VERTICAL SPEED", 155, 151, 34, -40, 11},
    {"Ostrel0!Vsi", "100 FEET PER MINUTE", 155, 151, 34, 42, 9},
    {"Ostrel0!Rpm", "RPM", 150, 150, 0, -38, 16},
    {"Ostrel0!Rpm", "X 100", 150, 150, 0, -20, 11},
    {"Ostrel0!Rpm", "HOURS", 150, 150, 0, 70, 10},
    {"Ostrel1!Rpm2", "RPM", 150, 150, 0, -38, 16},
    {"Ostrel1!Rpm2", "X 100", 150, 150, 0, -20, 11},
    {"Ostrel1!Rpm2", "HOURS", 150, 150, 0, 70, 10},
    {"Ostrel2!EngineL", "OIL TEMP", 242, 94, 0, -42, 9.5},
    {"Ostrel2!EngineL", "\u00b0F", 242, 94, 0, -28, 8},
    {"Ostrel2!EngineL", "OIL PRESS", 554, 94, 0, -42, 9.5},
    {"Ostrel2!EngineL", "PSI", 554, 94, 0, -28, 8},
    {"Ostrel2!EngineR", "FUEL LEFT MAIN", 85, 94, 0, -42, 9.5},
    {"Ostrel2!EngineR", "US GAL", 85, 94, 0, -28, 8},
    {"Ostrel2!EngineR", "FUEL PRESS", 398, 94, 0, -42, 9.5},
    {"Ostrel2!EngineR", "FUEL RIGHT MAIN", 710, 94, 0, -42, 9.5},
    {"Ostrel2!EngineR", "US GAL", 710, 94, 0, -28, 8},
    {"Ostrel2!TempAir", "AIR TEMP", 150, 150, 0, 46, 13},
    {"Ostrel2!TempAir", "\u00b0C", 150, 150, 0, 72, 13},
    {"Ostrel2!TempAir", "\u00b0F", 150, 150, 0, 108, 15},
    {"Ostrel2!Amps", "AMPS", 151, 220, 0, 54, 15},
    {"Ostrel1!Clock", "QUARTZ", 154, 148, 0, -52, 10},
};

// The ink box of a caption as the painters centre it (flight::draw_label).
render::Box ink_box(const Caption& caption) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, caption.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, caption.text, &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    const double cx = caption.pivot_x + caption.dx;
    const double cy = caption.pivot_y + caption.dy;
    return {static_cast<int>(std::floor(cx - extents.width / 2)),
            static_cast<int>(std::floor(cy - extents.height / 2)),
            static_cast<int>(std::ceil(cx + extents.width / 2)),
            static_cast<int>(std::ceil(cy + extents.height / 2))};
}

// The parts of a dial that move or come and go over its face.
bool moving_part(const gauge::Element& element) {
    return element.kind == gauge::kNeedle || element.kind == gauge::kSlider ||
           element.kind == gauge::kIcon || element.kind == gauge::kMovingImage ||
           element.kind == gauge::kSprite;
}

class DialLegibility : public testing::TestWithParam<fs::path> {};

TEST_P(DialLegibility, CaptionsClearOfTheirNeedlesAndFlags) {
    for (const char* state : {"cruise", "approach"}) {
        const auto file = panel_checks::state_beside(GetParam(), state);
        if (!file) continue;
        panel_checks::LoadedPanel panel(GetParam());
        panel.apply_state(*file);
        std::set<std::string> probed;
        for (const render::PlacedGauge& placed : panel.scene().gauges()) {
            const std::string name = placed.entry->module + "!" + placed.entry->gauge;
            if (!probed.insert(name).second) continue;
            std::vector<render::ElementLook> looks;
            panel.renderer().look(*placed.placement, {}, {}, looks);
            const auto& elements = placed.placement->elements();
            for (const Caption& caption : kCaptions) {
                if (name != caption.gauge) continue;
                const render::Box box = ink_box(caption);
                for (std::size_t at = 0; at < looks.size(); ++at) {
                    if (!moving_part(*elements[at].element) || !looks[at].box.intersects(box))
                        continue;
                    // A face shown as an icon over the whole dial carries the caption.
                    if (looks[at].box.width() >= placed.own_width &&
                        looks[at].box.height() >= placed.own_height)
                        continue;
                    int covered = 0;
                    panel_checks::visit_opaque_pixels(looks[at], 128, [&](int x, int y) {
                        if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1) ++covered;
                    });
                    EXPECT_EQ(covered, 0)
                        << "panel " << panel.name() << ", state " << state << ", gauge " << name
                        << ": caption \"" << caption.text << "\" (dial pixels " << box.x0 << ".."
                        << box.x1 - 1 << ", " << box.y0 << ".." << box.y1 - 1 << ") is crossed by "
                        << panel_checks::element_name(elements[at]) << " showing "
                        << elements[at].values[0] << " on " << covered << " pixels";
                }
            }
        }
    }
}

std::string test_name(const testing::TestParamInfo<fs::path>& info) {
    return panel_checks::panel_name(info.param);
}

INSTANTIATE_TEST_SUITE_P(CommittedPanels, DialLegibility,
                         testing::ValuesIn(panel_checks::committed_panels()), test_name);

}  // namespace
