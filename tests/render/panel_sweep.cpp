/*
 * Loads one panel and drives every element of its placed gauges through a set of positions chosen
 * by the element's kind, painting the window after each and handing that element's look to a
 * visitor. `sweep_positions` picks the positions, and `sweep_element` writes each one into the
 * element's state, unhides it, paints, visits, then puts the saved values, image and hidden flag
 * back. `backdrop` likewise hides every element only for its own frame. The constructor must read
 * a problem-free config before it builds the scene and the frames, and `apply_state` refreshes
 * every window afterwards so later paints show the loaded values.
 */
#include "panel_sweep.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "state_file.h"

namespace panel_checks {
namespace {

namespace fs = std::filesystem;
using namespace gauge;

// Views an element as its kind's record; this is only meaningful when `element.kind` is that kind,
// which the switch in `sweep_positions` keeps.
template <typename Record>
const Record& record(const Element& element) {
    return *reinterpret_cast<const Record*>(&element);
}

// The range of each variable a slider follows: the values the simulator
// gives it, end to end.
struct VariableRange {
    double minimum;
    double maximum;
};
// A slider whose token is not listed here, and is not 0, gets no positions and a problem instead,
// so a new slider variable needs an entry before its slider is checked.
const std::map<std::uint32_t, VariableRange> kSliderRanges = {
    {128, {0, 16383}},     // throttle lever position
    {130, {0, 16383}},     // mixture lever position
    {330, {0, 16383}},     // flap position
    {783, {-0.44, 0.40}},  // trim position: the range the trim mark is made for
    {69, {-127, 127}},     // inclinometer ball: a signed byte
};

// Sliders take 11 steps (0 through 10 inclusive), needles without a table take 24 angles (0 to 345
// degrees) and sprites take 8 turns.
constexpr int kSliderSteps = 10;
constexpr int kTurnStepDegrees = 15;
constexpr int kSpriteStepDegrees = 45;

// Default stream formatting keeps labels short, with up to six significant digits: 0.5 prints as
// "0.5" and 16383 as "16383".
std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Every position has image -1. Without a table the value is taken as a plain angle in degrees.
// With N table entries there are 2N-1 positions, so 3 entries give 5 positions.
std::vector<Position> needle_positions(const Needle& needle) {
    std::vector<Position> positions;
    if (needle.table == nullptr || needle.table_entries == 0) {
        for (int degrees = 0; degrees < 360; degrees += kTurnStepDegrees)
            positions.push_back(
                {{static_cast<double>(degrees), 0, 0}, -1, "angle " + std::to_string(degrees)});
        return positions;
    }
    // Each graduation of the table and the half-way points between.
    for (std::uint32_t at = 0; at < needle.table_entries; ++at) {
        const double value = needle.table[at].value;
        positions.push_back({{value, 0, 0}, -1, "value " + number(value)});
        if (at + 1 < needle.table_entries) {
            const double half = (value + needle.table[at + 1].value) / 2;
            positions.push_back({{half, 0, 0}, -1, "value " + number(half)});
        }
    }
    return positions;
}

// Token 0 marks an axis the slider does not follow, and it is held at 0. Any other unlisted token
// yields no range.
std::optional<VariableRange> range_of(const ModuleVar& variable) {
    if (variable.token == 0) return VariableRange{0, 0};
    const auto found = kSliderRanges.find(variable.token);
    if (found == kSliderRanges.end()) return std::nullopt;
    return found->second;
}

// Both axes move together from minimum to maximum, along the diagonal rather than across a grid.
// If either range is unknown, the x token is named when x is unknown (otherwise the y token), and
// the element is left unswept.
std::vector<Position> slider_positions(const Slider& slider, std::vector<std::string>& problems,
                                       const std::string& where) {
    const auto x = range_of(slider.x_variable);
    const auto y = range_of(slider.y_variable);
    if (!x || !y) {
        problems.push_back(where + ": no known range for slider token " +
                           std::to_string(!x ? slider.x_variable.token : slider.y_variable.token));
        return {};
    }
    std::vector<Position> positions;
    for (int step = 0; step <= kSliderSteps; ++step) {
        const double t = static_cast<double>(step) / kSliderSteps;
        const double vx = x->minimum + t * (x->maximum - x->minimum);
        const double vy = y->minimum + t * (y->maximum - y->minimum);
        positions.push_back({{vx, vy, 0}, -1, "x " + number(vx) + " y " + number(vy)});
    }
    return positions;
}

// Only the two ends and the midpoint are tried, with x and y moving together.
std::vector<Position> moving_positions(const MovingImage& moving) {
    std::vector<Position> positions;
    for (double t : {0.0, 0.5, 1.0}) {
        const double vx = moving.x_min + t * (moving.x_max - moving.x_min);
        const double vy = moving.y_min + t * (moving.y_max - moving.y_min);
        positions.push_back({{vx, vy, 0}, -1, "x " + number(vx) + " y " + number(vy)});
    }
    return positions;
}

// Each value is degrees divided by the scale, so with scale 2 the 90-degree step gives 45. A scale
// of 0 makes all 8 values 0.
std::vector<Position> sprite_positions(const Sprite& sprite) {
    std::vector<Position> positions;
    const double scale = sprite.rotation_scale;
    for (int degrees = 0; degrees < 360; degrees += kSpriteStepDegrees) {
        const double value = scale != 0 ? degrees / scale : 0;
        positions.push_back({{0, 0, value}, -1, "turned " + std::to_string(degrees) + " degrees"});
    }
    return positions;
}

}  // namespace

// `directory_iterator` order is unspecified, so the list is sorted to keep test instances in a
// stable order. Only subdirectories that hold a panel.cfg count.
std::vector<fs::path> committed_panels() {
    std::vector<fs::path> panels;
    for (const fs::directory_entry& entry : fs::directory_iterator(PANEL_DIR)) {
        const fs::path config = entry.path() / "panel.cfg";
        if (entry.is_directory() && fs::exists(config)) panels.push_back(config);
    }
    std::sort(panels.begin(), panels.end());
    return panels;
}

// For "a/b/panel.cfg" this returns "b".
std::string panel_name(const fs::path& config) {
    return config.parent_path().filename().string();
}

// Looks for "NAME.state" in the config's own directory and gives nothing if it is absent.
std::optional<fs::path> state_beside(const fs::path& config, const std::string& name) {
    const fs::path state = config.parent_path() / (name + ".state");
    if (fs::exists(state)) return state;
    return std::nullopt;
}

// Icons get one position per image, capped at 64, with the image index set as well as the value.
// Every other kind gets only its current state, labelled "as shown".
std::vector<Position> sweep_positions(const host::ElementState& state,
                                      std::vector<std::string>& problems) {
    const Element& element = *state.element;
    const Position current{state.values, state.image, "as shown"};
    switch (element.kind) {
        case kNeedle:
            return needle_positions(record<Needle>(element));
        case kSlider:
            return slider_positions(record<Slider>(element), problems, element_name(state));
        case kIcon: {
            std::vector<Position> positions;
            const std::uint32_t count =
                std::min<std::uint32_t>(record<Icon>(element).icon_count, 64);
            for (std::uint32_t image = 0; image < count; ++image)
                positions.push_back({{static_cast<double>(image), 0, 0},
                                     static_cast<std::int32_t>(image),
                                     "image " + std::to_string(image)});
            return positions;
        }
        case kMovingImage:
            return moving_positions(record<MovingImage>(element));
        case kSprite:
            return sprite_positions(record<Sprite>(element));
        default:
            return {current};
    }
}

// Any problem in the config aborts the load with the first problem's text, before the scene is
// built. One frame is kept per window, and each window is updated once so the first paint has
// data.
LoadedPanel::LoadedPanel(const fs::path& config)
    : name_(panel_name(config)), config_(panel::read_panel_config(config)) {
    if (!config_.problems.empty()) throw std::runtime_error(config_.problems.front().text());
    scene_ = std::make_unique<render::PanelScene>(host_, config_, GAUGE_MODULE_DIR, renderer_);
    for (const panel::Window& window : config_.windows)
        frames_.push_back(std::make_unique<render::WindowFrame>(window));
    for (const panel::Window& window : config_.windows) scene_->update_window(window);
}

LoadedPanel::~LoadedPanel() = default;

// The windows are updated again after the state file so that the scene reflects the new values.
void LoadedPanel::apply_state(const fs::path& state) {
    render::apply_state_file(state, host_, renderer_, options_);
    for (const panel::Window& window : config_.windows) scene_->update_window(window);
}

// A gauge's slot is its index among this window's gauges in scene order. Callers use it both as an
// overlap bit and as the index into `frame.looks`.
std::vector<PanelWindowGauge> LoadedPanel::gauges_of(const panel::Window& window) const {
    std::vector<PanelWindowGauge> gauges;
    for (const render::PlacedGauge& placed : scene_->gauges())
        if (placed.window == &window) gauges.push_back({&placed, gauges.size()});
    return gauges;
}

std::pair<int, int> LoadedPanel::window_size(const panel::Window& window) const {
    return scene_->window_size(window);
}

// The window is matched by address, so a copy of a config window finds no frame and throws.
render::WindowFrame& LoadedPanel::paint(const panel::Window& window) {
    for (auto& frame : frames_) {
        if (&frame->window() != &window) continue;
        scene_->paint_frame(*frame, options_);
        return *frame;
    }
    throw std::runtime_error("window " + window.title + " is not of panel " + name_);
}

// Painting into a frame of its own leaves the held frames untouched. Each hidden flag is saved
// first and restored after the paint, so already-hidden elements stay hidden.
render::Image LoadedPanel::backdrop(const panel::Window& window) {
    // A frame of its own drawn with every gauge's elements hidden.
    std::vector<std::pair<host::ElementState*, bool>> hidden;
    for (const PanelWindowGauge& gauge : gauges_of(window))
        for (host::ElementState& state : gauge.placed->placement->elements()) {
            hidden.emplace_back(&state, state.hidden);
            state.hidden = true;
        }
    render::WindowFrame frame(window);
    scene_->paint_frame(frame, options_);
    for (auto& [state, was] : hidden) state->hidden = was;
    return std::move(frame).take_image();
}

// The final paint makes the held frame show the restored states again, after the last swept
// position.
void LoadedPanel::sweep(const panel::Window& window, const Visitor& visit) {
    for (const PanelWindowGauge& gauge : gauges_of(window))
        for (std::size_t at = 0; at < gauge.placed->placement->elements().size(); ++at)
            sweep_element(window, gauge, at, visit);
    paint(window);
}

// Each position is shown even for an element that starts hidden, so hidden elements are still
// checked. `at()` throws if the frame holds fewer looks than the placement has elements.
void LoadedPanel::sweep_element(const panel::Window& window, const PanelWindowGauge& gauge,
                                std::size_t at, const Visitor& visit) {
    host::ElementState& state = gauge.placed->placement->elements()[at];
    const std::vector<Position> positions = sweep_positions(state, problems_);
    const auto values = state.values;
    const auto image = state.image;
    const bool hidden = state.hidden;
    for (const Position& position : positions) {
        state.values = position.values;
        state.image = position.image;
        state.hidden = false;
        const render::WindowFrame& frame = paint(window);
        visit(gauge, state, position, frame.looks(gauge.slot).at(at));
    }
    state.values = values;
    state.image = image;
    state.hidden = hidden;
}

// Renders only the look's box. The matrix is shifted by the box origin so the box's top-left lands
// at picture (0,0), and each pixel is reported back at window coordinates `box.x0+x`, `box.y0+y`.
// The values follow cairo's ARGB32 layout, premultiplied with alpha in the top byte, so 0 is a
// fully transparent pixel.
void visit_look_pixels(const render::ElementLook& look,
                       const std::function<void(int x, int y, std::uint32_t argb)>& visit) {
    if (!look.drawn() || look.box.empty()) return;
    const render::Box& box = look.box;
    render::Image picture(box.width(), box.height());
    render::ElementLook moved = look;
    moved.matrix.x0 -= box.x0;
    moved.matrix.y0 -= box.y0;
    moved.box = {0, 0, box.width(), box.height()};
    {
        render::ContextPtr context = picture.context();
        render::paint_look(context.get(), moved);
    }
    // The context's scope has ended before this point, and the flush makes the drawing visible
    // before the raw data is read.
    cairo_surface_flush(picture.surface());
    const unsigned char* data = cairo_image_surface_get_data(picture.surface());
    const int stride = cairo_image_surface_get_stride(picture.surface());
    for (int y = 0; y < box.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < box.width(); ++x) visit(box.x0 + x, box.y0 + y, row[x]);
    }
}

// Alpha is the top byte of each ARGB32 pixel; a fringe fainter than `min_alpha` is skipped.
void visit_opaque_pixels(const render::ElementLook& look, int min_alpha,
                         const std::function<void(int x, int y)>& visit) {
    visit_look_pixels(look, [&](int x, int y, std::uint32_t argb) {
        if (static_cast<int>(argb >> 24) >= min_alpha) visit(x, y);
    });
}

std::string gauge_name(const PanelWindowGauge& gauge) {
    return gauge.placed->placement->alias();
}

// The kind indexes this table; any kind past its end prints as "kind N". `std::hex` applies only
// to the bitmap, the last number written.
std::string element_name(const host::ElementState& element) {
    static const char* const kKinds[] = {"static image", "needle",       "string", "slider",
                                         "icon",         "moving image", "sprite"};
    const std::uint32_t kind = element.element->kind;
    std::ostringstream text;
    text << "element " << element.number << " ("
         << (kind < std::size(kKinds) ? kKinds[kind] : "kind " + std::to_string(kind))
         << ", bitmap 0x" << std::hex << element.element->bitmap << ")";
    return text.str();
}

}  // namespace panel_checks
