#include "levers_art.h"

#include "levers/bitmaps.h"
#include "systems/switch_art.h"
#include "systems/switch_bitmaps.h"

namespace art::levers {
namespace {

// The plate behind the knob covers the panel: one dark grey, no transparency.
constexpr Rgb kKnobPlate = {16, 16, 16};
constexpr Rgb kStripGrey = {36, 36, 36};

}  // namespace

std::vector<BitmapArt> lever_areas_art(const GaugeSet&) {
    // Only the size of each area: the levers are the panel's own pictures.
    return {
        {::levers::bitmap::kFlapsArea, 100, 236, 8, [](cairo_t*) {}},
        {::levers::bitmap::kLeverArea, 256, 256, 8, [](cairo_t*) {}},
    };
}

std::vector<BitmapArt> switch_roots(const GaugeSet& gauges) {
    const GaugeInfo& strip = gauge_named(gauges, "Switch");
    using namespace ::systems::bitmap;
    return {
        // The bezel's corners, left uncovered by its rounded edge, take the
        // field's grey: the strip hides nothing of what lies under it.
        {kSwitchStrip, 453, 116, 8,
         [&strip](cairo_t* cr) { systems::paint_strip(cr, strip, systems::StripRow::kPlainField); },
         kStripGrey},
        {kCarbHeatBackground, 49, 212, 8, [](cairo_t*) {}, kKnobPlate},
    };
}

}  // namespace art::levers
