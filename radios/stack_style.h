// What the radio-stack gauges share: version 800 records, 200 mm wide by
// default, amber segment digits on black highlighted in white.
#pragma once

#include <cstdint>

#include "declare.h"
#include "gauge.h"

namespace radios {

// Displays and lamps: lit at night, redrawn, black left undrawn.
inline constexpr std::uint32_t kLitFlags =
    gauge::kImageLuminous | gauge::kImageMoving | gauge::kImageTransparent;
inline constexpr std::uint32_t kMovingFlags = gauge::kImageMoving | gauge::kImageTransparent;

constexpr gauge::String800 stack_display(gauge::StringLayout layout) {
    layout.text_colour = 0x0060D0;
    layout.background_colour = 0x000000;
    layout.highlight_colour = 0xFFFFFF;
    return gauge::version_800(gauge::declare_string(layout));
}

constexpr gauge::Icon800 stack_icon(const gauge::IconLayout& layout) {
    return gauge::version_800(gauge::declare_icon(layout));
}

constexpr gauge::GaugeHeader800 stack_gauge(const char* name, gauge::Element* const* elements,
                                            const gauge::MouseRect* mouse_rects,
                                            gauge::GaugeCallback callback = nullptr) {
    return gauge::declare_header_800({.name = name,
                                      .elements = elements,
                                      .mouse_rects = mouse_rects,
                                      .default_width_mm = 200,
                                      .callback = callback});
}

}  // namespace radios
