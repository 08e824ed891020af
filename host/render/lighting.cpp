/*
 * Chooses a lighting for the panel and for each element, and darkens pictures for night in place.
 * panel_lighting reads only the night and panel-lights options. element_lighting keeps elements
 * flagged luminous at day lighting. light_image scales each pixel's colour by the factors of its
 * lighting and leaves day pictures untouched.
 */
#include "lighting.h"

#include <array>
#include <cstring>

#include "gauge.h"
#include "gauge_renderer.h"

namespace render {
namespace {

// What each lighting leaves of red, green and blue, in 256ths. Every factor is
// below 256, so premultiplied pixels stay valid without clamping.
using Factors = std::array<std::uint32_t, 3>;
constexpr Factors kNightFactors = {38, 44, 66};         // dusk: dark, a little blue
constexpr Factors kPanelLightFactors = {160, 124, 78};  // warm lamps, dimmer than day

}  // namespace

Lighting panel_lighting(const RenderOptions& options) {
    if (!options.night) return Lighting::kDay;
    return options.panel_lights ? Lighting::kNightPanelLights : Lighting::kNight;
}

Lighting element_lighting(const RenderOptions& options, std::uint32_t image_flags) {
    // Luminous elements ignore night, so they keep full brightness whatever the options.
    return (image_flags & gauge::kImageLuminous) != 0 ? Lighting::kDay : panel_lighting(options);
}

void light_image(Image& image, Lighting lighting) {
    // Day leaves the image as it is, with no flush and no pixel pass.
    if (lighting == Lighting::kDay) return;
    const Factors& factors = lighting == Lighting::kNight ? kNightFactors : kPanelLightFactors;
    cairo_surface_t* surface = image.surface();
    // Flushes before reading raw pixels, and marks the surface dirty afterwards so cairo sees the
    // new data.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = 0;
            // memcpy reads the 32-bit pixel without alignment or aliasing concerns; alpha is kept
            // unchanged.
            std::memcpy(&argb, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
            // Each channel becomes its value times the factor over 256: red 200 at night gives
            // 200*38>>8 = 29.
            const std::uint32_t r = ((argb >> 16) & 0xFF) * factors[0] >> 8;
            const std::uint32_t g = ((argb >> 8) & 0xFF) * factors[1] >> 8;
            const std::uint32_t b = (argb & 0xFF) * factors[2] >> 8;
            argb = (argb & 0xFF000000u) | r << 16 | g << 8 | b;
            std::memcpy(row + static_cast<std::ptrdiff_t>(x) * 4, &argb, 4);
        }
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace render
