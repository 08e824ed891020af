/*
 * Turns each element of a placed gauge into an ElementLook (a picture, the matrix that places it
 * and the pixel box it may touch) and paints looks into gauge images. look() walks the placement's
 * element states in order. memory_of() keeps an ElementMemory per element, under the placement's
 * alias, across calls. look_of() applies failures, then builds the look according to the element's
 * kind. Bitmap pictures come from BitmapLibrary, and their scaled or lit variants are cached in
 * variants_. Texts, moving images and sprites redraw a picture of their own and take a new number
 * from versions_, so that same() notices the change.
 */
#include "gauge_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "declared_lists.h"
#include "loaded_module.h"
#include "names.h"
#include "needle_table.h"
#include "text_drawing.h"

namespace render {
namespace {

using namespace gauge;

// Offsets beyond this many pixels put a picture far outside any gauge;
// clamping keeps cairo's fixed-point coordinates in range.
constexpr double kMaxOffset = 1.0e5;
// Icons with more images than this look each image up when it shows.
constexpr std::uint32_t kMaxKeptIcons = 64;
// Box corners beyond this are far outside any picture; clamping keeps the
// conversion to int defined.
constexpr double kMaxCoordinate = 1.0e9;

// Non-finite values (NaN, infinities) become 0, so the arithmetic and cairo calls after this get
// ordinary numbers.
double finite_or_zero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

// For example, 2e5 becomes 1e5, -3e7 becomes -1e5, and NaN becomes 0.
double clamp_offset(double value) {
    return std::clamp(finite_or_zero(value), -kMaxOffset, kMaxOffset);
}

// fmod keeps the sign and brings unwrapped angles within one turn first: 450 becomes 90 (π/2), and
// -450 becomes -90.
double radians(double degrees) {
    return std::fmod(degrees, 360.0) * std::numbers::pi / 180.0;
}

// Pure black pixels of an opaque picture become transparent (image flag 0x1).
void drop_pure_black(Image& image) {
    // Only pixels with alpha 255 and all channels 0 are cleared. A partly covered edge pixel keeps
    // its colour.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const Rgba pixel = image.pixel(x, y);
            if (pixel.a == 255 && pixel.r == 0 && pixel.g == 0 && pixel.b == 0)
                image.set_pixel(x, y, {});
        }
}

// The whole record of an element, read through its common part.
template <typename Record>
const Record& record(const Element& element) {
    // Each record kind begins with the common Element part. Callers pick Record from element.kind,
    // as look_of and composed_look do.
    return *reinterpret_cast<const Record*>(&element);
}

// Only the transparency flag is read here; the window uses are chosen in composed_look.
BitmapUse use_of(const Element& element) {
    return (element.image_flags & kImageTransparent) != 0 ? BitmapUse::kTransparent
                                                          : BitmapUse::kOpaque;
}

// Prefix for the errors that look() rethrows, naming the placement and the element's number.
std::string where(const host::Placement& placement, const host::ElementState& state) {
    return placement.alias() + " element " + std::to_string(state.number);
}

// Callers floor or ceil the value first, so it is whole. The clamp keeps the cast to int within
// range.
int to_coordinate(double value) {
    return static_cast<int>(std::clamp(value, -kMaxCoordinate, kMaxCoordinate));
}

// The target pixels a width x height picture touches through `matrix`: exact
// for whole-pixel moves, one pixel more around for anything filtered.
Box box_through(const cairo_matrix_t& matrix, int width, int height) {
    // Same whole-pixel test as paint_look, so the box matches the plain copy that paint_look makes
    // in that case.
    const bool whole = matrix.xx == 1 && matrix.yy == 1 && matrix.xy == 0 && matrix.yx == 0 &&
                       matrix.x0 == std::floor(matrix.x0) && matrix.y0 == std::floor(matrix.y0);
    // Starts at the image of corner (0,0). The loop below transforms that corner as well.
    double left = matrix.x0;
    double top = matrix.y0;
    double right = matrix.x0;
    double bottom = matrix.y0;
    const double corners[4][2] = {{0, 0},
                                  {static_cast<double>(width), 0},
                                  {0, static_cast<double>(height)},
                                  {static_cast<double>(width), static_cast<double>(height)}};
    // The bounding box of the four transformed corners covers any turned picture. Example: a 10×4
    // picture turned 90° and moved to (5,5) has corners at (5,5), (5,15), (1,5) and (1,15). Adding
    // the one-pixel margin gives the box {0,4,6,16}.
    for (const auto& corner : corners) {
        double x = corner[0];
        double y = corner[1];
        cairo_matrix_transform_point(&matrix, &x, &y);
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x);
        bottom = std::max(bottom, y);
    }
    // A filtered source at fractional edges can colour the neighbouring pixels, hence one extra
    // pixel on every side.
    const double margin = whole ? 0 : 1;
    return {to_coordinate(std::floor(left) - margin), to_coordinate(std::floor(top) - margin),
            to_coordinate(std::ceil(right) + margin), to_coordinate(std::ceil(bottom) + margin)};
}

