#include "panel_scene.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "bitmaps.h"
#include "host_log.h"
#include "module_file.h"

namespace render {
namespace {

// Windows without a background bitmap: the panel's dark grey.
constexpr double kPanelGrey = 0.16;
constexpr int kGapBetweenWindows = 8;

std::string line_of(const panel::PanelConfig& config, int line) {
    return config.file.string() + ":" + std::to_string(line) + ": ";
}

}  // namespace

Image read_bmp_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read background bitmap " + file.string());
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return decode_bmp(bytes, file.string());
}

Image decode_bmp(std::span<const std::uint8_t> bytes, const std::string& name) {
    // A .bmp file is a 14-byte file header followed by what a resource holds.
    constexpr std::size_t kFileHeader = 14;
    if (bytes.size() < kFileHeader || bytes[0] != 'B' || bytes[1] != 'M')
        throw std::runtime_error(name + " is not a bitmap file (no BM header)");
    try {
        const module_file::Bitmap bitmap =
            module_file::decode_dib(bytes.subspan(kFileHeader), 0, 0);
        return picture_of(bitmap, BitmapUse::kOpaque);
    } catch (const std::exception& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
}

std::vector<std::string> errors_naming(const std::vector<std::string>& errors, std::size_t since,
                                       const std::string& alias) {
    std::vector<std::string> named;
    for (std::size_t at = since; at < errors.size(); ++at)
        named.push_back(errors[at].starts_with(alias + " ") ? errors[at]
                                                            : alias + ": " + errors[at]);
    return named;
}

PanelScene::PanelScene(host::Host& host, const panel::PanelConfig& config,
                       const std::filesystem::path& module_folder, GaugeRenderer& renderer)
    : host_(host), config_(config), renderer_(renderer) {
    host.panel_windows().use(config);
    std::map<std::string, int> times_placed;
    for (const panel::Window& window : config.windows) {
        for (const panel::GaugeEntry& entry : window.gauges) {
            try {
                if (host.module(entry.module) == nullptr)
                    host.load_module_named(entry.module, module_folder);
                const std::string name = entry.module + "!" + entry.gauge;
                const int count = ++times_placed[name];
                const std::string alias = count == 1 ? name : name + "#" + std::to_string(count);
                // A gauge already placed under that name (by a scenario, or an
                // earlier drawing of this panel) is drawn as it stands.
                host::Placement* placed = host.placement(alias);
                if (placed == nullptr)
                    placed = &host.place(entry.module, entry.gauge, alias);
                else if (placed->module().name() != entry.module ||
                         placed->gauge().name != entry.gauge)
                    throw std::runtime_error("'" + alias + "' is already placed as another gauge");
                host::Placement& placement = *placed;
                const auto [own_width, own_height] = renderer.gauge_size(placement);
                const int width =
                    entry.width.value_or(static_cast<int>(placement.gauge().default_width_mm));
                if (width <= 0) throw std::runtime_error("the gauge declares no default width");
                const int height = entry.height.value_or(std::max(
                    1, static_cast<int>(
                           std::lround(static_cast<double>(width) * own_height / own_width))));
                gauges_.push_back(
                    {&window, &entry, &placement, width, height, own_width, own_height});
            } catch (const std::exception& error) {
                throw std::runtime_error(line_of(config, entry.line) + error.what());
            }
        }
    }
}

const Image* PanelScene::background(const panel::Window& window) {
    if (window.background_file.empty()) return nullptr;
    auto found = backgrounds_.find(&window);
    if (found == backgrounds_.end())
        found = backgrounds_
                    .emplace(&window,
                             read_bmp_file(config_.file.parent_path() / window.background_file))
                    .first;
    return &found->second;
}

std::pair<int, int> PanelScene::window_size(const panel::Window& window) {
    if (window.size) return {window.size->width, window.size->height};
    if (const Image* picture = background(window)) return {picture->width(), picture->height()};
    throw std::runtime_error(line_of(config_, window.line) + "window has no size");
}

Image PanelScene::backdrop(const panel::Window& window, int width, int height, Lighting lighting) {
    Image image(width, height);
    ContextPtr context = image.context();
    cairo_t* cr = context.get();
    cairo_set_source_rgb(cr, kPanelGrey, kPanelGrey, kPanelGrey);
    cairo_paint(cr);
    if (const Image* picture = background(window)) {
        cairo_scale(cr, static_cast<double>(width) / picture->width(),
                    static_cast<double>(height) / picture->height());
        cairo_set_source_surface(cr, picture->surface(), 0, 0);
        cairo_paint(cr);
    }
    check(cr, "drawing a panel window's background");
    context.reset();
    light_image(image, lighting);
    return image;
}

Image PanelScene::draw_window(const panel::Window& window, const RenderOptions& options) {
    WindowFrame frame(window);
    draw_window_into(frame, options);
    return std::move(frame).take_image();
}

void PanelScene::update_window(const panel::Window& window) {
    for (const PlacedGauge& gauge : gauges_) {
        if (gauge.window != &window) continue;
        // Attaching and detaching allocate nothing once the host has had an
        // observer, nor does an empty log.
        host::HostLog log(host_);
        host_.update(*gauge.placement);
        if (log.errors().empty()) continue;
        for (std::string& problem : errors_naming(log.errors(), 0, gauge.placement->alias()))
            problems_.push_back(std::move(problem));
    }
    if (problems_.size() > 2 * kProblemsKept)
        problems_.erase(problems_.begin(),
                        problems_.end() - static_cast<std::ptrdiff_t>(kProblemsKept));
}

void PanelScene::read_backgrounds() {
    for (const panel::Window& window : config_.windows) background(window);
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
            return static_cast<int>(std::clamp(std::round(size * scale), 1.0, 32768.0));
        };
        frame.image_.emplace(scaled(width), scaled(height));
        frame.context_ = frame.image_->context();
        frame.whole_ = true;
    }
    const Image& image = *frame.image_;
    const bool open = host_.panel_windows().is_open(window.number);
    if (open && !frame.was_open_) frame.whole_ = true;
    frame.was_open_ = open;
    const Lighting lighting = panel_lighting(options);
    if (!frame.backdrop_ || frame.backdrop_lighting_ != lighting) {
        frame.backdrop_ = backdrop(window, image.width(), image.height(), lighting);
        frame.backdrop_lighting_ = lighting;
        frame.whole_ = true;
    }
    if (frame.slots_.empty() && !gauges_.empty()) {
        for (const PlacedGauge& gauge : gauges_)
            if (gauge.window == &window) frame.slots_.push_back({&gauge, {}, {}});
        frame.whole_ = true;
    }

    frame.damage_.clear();
    for (WindowFrame::GaugeSlot& slot : frame.slots_) {
        const PlacedGauge& gauge = *slot.gauge;
        const GaugeView view{gauge.entry->x * scale, gauge.entry->y * scale,
                             scale * gauge.width / gauge.own_width,
                             scale * gauge.height / gauge.own_height};
        renderer_.look(*gauge.placement, view, options, slot.next);
        if (frame.whole_) continue;
        if (slot.next.size() != slot.shown.size()) {
            frame.whole_ = true;
            continue;
        }
        for (std::size_t at = 0; at < slot.next.size(); ++at) {
            const ElementLook& before = slot.shown[at];
            const ElementLook& now = slot.next[at];
            if (now.same(before)) continue;
            if (before.drawn()) frame.add_damage(before.box);
            if (now.drawn()) frame.add_damage(now.box);
        }
    }
    if (frame.whole_) {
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
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, frame.backdrop_->surface(), 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const WindowFrame::GaugeSlot& slot : frame.slots_)
            for (const ElementLook& look : slot.next)
                if (look.drawn() && look.box.intersects(box)) paint_look(cr, look);
        cairo_restore(cr);
    }
    check(cr, "drawing a panel window");
    cairo_surface_flush(image.surface());
    for (WindowFrame::GaugeSlot& slot : frame.slots_) std::swap(slot.shown, slot.next);
    return frame.damage_;
}

Image PanelScene::draw_all(const RenderOptions& options) {
    if (config_.windows.empty())
        throw std::runtime_error(config_.file.string() + ": the configuration has no windows");
    std::vector<Image> pictures;
    int width = 0;
    int height = 0;
    for (const panel::Window& window : config_.windows) {
        if (!host_.panel_windows().is_open(window.number)) continue;
        pictures.push_back(draw_window(window, options));
        width = std::max(width, pictures.back().width());
        height += pictures.back().height() + (pictures.size() > 1 ? kGapBetweenWindows : 0);
    }
    // Every window closed: nothing of the panel is on the screen.
    if (pictures.empty()) return Image(1, 1);
    Image image(width, height);
    ContextPtr context = image.context();
    int top = 0;
    for (const Image& picture : pictures) {
        cairo_set_source_surface(context.get(), picture.surface(), 0, top);
        cairo_paint(context.get());
        top += picture.height() + kGapBetweenWindows;
    }
    check(context.get(), "drawing the panel");
    return image;
}

}  // namespace render
