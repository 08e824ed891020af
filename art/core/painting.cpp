/*
 * Checks a module's painter list against its declarations and collects its bitmaps. paint_module
 * first confirms each declared gauge is named by some line. Then, line by line, it resolves the
 * names to gauges, calls the painter, and keeps each returned bitmap unless it is a root the line
 * leaves out. A map from id to painting line catches duplicates across lines, and at the end every
 * id the elements draw must be in that map.
 */
#include "painting.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

namespace art {
namespace {

std::string hex(std::uint32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", id);
    return text;
}

// Names a line in error messages by its gauges, e.g. "the painter of A, B".
std::string describe(const PainterUse& use) {
    std::string names;
    for (const std::string& name : use.gauges) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    return "the painter of " + names;
}

// Returns pointers into `gauges` in the line's own order; a name repeated within a line gives the
// same pointer twice.
GaugeSet gauges_of(const std::string& module, const std::vector<GaugeInfo>& gauges,
                   const PainterUse& use) {
    GaugeSet set;
    for (const std::string& name : use.gauges) {
        auto found = std::find_if(gauges.begin(), gauges.end(),
                                  [&name](const GaugeInfo& gauge) { return gauge.name == name; });
        if (found == gauges.end())
            throw std::runtime_error(module + " declares no gauge " + name + " for " +
                                     describe(use));
        set.push_back(&*found);
    }
    return set;
}

void check_every_gauge_listed(const std::string& module, const std::vector<GaugeInfo>& gauges,
                              const std::vector<PainterUse>& painters) {
    for (const GaugeInfo& gauge : gauges) {
        // A gauge named by several lines passes here; overlap surfaces only if two lines return
        // the same bitmap id.
        const bool listed = std::any_of(painters.begin(), painters.end(), [&](const auto& use) {
            return std::find(use.gauges.begin(), use.gauges.end(), gauge.name) != use.gauges.end();
        });
        if (!listed) throw std::runtime_error(module + ": no painter paints gauge " + gauge.name);
    }
}

}  // namespace

std::vector<BitmapArt> paint_module(const std::string& module, const std::vector<GaugeInfo>& gauges,
                                    const std::vector<PainterUse>& painters) {
    check_every_gauge_listed(module, gauges, painters);
    std::vector<BitmapArt> art;
    std::map<std::uint32_t, const PainterUse*> painted_by;
    for (const PainterUse& use : painters) {
        const GaugeSet set = gauges_of(module, gauges, use);
        // Only this line's own roots are dropped, so another line must paint them or the final
        // check fails.
        std::set<std::uint32_t> left_out;
        if (use.roots == Roots::kLeftOut)
            for (const GaugeInfo* gauge : set) left_out.insert(gauge->root_bitmap);
        for (BitmapArt& bitmap : use.painter(set)) {
            // A dropped root is not entered in painted_by, which leaves its id free for the line
            // that does paint it.
            if (left_out.contains(bitmap.id)) continue;
            const std::string where = module + " bitmap " + hex(bitmap.id);
            // emplace fails on an existing id, and `at` then points at the earlier line, which the
            // message names first.
            if (auto [at, first] = painted_by.emplace(bitmap.id, &use); !first)
                throw std::runtime_error(where + " is painted twice: by " + describe(*at->second) +
                                         " and by " + describe(use));
            if (bitmap.bits_per_pixel != 8 && bitmap.bits_per_pixel != 24)
                throw std::runtime_error(where + " asks for " +
                                         std::to_string(bitmap.bits_per_pixel) +
                                         " bits per pixel; 8 and 24 are made");
            art.push_back(std::move(bitmap));
        }
    }
    std::string missing;
    // bitmaps_used is ordered, so missing ids are listed ascending, e.g. " 0x10 0x11"; a painted
    // id that no element draws is not checked here.
    for (std::uint32_t id : bitmaps_used(gauges)) {
        if (painted_by.contains(id)) continue;
        missing += ' ';
        missing += hex(id);
    }
    if (!missing.empty())
        throw std::runtime_error(
            module + ": the declarations draw bitmaps that no painter paints:" + missing);
    return art;
}

}  // namespace art
