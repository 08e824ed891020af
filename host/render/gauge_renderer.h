// Draws placed gauges from the element states of their last host update:
// elements in drawing order, image flags, failures, needles with their
// tables and turning limits, strings, sliders, icons, moving images, sprites,
// by day or by night.
//
// Drawing happens in two steps so that a frame can redraw only what changed
// (window_frame.h): look() works out, once per drawing, what every element of
// a gauge shows and where (ElementLook), and paint_look() paints one look.
// The pictures behind the looks are kept between drawings: bitmaps scaled and
// lit once, each text drawn again only when it changes, each moving image and
// sprite composed again only when it moves, so a drawing of a gauge whose
// elements did not change allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bitmaps.h"
#include "element_look.h"
#include "image.h"
#include "lighting.h"
#include "placement.h"

namespace render {

struct RenderOptions {
    // The host's keyboard selection: strings highlight the characters their
    // highlight list gives for it. 0: none.
    std::int32_t selection_id = 0;
    // Needles jump to their values at once instead of turning by at most their
    // degrees per update (one update per drawing).
    bool settle_needles = true;
    // Night: the panel is dark; elements whose image flags say luminous
    // (displays, lamps) keep their brightness, and the panel lights brighten
    // the rest.
    bool night = false;
    bool panel_lights = false;
};

// Failure actions the renderer applies while a failure key is active.
using gauge::FailureAction;
using gauge::kFailureFreeze;
using gauge::kFailureHide;
using gauge::kFailureNone;
using gauge::kFailureZero;

class GaugeRenderer {
  public:
    GaugeRenderer();
    ~GaugeRenderer();
    GaugeRenderer(const GaugeRenderer&) = delete;
    GaugeRenderer& operator=(const GaugeRenderer&) = delete;

    // The gauge at its own pixel size: that of its background bitmap.
    Image draw(const host::Placement& placement, const RenderOptions& options = {});
    // The same, scaled to width x height.
    Image draw_scaled(const host::Placement& placement, int width, int height,
                      const RenderOptions& options = {});
    // Width and height of the gauge's background bitmap.
    std::pair<int, int> gauge_size(const host::Placement& placement);

    // What each element of the placement shows through `view`, one look per
    // element in drawing order, into `looks` (resized to fit). Call once per
    // drawing: needles turn toward their values and frozen failures hold from
    // one call to the next. Throws std::runtime_error naming the element.
    void look(const host::Placement& placement, const GaugeView& view, const RenderOptions& options,
              std::vector<ElementLook>& looks);

    void set_failure(std::uint32_t key, bool active);
    void clear_failures() { failures_.clear(); }
    const std::set<std::uint32_t>& active_failures() const { return failures_; }

    BitmapLibrary& bitmaps() { return bitmaps_; }

  private:
    struct ElementMemory;
    struct GaugeMemory;

    struct Shown {
        std::array<double, 3> values{};
        const std::string* text = nullptr;
        std::int32_t image = -1;
    };
    struct VariantKey {
        const Image* source;
        double scale_x;
        double scale_y;
        Lighting lighting;
        auto operator<=>(const VariantKey&) const = default;
    };

    // A picture scaled by (scale_x, scale_y) and lit, made once and kept.
    const Image& variant(const Image& source, double scale_x, double scale_y, Lighting lighting);
    GaugeMemory& memory_of(const host::Placement& placement);
    Shown shown_state(const host::ElementState& state, ElementMemory& memory, FailureAction action);
    FailureAction failure_action(const gauge::Element& element) const;
    ElementLook look_of(const host::Placement& placement, const host::ElementState& state,
                        ElementMemory& memory, const GaugeView& view, const RenderOptions& options);

    const Image* source_picture(const host::LoadedModule& module, ElementMemory& memory,
                                std::uint32_t id, BitmapUse use);
    ElementLook bitmap_look(const host::LoadedModule& module, ElementMemory& memory,
                            std::uint32_t id, BitmapUse use, double x, double y,
                            const GaugeView& view, Lighting lighting);
    ElementLook needle_look(const host::LoadedModule& module, const gauge::Element& element,
                            double value, ElementMemory& memory, const GaugeView& view,
                            const RenderOptions& options);
    ElementLook string_look(const gauge::Element& element, const std::string& text,
                            ElementMemory& memory, const GaugeView& view,
                            const RenderOptions& options);
    ElementLook icon_look(const host::LoadedModule& module, const gauge::Element& element,
                          std::int32_t image, ElementMemory& memory, const GaugeView& view,
                          Lighting lighting);
    ElementLook composed_look(const host::LoadedModule& module, const gauge::Element& element,
                              const Shown& shown, ElementMemory& memory, const GaugeView& view,
                              Lighting lighting);

    BitmapLibrary bitmaps_;
    std::set<std::uint32_t> failures_;
    // By placement name: what the renderer remembers of its elements.
    std::map<std::string, std::unique_ptr<GaugeMemory>, std::less<>> memory_;
    std::map<VariantKey, Image> variants_;
    std::vector<ElementLook> scratch_looks_;
    std::uint64_t versions_ = 0;  // the last version given to a redrawn picture
};

}  // namespace render
