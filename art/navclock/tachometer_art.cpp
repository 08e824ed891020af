#include "tachometer_art.h"

#include <stdexcept>

#include "flight/dial_art.h"
#include "flight/tachometer_dial_art.h"
#include "ids.h"

namespace art::navclock {
namespace {

constexpr int kDialSize = 302;
constexpr int kNeedleWidth = 138;
constexpr int kNeedleHeight = 21;
// The shaft is lit from column 29 to the tip's column 136, as on Ostrel0's
// tachometer; the pivot stays in the black left of it.
constexpr double kNeedleTail = 29;
constexpr double kNeedleTip = 136;
constexpr double kNeedleShaftWidth = 6;

// The engine speed needle, and the one-image icon whose child it is.
struct TachometerElements {
    const ElementInfo* dial = nullptr;
    const ElementInfo* needle = nullptr;
};

TachometerElements tachometer_of(const GaugeInfo& gauge) {
    TachometerElements found;
    for (std::size_t at = 1; at < gauge.elements.size(); ++at) {
        const ElementInfo& element = gauge.elements[at];
        if (element.kind != gauge::kNeedle) continue;
        const auto* needle = reinterpret_cast<const gauge::Needle*>(element.record);
        const ElementInfo& before = gauge.elements[at - 1];
        if (needle->variable.token == ids::token::kEngineSpeed && before.kind == gauge::kIcon) {
            found = {&before, &element};
            break;
        }
    }
    if (found.needle == nullptr)
        throw std::runtime_error(gauge.name + " carries no tachometer dial and needle");
    return found;
}

void paint_nothing(cairo_t*) {}

}  // namespace

std::vector<BitmapArt> tachometer_overlay_art(const GaugeSet& gauges) {
    std::vector<BitmapArt> art;
    for (const GaugeInfo* gauge : gauges) {
        const TachometerElements tachometer = tachometer_of(*gauge);
        const auto& needle = *reinterpret_cast<const gauge::Needle*>(tachometer.needle->record);
        const flight::Scale scale(needle);
        const double pivot_x = needle.common.offset_x, pivot_y = needle.common.offset_y;
        const double hub = flight::hub_reaching(pivot_x, kNeedleTail);
        // Wholly black: with the transparency flag the root draws nothing.
        art.push_back({gauge->root_bitmap, kDialSize, kDialSize, 8, paint_nothing});
        art.push_back({tachometer.dial->bitmap, kDialSize, kDialSize, 8, [scale, hub](cairo_t* cr) {
                           flight::paint_tachometer_dial(cr, scale, hub);
                       }});
        art.push_back({tachometer.needle->bitmap, kNeedleWidth, kNeedleHeight, 8, [=](cairo_t* cr) {
                           flight::draw_needle(cr, pivot_x, pivot_y, kNeedleTail, kNeedleTip,
                                               kNeedleShaftWidth, 0);
                       }});
    }
    return art;
}

}  // namespace art::navclock
