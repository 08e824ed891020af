// How the panel is lit: by day every picture shows its own colours; by night
// the panel and every element are dark and slightly blue, except those whose
// image flags say luminous (displays, lamps), which keep their day colours;
// the panel lights give the dark ones back a warm, dimmer light.
#pragma once

#include <cstdint>

#include "image.h"

namespace render {

struct RenderOptions;

enum class Lighting : std::uint8_t {
    kDay,
    kNight,             // dark, slightly blue
    kNightPanelLights,  // warm and dimmer than day
};

// The light of the panel itself (backgrounds, non-luminous elements).
Lighting panel_lighting(const RenderOptions& options);
// The light an element with these image flags is drawn in.
Lighting element_lighting(const RenderOptions& options, std::uint32_t image_flags);

// Darkens a picture in place for the lighting; kDay leaves it as it is.
void light_image(Image& image, Lighting lighting);

}  // namespace render