// Module bitmaps never change in place, so their looks pass version 0. Own pictures pass
// memory.version.
ElementLook look_at(const Image& picture, std::uint64_t version, double x, double y) {
    ElementLook look;
    look.picture = &picture;
    look.version = version;
    cairo_matrix_init_translate(&look.matrix, x, y);
    return look;
}

// A position in the target: whole pixels when the view scales, so scaled
// pictures are copied pixel for pixel rather than filtered again.
std::pair<double, double> place(const GaugeView& view, double x, double y) {
    // Example: view x 10, scale 1.5, element x 7 gives 20.5, rounded to 21.
    const double px = view.x + x * view.scale_x;
    const double py = view.y + y * view.scale_y;
    if (!view.scales()) return {px, py};
    return {std::round(px), std::round(py)};
}

// A picture's size through the view, at least one pixel.
int scaled_size(int size, double scale) {
    // Example: 3 pixels at scale 0.1 gives 0.3, which rounds to 0, so the result is 1. NaN also
    // fails the test and gives 1.
    const double scaled = std::round(size * scale);
    if (!(scaled >= 1)) return 1;
    return scaled > 32767 ? 32768 : static_cast<int>(scaled);  // Image refuses the latter
}

// Where along its travel an axis of a moving image stands: 0 at the minimum,
// 1 at the maximum, kept within the travel.
double travel_fraction(double value, double minimum, double maximum) {
    // Equal or non-finite limits give 0. Reversed limits still work: with minimum 150 and maximum
    // 50, a value of 75 gives (75 − 150) / −100 = 0.75.
    if (!(minimum != maximum) || !std::isfinite(minimum) || !std::isfinite(maximum)) return 0;
    const double fraction = (finite_or_zero(value) - minimum) / (maximum - minimum);
    // Clamped so the picture never slides past the window's edges. Example: value 75 in 50..150
    // gives 0.25.
    return std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
}

}  // namespace

// What the renderer remembers of an element between drawings.
struct GaugeRenderer::ElementMemory {
    // The shown state, for failures that freeze and needles that turn.
    bool drawn_before = false;
    // Not reduced to one turn, so that step_toward works from the true last angle; radians()
    // reduces it only for drawing.
    double needle_angle = 0;  // unwrapped, as last drawn
    // The values, text and image last shown. shown_state keeps them while a freeze failure is
    // active.
    std::array<double, 3> values{};
    std::string text;
    std::int32_t image = -1;
    bool frozen = false;  // values, text and image hold the frozen picture

    // Caches, for the record `element` of module `module`.
    const Element* element = nullptr;
    // Tells "not looked up yet" apart from a lookup that found nothing (source null).
    bool source_known = false;
    std::uint32_t source_id = 0;
    BitmapUse source_use = BitmapUse::kOpaque;
    const Image* source = nullptr;  // null: the module does not carry the bitmap
    // The source, scales and lighting that produced variant. Any change among them makes
    // bitmap_look ask variant() again.
    const Image* variant_of = nullptr;
    double variant_scale_x = 0;
    double variant_scale_y = 0;
    Lighting variant_lighting = Lighting::kDay;
    const Image* variant = nullptr;
    // Built on a needle's first drawing with a table, and kept until the record changes.
    std::optional<records::NeedleTable> table;
    ElementLook last_look;  // as look_of() last gave it
    struct IconImage {
        bool known = false;
        const Image* picture = nullptr;  // null: the module does not carry it
    };
    // Filled only for icons with at most kMaxKeptIcons images; for larger icons it stays empty.
    std::vector<IconImage> icon_images;  // icons, by image index
    const Image* window_hole = nullptr;  // moving images and sprites
    const Image* window_frame = nullptr;

