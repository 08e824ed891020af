// Builders for the declaration records, so that a gauge's declarations read like
// the table that describes it: every field by name, everything not named 0.
//
//   constinit Needle needle = declare_needle({.gauge = &vsi, .bitmap = 0x101,
//       .x = 155, .y = 151, .offset_x = 32, .offset_y = 9, ...});
//
// Records the host writes into (element records with their module variables
// and text buffer pointers, needle tables, gauge headers) must be variables,
// not constants: `constinit` for records, plain arrays for tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "gauge.h"
#include "module.h"

namespace gauge {

// ---------------------------------------------------------------------------
// Lists.

constexpr FailureEntry failure(std::uint32_t key, FailureAction action) {
    return {key, action, 0};
}
inline constexpr FailureEntry kFailureListEnd = {};

constexpr HighlightEntry highlight(std::int32_t selection_id, std::int32_t first,
                                   std::int32_t last) {
    return {selection_id, first, last};
}
inline constexpr HighlightEntry kHighlightListEnd = {};

// ---------------------------------------------------------------------------
// Elements.

// Every layout names what is drawn and where first, then what the element
// shows, then its failures, callbacks and children.

struct FaceLayout {
    GaugeHeader* gauge{};
    std::uint32_t bitmap{};
    std::uint32_t image_flags{};
    const FailureEntry* failures{};
    Element* const* children{};
};

struct ImageLayout {
    GaugeHeader* gauge{};
    std::uint32_t bitmap{};
    std::int32_t x{};
    std::int32_t y{};
    std::uint32_t image_flags{};
    const FailureEntry* failures{};
    Element* const* children{};
};

struct NeedleLayout {
    GaugeHeader* gauge{};
    std::uint32_t bitmap{};
    std::int32_t x{};  // the pivot on the dial
    std::int32_t y{};
    std::int32_t offset_x{};  // the pivot inside the needle bitmap
    std::int32_t offset_y{};
    std::uint32_t image_flags{};
    std::uint32_t token{};
    std::span<NonlinearityEntry> table{};  // none: the value is an angle in degrees
    std::uint32_t max_degrees_per_update{};
    const FailureEntry* failures{};
    ElementCallback callback{};
    Element* const* children{};
};

// One line centred in its box, weight 400, character set 1.
struct StringLayout {
    GaugeHeader* gauge{};
    std::int32_t x{};
    std::int32_t y{};
    std::uint32_t box_width{};
    std::uint32_t box_height{};
    std::uint32_t max_chars{};
    std::uint32_t image_flags{};
    std::uint32_t special_flags{};
    std::uint32_t tokens[3]{};
    std::uint32_t text_colour{};  // 0x00BBGGRR
    std::uint32_t background_colour{};
    std::uint32_t highlight_colour{};
    const char* font = "Quartz";
    const FailureEntry* failures{};
    const HighlightEntry* highlights{};
    ElementCallback callback{};
    Element* const* children{};
};

// Icons do not scroll in this panel: the scroll offsets stay 0.
struct IconLayout {
    GaugeHeader* gauge{};
    std::uint32_t bitmap{};  // image 0; image i is bitmap + i
    std::int32_t x{};
    std::int32_t y{};
    std::uint32_t image_count{};
    std::uint32_t switch_type{};
    std::uint32_t image_flags{};
    std::uint32_t token{};
    const FailureEntry* failures{};
    ElementCallback callback{};
    Element* const* children{};
};

struct SliderLayout {
    GaugeHeader* gauge{};
    std::uint32_t bitmap{};
    std::int32_t x{};
    std::int32_t y{};
    std::uint32_t image_flags{};
    std::uint32_t x_token{};
    double x_scale{};
    std::uint32_t y_token{};
    double y_scale{};
    const FailureEntry* failures{};
    Element* const* children{};
};

struct MovingImageLayout {
    GaugeHeader* gauge{};
    std::uint32_t bitmap{};  // the picture; its window is bitmap + 1
    std::int32_t x{};
    std::int32_t y{};
    std::uint32_t image_flags{};
    std::uint32_t x_token{};
    double x_min{};
    double x_max{};
    std::uint32_t y_token{};
    double y_min{};
    double y_max{};
    const FailureEntry* failures{};
    ElementCallback x_callback{};
    ElementCallback y_callback{};
    Element* const* children{};
};

struct SpriteLayout {
    GaugeHeader* gauge{};
    std::uint32_t bitmap{};  // the texture; its window is bitmap + 1
    std::int32_t x{};
    std::int32_t y{};
    std::int32_t offset_x = 150;  // the point the texture turns about
    std::int32_t offset_y = 150;
    std::uint32_t image_flags{};
    std::uint32_t x_token{};
    double x_scale{};
    std::uint32_t y_token{};
    double y_scale{};
    std::uint32_t rotation_token{};
    double rotation_scale{};
    float texture_scale = 0.95f;  // both axes
    const FailureEntry* failures{};
    Element* const* children{};
};

namespace detail {

constexpr Element common_part(ElementKind kind, GaugeHeader* gauge, std::uint32_t bitmap,
                              std::int32_t x, std::int32_t y, std::uint32_t image_flags,
                              const FailureEntry* failures, Element* const* children) {
    return {.kind = kind,
            .bitmap = bitmap,
            .x = x,
            .y = y,
            .gauge = gauge,
            .children = children,
            .failures = failures,
            .image_flags = image_flags};
}

template <typename Layout>
constexpr Element common_part(ElementKind kind, const Layout& layout) {
    return common_part(kind, layout.gauge, layout.bitmap, layout.x, layout.y, layout.image_flags,
                       layout.failures, layout.children);
}

}  // namespace detail

// A gauge's background: the static image at (0, 0) every other element hangs under.
constexpr StaticImage declare_face(const FaceLayout& layout) {
    return {.common = detail::common_part(kStaticImage, layout.gauge, layout.bitmap, 0, 0,
                                          layout.image_flags, layout.failures, layout.children)};
}

constexpr StaticImage declare_image(const ImageLayout& layout) {
    return {.common = detail::common_part(kStaticImage, layout)};
}

constexpr Needle declare_needle(const NeedleLayout& layout) {
    Needle needle = {.common = detail::common_part(kNeedle, layout),
                     .variable = {.token = layout.token},
                     .table = layout.table.empty() ? nullptr : layout.table.data(),
                     .table_entries = static_cast<std::uint32_t>(layout.table.size()),
                     .max_degrees_per_update = layout.max_degrees_per_update,
                     .callback = layout.callback};
    needle.common.offset_x = layout.offset_x;
    needle.common.offset_y = layout.offset_y;
    return needle;
}

constexpr String declare_string(const StringLayout& layout) {
    String string = {
        .common = detail::common_part(kString, layout.gauge, kNoBitmap, layout.x, layout.y,
                                      layout.image_flags, layout.failures, layout.children),
        .box_width = layout.box_width,
        .box_height = layout.box_height,
        .text_colour = layout.text_colour,
        .background_colour = layout.background_colour,
        .highlight_colour = layout.highlight_colour,
        .font_weight = 400,
        .character_set = 1,
        .text_format = kTextCentredLine,
        .max_chars = layout.max_chars,
        .highlights = layout.highlights,
        .callback = layout.callback};
    string.common.special_flags = layout.special_flags;
    for (int i = 0; i < 3; ++i) string.variables[i].token = layout.tokens[i];
    for (std::size_t i = 0; i + 1 < sizeof string.font && layout.font[i] != '\0'; ++i)
        string.font[i] = layout.font[i];
    return string;
}

constexpr Icon declare_icon(const IconLayout& layout) {
    return {.common = detail::common_part(kIcon, layout),
            .variable = {.token = layout.token},
            .switch_type = layout.switch_type,
            .icon_count = layout.image_count,
            .callback = layout.callback};
}

constexpr Slider declare_slider(const SliderLayout& layout) {
    return {.common = detail::common_part(kSlider, layout),
            .x_variable = {.token = layout.x_token},
            .x_scale = layout.x_scale,
            .y_variable = {.token = layout.y_token},
            .y_scale = layout.y_scale};
}

constexpr MovingImage declare_moving_image(const MovingImageLayout& layout) {
    return {.common = detail::common_part(kMovingImage, layout),
            .x_variable = {.token = layout.x_token},
            .x_min = layout.x_min,
            .x_max = layout.x_max,
            .y_variable = {.token = layout.y_token},
            .y_min = layout.y_min,
            .y_max = layout.y_max,
            .x_callback = layout.x_callback,
            .y_callback = layout.y_callback};
}

constexpr Sprite declare_sprite(const SpriteLayout& layout) {
    Sprite sprite = {.common = detail::common_part(kSprite, layout),
                     .x_variable = {.token = layout.x_token},
                     .x_scale = layout.x_scale,
                     .y_variable = {.token = layout.y_token},
                     .y_scale = layout.y_scale,
                     .rotation_variable = {.token = layout.rotation_token},
                     .rotation_scale = layout.rotation_scale,
                     .texture_scale_x = layout.texture_scale,
                     .texture_scale_y = layout.texture_scale};
    sprite.common.offset_x = layout.offset_x;
    sprite.common.offset_y = layout.offset_y;
    return sprite;
}

// The longer records of a version 800 gauge: the same fields, more of the host's.
constexpr String800 version_800(const String& record) {
    return {.record = record};
}
constexpr Icon800 version_800(const Icon& record) {
    return {.record = record};
}

// ---------------------------------------------------------------------------
// Gauge header and Linkage.

struct HeaderLayout {
    const char* name{};
    Element* const* elements{};  // the root and nullptr
    const MouseRect* mouse_rects{};
    std::uint32_t default_width_mm{};
    GaugeCallback callback{};
};

// A version 700 header naming the module's gauge routines; default height 0.
constexpr GaugeHeader declare_header(const HeaderLayout& layout) {
    return {.version = 700,
            .name = layout.name,
            .elements = layout.elements,
            .routines = module_routines,
            .default_width_mm = layout.default_width_mm,
            .default_height_mm = 0,
            .mouse_rects = layout.mouse_rects,
            .callback = layout.callback};
}

constexpr GaugeHeader800 declare_header_800(const HeaderLayout& layout) {
    GaugeHeader800 header = {.record = declare_header(layout)};
    header.record.version = 800;
    return header;
}

// Linkage with the module's empty init and deinit and its gauges in order.
constexpr LinkageRecord declare_linkage(std::uint32_t version,
                                        std::initializer_list<GaugeHeader*> gauges) {
    LinkageRecord linkage = {.module_id = kLinkageModuleId,
                             .module_init = module_init,
                             .module_deinit = module_deinit,
                             .version = version};
    // Linkage is constinit: more gauges than it holds stop the build here.
    if (gauges.size() > kMaxGaugesPerModule) throw "Linkage holds at most 23 gauges";
    std::size_t at = 0;
    for (GaugeHeader* gauge : gauges) linkage.gauges[at++] = gauge;
    return linkage;
}

}  // namespace gauge
