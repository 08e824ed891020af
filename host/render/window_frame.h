// A panel window's picture kept from one drawing to the next, for programs
// that show the panel all the time (the viewer). Each drawing repaints only
// the rectangles whose pixels change: where an element shows another value,
// text, image, hide bit, failure, highlight or light, where it was and where
// it is now, each rectangle painted again from the window's background and
// every element over it, clipped. The frame says which rectangles those were,
// so only they need to reach the screen:
//
//   render::WindowFrame frame(*config.window(0));      // once; scale 2: twice the size
//   every frame:
//     scene.draw_window_into(frame, options);  // updates the window's gauges, draws
//     for (const render::Box& box : frame.damage())
//         upload(frame.image(), box);          // e.g. SDL_UpdateTexture of that rectangle
//
// The whole window is damaged at the first drawing, after invalidate(), when
// the lighting changes and when the window opens again. In steady state a
// drawing reads no file and allocates nothing. A frame belongs to the scene
// that draws it first; each element keeps one picture of its text (and of a
// moving image or sprite), so a window drawn by two frames of different
// scales draws its texts again each time.
//
// PanelScene::draw_window and draw_all still give fresh pictures; they draw
// through a frame of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "element_look.h"
#include "image.h"
#include "lighting.h"

namespace panel {
struct Window;
}
namespace host {
struct PlacedGauge;
}

namespace render {

using PlacedGauge = host::PlacedGauge;

class WindowFrame {
  public:
    // `scale`: picture pixels per window unit (the window's size_mm units).
    // Throws std::invalid_argument for a scale that is not a positive number
    // up to 16.
    explicit WindowFrame(const panel::Window& window, double scale = 1.0);

    const panel::Window& window() const { return *window_; }
    double scale() const { return scale_; }

    // The picture as of the last drawing. Throws std::logic_error before the
    // first.
    const Image& image() const;
    // Rectangles of image() that the last drawing painted, not overlapping;
    // empty when nothing changed.
    const std::vector<Box>& damage() const { return damage_; }
    // The next drawing paints the whole window.
    void invalidate() { whole_ = true; }

    // What the elements of the window's gauges show in image(): one list per
    // gauge, in the order they are drawn, one look per element; valid until
    // the next drawing of any frame or picture with the same renderer.
    std::size_t gauge_count() const { return slots_.size(); }
    const std::vector<ElementLook>& looks(std::size_t gauge) const {
        return slots_.at(gauge).shown;
    }

    // The picture, for a frame that is drawn once (PanelScene::draw_window).
    Image take_image() &&;

  private:
    friend class PanelScene;

    struct GaugeSlot {
        const PlacedGauge* gauge = nullptr;
        std::vector<ElementLook> shown;  // as the picture holds them
        std::vector<ElementLook> next;   // being worked out
        // Per element: drawings in a row it has looked the same, and whether
        // the settled layer holds it.
        std::vector<std::uint16_t> still;
        std::vector<bool> settled;
    };

    // The settled layer: the background with every element that has not
    // changed for a while and that nothing moving lies under, painted once.
    // A repaint starts from it and paints only the other elements over it.
    void update_settled_layer();

    // Adds `box`, within the picture, to the damage.
    void add_damage(const Box& box);
    // Joins touching rectangles; many become their union.
    void merge_damage();

    const panel::Window* window_;
    double scale_;
    std::optional<Image> image_;
    ContextPtr context_;
    std::optional<Image> backdrop_;  // the window's background, lit
    Lighting backdrop_lighting_ = Lighting::kDay;
    std::vector<GaugeSlot> slots_;
    std::vector<Box> damage_;
    bool whole_ = true;
    bool was_open_ = true;
    std::optional<Image> settled_;  // none: repaints start from the backdrop
    ContextPtr settled_context_;
    bool settled_stale_ = true;  // the backdrop or the gauges changed
    int drawings_since_settled_ = 0;
    bool settle_pending_ = false;    // elements settled since the last rebuild
    std::vector<Box> moving_boxes_;  // kept for its room
};

}  // namespace render
