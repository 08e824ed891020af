/*
 * Draws a panel configuration placed on a host. The constructor places every gauge through
 * host::place_panel and turns each window's background bitmap into an Image once. paint_frame
 * redraws a WindowFrame incrementally: it asks the renderer for each gauge's element looks,
 * compares them with those last shown, and repaints only the changed boxes over the settled layer
 * or the lit backdrop. update_window runs the host updates and collects their errors through a
 * temporary observer. draw_window and draw_all use a fresh frame, so they always paint the whole
 * window.
 */
#include "panel_scene.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "bitmaps.h"
#include "bmp_file.h"
#include "host_observer.h"

namespace render {
namespace {

// Windows without a background bitmap: the panel's dark grey.
constexpr double kPanelGrey = 0.16;

std::string line_of(const panel::PanelConfig& config, int line) {
    // Builds the "file:line: " prefix that error messages put before their text.
    return config.file.string() + ":" + std::to_string(line) + ": ";
}

// A gauge's errors, caught while it updates. Only errors: recording its
// look-ups and events too (a HostLog) would allocate at every update.
class ErrorCollector final : public host::HostObserver {
  public:
    // Attached for exactly this object's lifetime, so copies are deleted: a copy would detach in
    // its destructor without ever having attached.
    explicit ErrorCollector(host::Host& host) : host_(host) { host_.attach(*this); }
    ~ErrorCollector() override { host_.detach(*this); }
    ErrorCollector(const ErrorCollector&) = delete;
    ErrorCollector& operator=(const ErrorCollector&) = delete;
    void on_error(const std::string& message) override { errors.push_back(message); }

    std::vector<std::string> errors;