    // Texts, moving images and sprites draw a picture of their own, again
    // only when what it shows changes.
    std::optional<Image> own;
    // Taken from the renderer-wide counter, so no two redraws share a number, even across
    // elements.
    std::uint64_t version = 0;
    std::string own_text;
    records::CharacterRange own_highlight;
    std::array<double, 3> own_values{};
    Lighting own_lighting = Lighting::kDay;

    // Drops only the caches. The shown state (drawn_before, needle_angle, values, text, image,
    // frozen) stays, so a new placement under the same alias goes on from what was shown.
    void forget_caches(const Element* record) {
        element = record;
        source_known = false;
        source = nullptr;
        variant_of = nullptr;
        variant = nullptr;
        table.reset();
        window_hole = nullptr;
        window_frame = nullptr;
        own.reset();
        last_look = {};
        icon_images.clear();
    }
};

// The placement and module pointers serve only to notice, by address, that the alias now names
// another placement or module.
struct GaugeRenderer::GaugeMemory {
    const host::Placement* placement = nullptr;
    const host::LoadedModule* module = nullptr;
    std::vector<ElementMemory> elements;
};

GaugeRenderer::GaugeRenderer() = default;
GaugeRenderer::~GaugeRenderer() = default;

// Failures are active keys; failure_action matches them against each element's failure list.
void GaugeRenderer::set_failure(std::uint32_t key, bool active) {
    if (active)
        failures_.insert(key);
    else
        failures_.erase(key);
}

// Among the entries whose key is active, the largest action up to kFailureHide wins. Entries with
// larger actions are ignored. With no active failures, the list is not read at all.
FailureAction GaugeRenderer::failure_action(const Element& element) const {
    FailureAction strongest = kFailureNone;
    if (failures_.empty()) return strongest;
    for (const FailureEntry& entry : records::failure_list(element.failures).entries) {
        if (failures_.contains(entry.key) && entry.action <= kFailureHide)
            strongest = std::max(strongest, static_cast<FailureAction>(entry.action));
    }
    return strongest;
}

std::pair<int, int> GaugeRenderer::gauge_size(const host::Placement& placement) {
    return bitmaps_.files().gauge_size(placement);
}

const Image& GaugeRenderer::variant(const Image& source, double scale_x, double scale_y,
                                    Lighting lighting) {
    // At scale 1 and day lighting, the source itself is the variant. Variants are keyed by the
    // source's address, so they follow the library's pictures, which are never removed.
    if (scale_x == 1.0 && scale_y == 1.0 && lighting == Lighting::kDay) return source;
    const VariantKey key{&source, scale_x, scale_y, lighting};
    auto found = variants_.find(key);
    if (found != variants_.end()) return found->second;
    // Example: a 40×20 picture at scales 1.5 and 0.5 gives 60×10.
    const int width = scaled_size(source.width(), scale_x);
    const int height = scaled_size(source.height(), scale_y);
    Image picture(width, height);
    {
        ContextPtr context = picture.context();
        // Scales by the rounded size over the source size, not by the view's scale, so the source
        // fills the new picture exactly.
        cairo_scale(context.get(), static_cast<double>(width) / source.width(),
                    static_cast<double>(height) / source.height());
        paint_picture(context.get(), source);
        check(context.get(), "scaling a picture");
    }
    // Lighting comes after scaling, once per cached variant.
    light_image(picture, lighting);
    return variants_.emplace(key, std::move(picture)).first->second;
}