  private:
    host::Host& host_;
};

}  // namespace

Image read_bmp_file(const std::filesystem::path& file) {
    return picture_of(module_file::read_bmp_file(file), BitmapUse::kOpaque);
}

Image decode_bmp(std::span<const std::uint8_t> bytes, const std::string& name) {
    return picture_of(module_file::decode_bmp(bytes, name), BitmapUse::kOpaque);
}

std::vector<std::string> errors_naming(const std::vector<std::string>& errors, std::size_t since,
                                       const std::string& alias) {
    std::vector<std::string> named;
    // A message already starting with the alias and a space is kept as it is. Otherwise "bad
    // value" becomes "Radios!RadioComNav1: bad value" for the alias Radios!RadioComNav1.
    for (std::size_t at = since; at < errors.size(); ++at)
        named.push_back(errors[at].starts_with(alias + " ") ? errors[at]
                                                            : alias + ": " + errors[at]);
    return named;
}

PanelScene::PanelScene(host::Host& host, const panel::PanelConfig& config,
                       const std::filesystem::path& module_folder, GaugeRenderer& renderer,
                       host::PlacementOptions options)
    : host_(host),
      config_(config),
      renderer_(renderer),
      placed_(host::place_panel(host, config, module_folder, renderer.bitmaps().files(), options)) {
    // Only the first problem is reported, and a scene is never left half-placed.
    if (!placed_.problems.empty()) throw std::runtime_error(placed_.problems.front());
    // The pictures replace the bitmaps read: one copy of each background.
    for (host::PlacedWindow& window : placed_.windows) {
        if (!window.background) continue;
        backgrounds_.emplace(window.window, picture_of(*window.background, BitmapUse::kOpaque));
        // Resetting the bitmap after conversion keeps only the Image copy alive.
        window.background.reset();
    }
}

const Image* PanelScene::background(const panel::Window& window) {
    // Looked up by the Window's address, so the caller must pass a Window object of this scene's
    // configuration, not an equal copy.
    const auto found = backgrounds_.find(&window);
    return found == backgrounds_.end() ? nullptr : &found->second;
}

std::pair<int, int> PanelScene::window_size(const panel::Window& window) const {
    for (const host::PlacedWindow& placed : placed_.windows)
        if (placed.window == &window) return {placed.width, placed.height};
    // Like background, matches by address, and a Window from another configuration reaches this
    // throw.
    throw std::runtime_error(line_of(config_, window.line) + "window is not of this panel");
}

Image PanelScene::backdrop(const panel::Window& window, int width, int height, Lighting lighting) {
    Image image(width, height);
    ContextPtr context = image.context();
    cairo_t* cr = context.get();
    // The grey fills the whole picture first, so a window without a background shows plain panel
    // grey.
    cairo_set_source_rgb(cr, kPanelGrey, kPanelGrey, kPanelGrey);
    cairo_paint(cr);
    if (const Image* picture = background(window)) {
        // Stretches the bitmap to the picture on each axis separately: a 400 x 300 background in
        // an 800 x 450 picture is scaled by 2 and 1.5.
        cairo_scale(cr, static_cast<double>(width) / picture->width(),
                    static_cast<double>(height) / picture->height());
        cairo_set_source_surface(cr, picture->surface(), 0, 0);
        cairo_paint(cr);
    }
    check(cr, "drawing a panel window's background");
    // The context is released before light_image changes the pixels, so the lighting works on the
    // finished drawing.
    context.reset();
    light_image(image, lighting);
    return image;
}

Image PanelScene::draw_window(const panel::Window& window, const RenderOptions& options) {
    // A new frame has no image, backdrop or shown looks, so paint_frame paints the whole window.
    WindowFrame frame(window);
    draw_window_into(frame, options);
    return std::move(frame).take_image();
}

void PanelScene::update_window(const panel::Window& window) {
    for (const PlacedGauge& gauge : placed_.gauges) {
        if (gauge.window != &window) continue;
        // Attaching and detaching allocate nothing once the host has had an
        // observer, nor does a gauge without errors.
        ErrorCollector caught(host_);
        host_.update(*gauge.placement);
        if (caught.errors.empty()) continue;
        for (std::string& problem : errors_naming(caught.errors, 0, gauge.placement->alias()))
            problems_.push_back(std::move(problem));
    }
    // Trimmed only once the list passes 2 * kProblemsKept. At 2001 entries the oldest 1001 go,
    // leaving the newest 1000, so the size swings between 1000 and 2000 instead of being trimmed
    // every update.
    if (problems_.size() > 2 * kProblemsKept)
        problems_.erase(problems_.begin(),
                        problems_.end() - static_cast<std::ptrdiff_t>(kProblemsKept));
}

const std::vector<Box>& PanelScene::draw_window_into(WindowFrame& frame,
                                                     const RenderOptions& options) {
    update_window(frame.window());
    return paint_frame(frame, options);
}

const std::vector<Box>& PanelScene::paint_frame(WindowFrame& frame, const RenderOptions& options) {
    const panel::Window& window = frame.window();
    const double scale = frame.scale_;
    if (!frame.image_) {
        const auto [width, height] = window_size(window);
        // Beyond what a picture can hold, Image refuses the size with its numbers.
        auto scaled = [scale](int size) {
            // The window size times the frame's scale, rounded and kept between 1 and 32768: a 500
            // wide window at scale 1.5 gives 750, and a scale of 0 gives 1.
            return static_cast<int>(std::clamp(std::round(size * scale), 1.0, 32768.0));
        };
        frame.image_.emplace(scaled(width), scaled(height));
        frame.context_ = frame.image_->context();
        frame.whole_ = true;
    }
    const Image& image = *frame.image_;
    const bool open = host_.panel_windows().is_open(window.number);
    // A window that was closed and is now open has nothing valid on screen, so it is repainted
    // whole.
    if (open && !frame.was_open_) frame.whole_ = true;
    frame.was_open_ = open;
    const Lighting lighting = panel_lighting(options);
    // The backdrop depends only on the window and the panel lighting, so it is rebuilt only on the
    // first drawing or when the lighting changes. The settled layer built over it is then out of
    // date too.
    if (!frame.backdrop_ || frame.backdrop_lighting_ != lighting) {
        frame.backdrop_ = backdrop(window, image.width(), image.height(), lighting);
        frame.backdrop_lighting_ = lighting;
        frame.whole_ = true;
        frame.settled_stale_ = true;
    }
    if (frame.slots_.empty() && !placed_.gauges.empty()) {
        for (const PlacedGauge& gauge : placed_.gauges)
            if (gauge.window == &window) frame.slots_.push_back({&gauge, {}, {}, {}, {}});
        frame.whole_ = true;
        frame.settled_stale_ = true;
    }

    frame.damage_.clear();
    for (WindowFrame::GaugeSlot& slot : frame.slots_) {
        const PlacedGauge& gauge = *slot.gauge;
        // Position and per-axis scale of the gauge in the frame: a gauge drawn 200 wide, placed
        // 100 wide, at frame scale 2 gets an x scale of 2 * 100 / 200 = 1.
        const GaugeView view{gauge.entry->x * scale, gauge.entry->y * scale,
                             scale * gauge.width / gauge.own_width,
                             scale * gauge.height / gauge.own_height};
        renderer_.look(*gauge.placement, view, options, slot.next);
        // The lever the host draws goes over its area's own (black) picture.
        if (const std::optional<Lever> lever = host_drawn_lever(gauge)) {
            const LeverTravel travel = lever_travel(lever_area_box(gauge));
            const double value = host_.variables().number(lever_token(*lever));
            slot.next.push_back(lever_look(lever_handle(*lever, travel, scale, lighting), travel,
                                           lever_lift(*lever, value), scale));
        }
        // Once the whole frame will be repainted, comparing looks is pointless. The looks are
        // still gathered because they are painted and become shown.
        if (frame.whole_) continue;
        // A change in the number of looks leaves no element-by-element pairing, so the whole frame
        // is repainted.
        if (slot.next.size() != slot.shown.size()) {
            frame.whole_ = true;
            continue;
        }
        for (std::size_t at = 0; at < slot.next.size(); ++at) {
            const ElementLook& before = slot.shown[at];
            const ElementLook& now = slot.next[at];
            if (now.same(before)) continue;
            // Both boxes are damaged: the old one so a moved or hidden element's former spot is
            // repainted, the new one so it appears.
            if (before.drawn()) frame.add_damage(before.box);
            if (now.drawn()) frame.add_damage(now.box);
        }
    }
    frame.update_settled_layer();
    if (frame.whole_) {
        // A whole repaint is one box covering the entire picture, and the flag is cleared so the
        // next call is incremental again.
        frame.damage_.assign(1, Box{0, 0, image.width(), image.height()});
        frame.whole_ = false;
    } else {
        frame.merge_damage();
    }

    cairo_t* cr = frame.context_.get();
    for (const Box& box : frame.damage_) {
        cairo_save(cr);
        cairo_rectangle(cr, box.x0, box.y0, box.width(), box.height());
        cairo_clip(cr);
        // SOURCE replaces the box's pixels with the underlying layer, wiping what was painted
        // there before. Elements then go OVER it.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        const Image& under = frame.settled_ ? *frame.settled_ : *frame.backdrop_;
        cairo_set_source_surface(cr, under.surface(), 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const WindowFrame::GaugeSlot& slot : frame.slots_)
            for (std::size_t at = 0; at < slot.next.size(); ++at) {
                const ElementLook& look = slot.next[at];
                // Elements already baked into the settled layer are skipped, because copying that
                // layer has just drawn them.
                if (frame.settled_ && slot.settled[at]) continue;
                // Looks are painted in slot order and element order, so later ones cover earlier
                // ones within each box.
                if (look.drawn() && look.box.intersects(box)) paint_look(cr, look);
            }
        cairo_restore(cr);
    }
    check(cr, "drawing a panel window");
    // Flushes cairo's pending drawing to the surface before the picture's pixels are used outside
    // cairo.
    cairo_surface_flush(image.surface());
    // Swapping makes this drawing's looks the shown ones and keeps the old vector's storage for
    // the next call instead of copying.
    for (WindowFrame::GaugeSlot& slot : frame.slots_) std::swap(slot.shown, slot.next);
    return frame.damage_;
}

const Image& PanelScene::lever_handle(Lever lever, const LeverTravel& travel, double scale,
                                      Lighting lighting) {
    // A handle is cached for each lever, handle width, scale and lighting, so the same handle is
    // painted and lit only once. std::map keeps the returned reference valid while the scene
    // lives.
    const auto key = std::make_tuple(lever, travel.handle_width, scale, lighting);
    auto found = lever_handles_.find(key);
    if (found == lever_handles_.end()) {
        Image handle = paint_lever_handle(lever, travel, scale);
        // The lighting is applied once, when the handle is created, so cached handles are already
        // lit.
        light_image(handle, lighting);
        found = lever_handles_.emplace(key, std::move(handle)).first;
    }
    return found->second;
}

Image PanelScene::draw_all(const RenderOptions& options) {
    if (config_.windows.empty())
        throw std::runtime_error(config_.file.string() + ": the configuration has no windows");
    std::vector<Image> pictures;
    for (const panel::Window& window : config_.windows)
        if (host_.panel_windows().is_open(window.number))
            pictures.push_back(draw_window(window, options));
    return stack_pictures(pictures);
}

Image stack_pictures(const std::vector<Image>& pictures) {
    // Every window closed: nothing of the panel is on the screen.
    if (pictures.empty()) return Image(1, 1);
    int width = 0;
    int height = 0;
    for (const Image& picture : pictures) {
        width = std::max(width, picture.width());
        height += picture.height() + (height > 0 ? kWindowGap : 0);
    }
    Image image(width, height);
    ContextPtr context = image.context();
    int top = 0;
    for (const Image& picture : pictures) {
        cairo_set_source_surface(context.get(), picture.surface(), 0, top);
        cairo_paint(context.get());
        top += picture.height() + kWindowGap;
    }
    check(context.get(), "drawing the panel");
    return image;
}

}  // namespace render