GaugeRenderer::GaugeMemory& GaugeRenderer::memory_of(const host::Placement& placement) {
    auto found = memory_.find(placement.alias());
    if (found == memory_.end())
        found = memory_.emplace(placement.alias(), std::make_unique<GaugeMemory>()).first;
    GaugeMemory& memory = *found->second;
    const std::size_t count = placement.elements().size();
    if (memory.placement != &placement || memory.module != &placement.module() ||
        memory.elements.size() != count) {
        // Another placement under the same name: what was shown carries over,
        // the pictures are looked up again.
        memory.placement = &placement;
        memory.module = &placement.module();
        // resize keeps the existing memories at the lower indices. Their shown state, such as
        // needle angles, carries over by element index, and new entries start fresh.
        memory.elements.resize(count);
        for (ElementMemory& element : memory.elements) element.forget_caches(nullptr);
    }
    return memory;
}

void GaugeRenderer::look(const host::Placement& placement, const GaugeView& view,
                         const RenderOptions& options, std::vector<ElementLook>& looks) {
    GaugeMemory& memory = memory_of(placement);
    const auto& states = placement.elements();
    // One look per element state, in element order, which is also the painting order.
    looks.resize(states.size());
    for (std::size_t at = 0; at < states.size(); ++at) {
        try {
            looks[at] = look_of(placement, states[at], memory.elements[at], view, options);
        } catch (const std::exception& error) {
            throw std::runtime_error(where(placement, states[at]) + ": " + error.what());
        }
    }
}

Image GaugeRenderer::draw(const host::Placement& placement, const RenderOptions& options) {
    const auto [width, height] = gauge_size(placement);
    // GaugeView{} places pictures at the gauge's own pixels. scratch_looks_ is reused between
    // draws.
    look(placement, GaugeView{}, options, scratch_looks_);
    Image image(width, height);
    ContextPtr context = image.context();
    // Painted in element order, so later elements cover earlier ones.
    for (const ElementLook& element : scratch_looks_) paint_look(context.get(), element);
    check(context.get(), "drawing a gauge");
    return image;
}

Image GaugeRenderer::draw_scaled(const host::Placement& placement, int width, int height,
                                 const RenderOptions& options) {
    // Drawn at the gauge's own size, then scaled as a whole, unlike look() with a scaling view,
    // which scales each picture by itself.
    const Image own = draw(placement, options);
    Image image(width, height);
    ContextPtr context = image.context();
    cairo_scale(context.get(), static_cast<double>(width) / own.width(),
                static_cast<double>(height) / own.height());
    paint_picture(context.get(), own);
    check(context.get(), "scaling a gauge");
    return image;
}

GaugeRenderer::Shown GaugeRenderer::shown_state(const host::ElementState& state,
                                                ElementMemory& memory, FailureAction action) {
    Shown shown{state.values, &state.text, state.image};
    // On a freeze, the state is captured only if nothing was shown before; otherwise what the last
    // drawing stored stays on screen. The returned text points into memory and lives as long as
    // it.
    if (action == kFailureFreeze) {
        if (!memory.frozen && !memory.drawn_before) {
            memory.values = shown.values;
            memory.text = state.text;
            memory.image = shown.image;
        }
        memory.frozen = true;
        return {memory.values, &memory.text, memory.image};
    }
    memory.frozen = false;
    // Zero sets the values to 0 and the icon image to 0 but leaves the text as it is.
    if (action == kFailureZero) {
        shown.values = {};
        shown.image = 0;
    }
    // Each unfrozen call records what it shows, so a later freeze holds the last picture before
    // the failure.
    memory.values = shown.values;
    if (memory.text != state.text) memory.text = state.text;
    memory.image = shown.image;
    return shown;
}

ElementLook GaugeRenderer::look_of(const host::Placement& placement,
                                   const host::ElementState& state, ElementMemory& memory,
                                   const GaugeView& view, const RenderOptions& options) {
    const Element& element = *state.element;
    // Another record at this index invalidates every cached picture and the needle table.
    if (memory.element != &element) memory.forget_caches(&element);
    const FailureAction action = failure_action(element);
    const Shown shown = shown_state(state, memory, action);
    // A hidden element, or one hidden by a failure, gets an empty look, though its shown state is
    // still updated above.
    const bool drawn = !state.hidden && action != kFailureHide;
    const host::LoadedModule& module = placement.module();
    const Lighting lighting = element_lighting(options, element.image_flags);
    ElementLook look;
    if (drawn) {
        switch (element.kind) {
            case kStaticImage:
                look = bitmap_look(module, memory, element.bitmap, use_of(element), element.x,
                                   element.y, view, lighting);
                break;
            case kNeedle:
                look = needle_look(module, element, shown.values[0], memory, view, options);
                break;
            case kString:
                look = string_look(element, *shown.text, memory, view, options);
                break;
            case kSlider: {
                const auto& slider = record<Slider>(element);
                // Example: value 3 with an x_scale of 10 moves the bitmap 30 pixels right; huge or
                // NaN products are clamped.
                const double dx = clamp_offset(shown.values[0] * slider.x_scale);
                const double dy = clamp_offset(shown.values[1] * slider.y_scale);
                look = bitmap_look(module, memory, element.bitmap, use_of(element), element.x + dx,
                                   element.y + dy, view, lighting);
                break;
            }
            case kIcon:
                look = icon_look(module, element, shown.image, memory, view, lighting);
                break;
            case kMovingImage:
            case kSprite:
                look = composed_look(module, element, shown, memory, view, lighting);
                break;
            default:
                throw std::runtime_error("unknown element kind " + std::to_string(element.kind));
        }
    }
    // Set even when nothing was drawn, so later calls treat the element as already shown.
    memory.drawn_before = true;
    // Most elements look as they did: their box is the one worked out then.
    if (look.drawn()) {
        // same() compares the picture, the version and the matrix. An unchanged look reuses its
        // box, and box_through runs only for looks that changed.
        look.box = look.same(memory.last_look)
                       ? memory.last_look.box
                       : box_through(look.matrix, look.picture->width(), look.picture->height());
    }
    memory.last_look = look;
    return look;
}

const Image* GaugeRenderer::source_picture(const host::LoadedModule& module, ElementMemory& memory,
                                           std::uint32_t id, BitmapUse use) {
    // Reuses the last lookup when the id and use match, including a null that icon_look stored for
    // an image the module lacks.
    if (memory.source_known && memory.source_id == id && memory.source_use == use)
        return memory.source;
    memory.source = &bitmaps_.picture(module, id, use);
    memory.source_id = id;
    memory.source_use = use;
    memory.source_known = true;
    return memory.source;
}

ElementLook GaugeRenderer::bitmap_look(const host::LoadedModule& module, ElementMemory& memory,
                                       std::uint32_t id, BitmapUse use, double x, double y,
                                       const GaugeView& view, Lighting lighting) {
    const Image* source = source_picture(module, memory, id, use);
    // No picture: an empty look, which paints nothing and gets no box.
    if (source == nullptr) return {};
    // The variant is looked up again only when the source, the view's scale or the lighting
    // changed since the last call.
    if (memory.variant_of != source || memory.variant_scale_x != view.scale_x ||
        memory.variant_scale_y != view.scale_y || memory.variant_lighting != lighting) {
        memory.variant = &variant(*source, view.scale_x, view.scale_y, lighting);
        memory.variant_of = source;
        memory.variant_scale_x = view.scale_x;
        memory.variant_scale_y = view.scale_y;
        memory.variant_lighting = lighting;
    }
    const auto [px, py] = place(view, x, y);
    return look_at(*memory.variant, 0, px, py);
}

ElementLook GaugeRenderer::needle_look(const host::LoadedModule& module, const Element& element,
                                       double value, ElementMemory& memory, const GaugeView& view,
                                       const RenderOptions& options) {
    const auto& needle = record<Needle>(element);
    // The bitmap is drawn pointing right, which is 90 degrees clockwise from twelve.
    double target = 0;
    // A table maps the value to an angle. The 90 is taken off because the bitmap already points
    // right. Without a table, the value is used as degrees directly.
    if (needle.table != nullptr && needle.table_entries > 0) {
        if (needle.table_entries > records::kMaxTableEntries)
            throw std::runtime_error("needle table of " + std::to_string(needle.table_entries) +
                                     " entries is too long");
        if (!memory.table) memory.table.emplace(records::needle_table_of(needle));
        target = memory.table->angle(value) - 90.0;
    } else {
        target = finite_or_zero(value);
    }
    // After the first drawing, and unless settle_needles is set, the needle moves at most
    // max_degrees_per_update toward the target each call; otherwise it jumps straight there.
    const bool limited = !options.settle_needles && memory.drawn_before;
    const double angle =
        limited ? records::step_toward(memory.needle_angle, target, needle.max_degrees_per_update)
                : target;
    memory.needle_angle = angle;

    // Called only to get the scaled and lit variant; the view's offset is left out because the
    // matrix is built again below.
    ElementLook look = bitmap_look(module, memory, element.bitmap, use_of(element), 0, 0,
                                   GaugeView{0, 0, view.scale_x, view.scale_y},
                                   element_lighting(options, element.image_flags));
    const Image& source = *memory.source;
    const Image& picture = *look.picture;
    // Turned in gauge pixels about the pivot, then scaled with the gauge: the
    // scaled picture stands in for the bitmap.
    cairo_matrix_t& m = look.matrix;
    // cairo applies these steps to a picture pixel in reverse order. It first scales back to
    // bitmap pixels, then moves the pivot (offset) to the origin, turns, moves to the element's x
    // and y, scales with the gauge and finally moves to the view's origin. Example: with an offset
    // of (5,2), the element at (50,40) and an identity view, the pivot lands on (50,40) whatever
    // the angle.
    cairo_matrix_init_translate(&m, view.x, view.y);
    cairo_matrix_scale(&m, view.scale_x, view.scale_y);
    cairo_matrix_translate(&m, element.x, element.y);
    cairo_matrix_rotate(&m, radians(angle));
    cairo_matrix_translate(&m, -element.offset_x, -element.offset_y);
    // Undoes the variant's scaling, so the pre-scaled picture covers the bitmap's area and is not
    // filtered down again.
    cairo_matrix_scale(&m, static_cast<double>(source.width()) / picture.width(),
                       static_cast<double>(source.height()) / picture.height());
    return look;
}

ElementLook GaugeRenderer::string_look(const Element& element, const std::string& text,
                                       ElementMemory& memory, const GaugeView& view,
                                       const RenderOptions& options) {
    const auto& string = record<String>(element);
    constexpr std::uint32_t kMaxBox = 4096;
    // A zero-sized box draws nothing; a box wider or taller than kMaxBox pixels throws.
    if (string.box_width == 0 || string.box_height == 0) return {};
    if (string.box_width > kMaxBox || string.box_height > kMaxBox)
        throw std::runtime_error("string box of " + std::to_string(string.box_width) + " x " +
                                 std::to_string(string.box_height) + " pixels is too large");
    records::CharacterRange highlight;
    // Selection id 0 means no selection. The loop does not stop at a match, so the last matching
    // entry wins.
    if (options.selection_id != 0) {
        for (const HighlightEntry& entry : records::highlight_list(string.highlights).entries)
            if (entry.selection_id == options.selection_id)
                highlight = records::highlighted_characters(entry, text.size());
    }
    const Lighting lighting = element_lighting(options, element.image_flags);
    const int width = scaled_size(static_cast<int>(string.box_width), view.scale_x);
    const int height = scaled_size(static_cast<int>(string.box_height), view.scale_y);
    // The text is drawn again only when the size, text, highlight or lighting changed.
    const bool same = memory.own && memory.own->width() == width &&
                      memory.own->height() == height && memory.own_text == text &&
                      memory.own_highlight.begin == highlight.begin &&
                      memory.own_highlight.end == highlight.end && memory.own_lighting == lighting;
    if (!same) {
        TextStyle style;
        // The font name is a fixed char array; it ends at the first NUL, or at the array's end if
        // there is none.
        style.font = std::string(string.font,
                                 std::find(string.font, string.font + sizeof string.font, '\0'));
        style.weight = static_cast<int>(std::min<std::uint32_t>(string.font_weight, 1000));
        style.text_colour = string.text_colour;
        style.background_colour = string.background_colour;
        style.highlight_colour = string.highlight_colour;
        if (!memory.own || memory.own->width() != width || memory.own->height() != height)
            memory.own.emplace(width, height);
        draw_text_into(*memory.own, text, style, highlight);
        // Runs before lighting, so the test sees the text picture's own pure black.
        if ((element.image_flags & kImageTransparent) != 0) drop_pure_black(*memory.own);
        light_image(*memory.own, lighting);
        memory.own_text = text;
        memory.own_highlight = highlight;
        memory.own_lighting = lighting;
        // The picture keeps its address, so the new version is what tells same() that its pixels
        // changed.
        memory.version = ++versions_;
    }
    const auto [px, py] = place(view, element.x, element.y);
    return look_at(*memory.own, memory.version, px, py);
}

ElementLook GaugeRenderer::icon_look(const host::LoadedModule& module, const Element& element,
                                     std::int32_t image, ElementMemory& memory,
                                     const GaugeView& view, Lighting lighting) {
    const auto& icon = record<Icon>(element);
    // A negative image, or one at or beyond icon_count, shows nothing. Otherwise image n is bitmap
    // id base + n: a base of 200 and image 3 give 203.
    if (image < 0 || static_cast<std::uint32_t>(image) >= icon.icon_count) return {};
    const std::uint32_t id = element.bitmap + static_cast<std::uint32_t>(image);
    // A state whose image the module does not carry shows nothing, like -1.
    const BitmapUse use = use_of(element);
    // The lookup happens only when the id or use differs from the last call.
    if (!memory.source_known || memory.source_id != id || memory.source_use != use) {
        // Each image is looked up in the module once; an icon that changes
        // its image every frame (the trim wheel) then only picks it.
        if (memory.icon_images.size() != icon.icon_count && icon.icon_count <= kMaxKeptIcons)
            memory.icon_images.assign(icon.icon_count, {});
        const auto index = static_cast<std::size_t>(image);
        if (index < memory.icon_images.size() && memory.icon_images[index].known) {
            memory.source = memory.icon_images[index].picture;
        } else {
            // carries() is asked first, so an image the module lacks gives a null picture instead
            // of an exception from the library.
            memory.source =
                bitmaps_.carries(module, id) ? &bitmaps_.picture(module, id, use) : nullptr;
            if (index < memory.icon_images.size())
                memory.icon_images[index] = {true, memory.source};
        }
        memory.source_id = id;
        memory.source_use = use;
        memory.source_known = true;
    }
    // bitmap_look finds source_known set for this id and use, so it takes the picture chosen
    // above.
    return bitmap_look(module, memory, id, use, element.x, element.y, view, lighting);
}

// Moving images and sprites draw their picture inside a window bitmap: the
// picture shows through the window's black and near-black pixels, the
// window's other pixels cover it. The composed picture is kept, at the view's
// scale, and composed again only when what shows through the window moves.
ElementLook GaugeRenderer::composed_look(const host::LoadedModule& module, const Element& element,
                                         const Shown& shown, ElementMemory& memory,
                                         const GaugeView& view, Lighting lighting) {
    const Image* picture = source_picture(module, memory, element.bitmap, use_of(element));
    // The window is the next bitmap id after the picture. Its hole and frame pictures are looked
    // up once per record.
    if (memory.window_hole == nullptr) {
        memory.window_hole = &bitmaps_.picture(module, element.bitmap + 1, BitmapUse::kWindowHole);
        memory.window_frame =
            &bitmaps_.picture(module, element.bitmap + 1, BitmapUse::kWindowFrame);
    }
    const Image& hole = *memory.window_hole;
    std::array<double, 3> values{};
    bool scalable = true;
    // Moving images use fractions of travel. Sprites use pixel offsets and a rotation in degrees.
    if (element.kind == kMovingImage) {
        const auto& moving = record<MovingImage>(element);
        values = {travel_fraction(shown.values[0], moving.x_min, moving.x_max),
                  travel_fraction(shown.values[1], moving.y_min, moving.y_max), 0};
    } else {
        const auto& sprite = record<Sprite>(element);
        const double scale_x = sprite.texture_scale_x;
        const double scale_y = sprite.texture_scale_y;
        // The texture scales must be finite, with magnitudes between 1e-6 and 1e3. Outside that
        // range the texture is not painted and only the window frame shows.
        scalable = std::isfinite(scale_x) && std::isfinite(scale_y) && std::abs(scale_x) > 1e-6 &&
                   std::abs(scale_y) > 1e-6 && std::abs(scale_x) < 1e3 && std::abs(scale_y) < 1e3;
        values = {clamp_offset(shown.values[0] * sprite.x_scale),
                  clamp_offset(shown.values[1] * sprite.y_scale),
                  finite_or_zero(shown.values[2] * sprite.rotation_scale)};
    }
    // The composed picture has the window's size through the view.
    const int width = scaled_size(hole.width(), view.scale_x);
    const int height = scaled_size(hole.height(), view.scale_y);
    const bool same = memory.own && memory.own->width() == width &&
                      memory.own->height() == height && memory.own_values == values &&
                      memory.own_lighting == lighting;
    if (!same) {
        if (!memory.own || memory.own->width() != width || memory.own->height() != height)
            memory.own.emplace(width, height);
        ContextPtr context = memory.own->context();
        cairo_t* cr = context.get();
        // Cleared to transparent, because the picture may be reused from the last composition.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The pictures scaled with the gauge stand in for the bitmaps, so
        // nothing is shrunk much while composing (which cairo does slowly).
        const Image& scaled = variant(*picture, view.scale_x, view.scale_y, Lighting::kDay);
        cairo_save(cr);
        // From here on, coordinates are in window (bitmap) pixels.
        cairo_scale(cr, static_cast<double>(width) / hole.width(),
                    static_cast<double>(height) / hole.height());
        if (element.kind == kMovingImage) {
            // At the minimum the picture's left (top) edge meets the window's;
            // at the maximum its right (bottom) edge does.
            cairo_translate(cr, -values[0] * (picture->width() - hole.width()),
                            -values[1] * (picture->height() - hole.height()));
        } else if (scalable) {
            // The texture's offset point sits at the window's centre, moved by
            // the x and y values; the texture turns counterclockwise about it.
            const auto& sprite = record<Sprite>(element);
            cairo_translate(cr, hole.width() / 2.0 + values[0], hole.height() / 2.0 + values[1]);
            cairo_rotate(cr, -radians(values[2]));
            cairo_scale(cr, sprite.texture_scale_x, sprite.texture_scale_y);
            cairo_translate(cr, -element.offset_x, -element.offset_y);
        }
        if (element.kind == kMovingImage) {
            // Undoes the variant's scaling, so the scaled picture stands in for the bitmap.
            cairo_scale(cr, static_cast<double>(picture->width()) / scaled.width(),
                        static_cast<double>(picture->height()) / scaled.height());
            paint_picture(cr, scaled);
        } else if (scalable) {
            // The turned texture over the whole window, transparent beyond its
            // edges: one pass, where a turned rectangle would be cut in spans.
            cairo_scale(cr, static_cast<double>(picture->width()) / scaled.width(),
                        static_cast<double>(picture->height()) / scaled.height());
            cairo_set_source_surface(cr, scaled.surface(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            // The pattern keeps the transformation that was current when it was set. Resetting the
            // matrix lets paint cover the whole window, and the surface pattern's default extend
            // leaves the area beyond the texture transparent.
            cairo_identity_matrix(cr);
            cairo_paint(cr);
        }
        // Restored to the identity, so the window pictures line up pixel for pixel with the
        // composition.
        cairo_restore(cr);
        // DEST_IN keeps the composed picture only where the hole mask is opaque.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(
            cr, variant(hole, view.scale_x, view.scale_y, Lighting::kDay).surface(), 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // The frame goes over the result and covers everything outside the hole.
        cairo_set_source_surface(
            cr, variant(*memory.window_frame, view.scale_x, view.scale_y, Lighting::kDay).surface(),
            0, 0);
        cairo_paint(cr);
        check(cr, "drawing through a window");
        // The drawing context is released before lighting changes the picture.
        context.reset();
        light_image(*memory.own, lighting);
        memory.own_values = values;
        memory.own_lighting = lighting;
        // A new version, so same() and the box cache see the recomposed pixels.
        memory.version = ++versions_;
    }
    const auto [px, py] = place(view, element.x, element.y);
    return look_at(*memory.own, memory.version, px, py);
}

}  // namespace render
