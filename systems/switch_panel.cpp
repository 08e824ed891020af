// The switch strip shows one host variable per switch and sends one key event
// per click; only the split master rocker needs code, to combine its two halves
// into one of four pictures. Carburettor heat is a two-position knob.
#include "switch_panel.h"

#include <bit>
#include <cstdint>

#include "declare.h"
#include "ids.h"
#include "mouse_rects.h"
#include "services.h"
#include "switch_bitmaps.h"

namespace systems {
namespace {

using namespace gauge;

// Default widths, in millimetres, of the switch strip and carburettor heat gauges.
constexpr std::uint32_t kSwitchWidthMm = 184;
constexpr std::uint32_t kCarbHeatWidthMm = 100;
// The switches share these flags; the carburettor heat knob adds kImageDialPart.
constexpr std::uint32_t kSwitchFlags = kImageMoving | kImageTransparent;

// The master rocker's halves: read by the callback alone, attached to no element.
constinit ModuleVar battery_master = {.token = ids::token::kBatteryMasterSwitch};
constinit ModuleVar alternator = {.token = ids::token::kAlternatorSwitch};

// Only an exact 1.0 counts as on; anything but 0 or 1.0 shows no rocker at all.
bool exactly_one(double value) {
    // The bit patterns are compared, so a value that only rounds near 1.0, such as 0.9999999, is
    // not on.
    return std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(1.0);
}

// Both halves are looked up again on every call before they are read. The picture index is the
// battery bit plus twice the alternator bit: battery 1 with alternator 0 gives 1, which is 0x123,
// battery on.
double GAUGE_CALL master_switch_image(Element*) {
    lookup_var(battery_master);
    lookup_var(alternator);
    const double battery = battery_master.value;
    const double generator = alternator.value;
    // The == 0 tests also accept -0.0 as off.
    if (battery == 0 && generator == 0) return 0;
    if (exactly_one(battery) && generator == 0) return 1;
    if (battery == 0 && exactly_one(generator)) return 2;
    if (exactly_one(battery) && exactly_one(generator)) return 3;
    return -1;
}

// A two-position switch of the strip: index 0 off, 1 on.
constexpr Icon strip_switch(std::uint32_t bitmap, std::int32_t x, std::int32_t y,
                            std::uint32_t token) {
    // With no callback, the icon's index comes straight from its token. Picture 0 is the off
    // bitmap passed in, and picture 1 is the next id, on.
    return declare_icon({.gauge = &switch_strip,
                         .bitmap = bitmap,
                         .x = x,
                         .y = y,
                         .image_count = 2,
                         .image_flags = kSwitchFlags,
                         .token = token});
}

// The rocker has no token, so its picture comes only from master_switch_image. Its position (92,
// 26) is the battery parent box in kStripMouse.
constinit Icon master_switch = declare_icon({.gauge = &switch_strip,
                                             .bitmap = bitmap::kMasterBothOff,
                                             .x = 92,
                                             .y = 26,
                                             .image_count = 4,
                                             .image_flags = kSwitchFlags,
                                             .callback = master_switch_image});
// Each switch's x and y equal the origin of its parent box in kStripMouse, so moving a switch
// means changing both.
constinit Icon fuel_pump = strip_switch(bitmap::kFuelPumpOff, 141, 26, ids::token::kFuelPumpSwitch);
constinit Icon landing_light =
    strip_switch(bitmap::kLandingLightOff, 190, 26, ids::token::kLandingLightSwitch);
constinit Icon anti_collision =
    strip_switch(bitmap::kAntiCollisionOff, 235, 27, ids::token::kAntiCollisionLightSwitch);
constinit Icon pitot_heat =
    strip_switch(bitmap::kPitotHeatOff, 280, 26, ids::token::kPitotHeatSwitch);
constinit Icon panel_lights =
    strip_switch(bitmap::kPanelLightsOff, 324, 23, ids::token::kPanelLightsSwitch);
constinit Icon strobe_lights =
    strip_switch(bitmap::kStrobeOff, 379, 24, ids::token::kStrobeLightsSwitch);

// All seven controls are siblings under the strip, in a list ended by nullptr.
constexpr Element* kStripControls[] = {
    &master_switch.common, &fuel_pump.common,    &landing_light.common, &anti_collision.common,
    &pitot_heat.common,    &panel_lights.common, &strobe_lights.common, nullptr,
};

constinit StaticImage strip = declare_face({.gauge = &switch_strip,
                                            .bitmap = bitmap::kSwitchStrip,
                                            .image_flags = kImageTransparent,
                                            .children = kStripControls});

constexpr Element* kStripElements[] = {&strip.common, nullptr};

// Each control: its tooltip over a parent box, the clickable child inside it.
// Two children reach beyond their parents (the right master half, the strobe
// lever); they take clicks over their own boxes.
#define SWITCH_CONTROL(px, py, pw, ph, help, cx, cy, cw, ch, event) \
    mouse_parent(px, py, pw, ph, help),                             \
        mouse_key_event(cx, cy, cw, ch, kCursorHand, kMouseLeftClick, event), kMouseRectEndParent

// The outer parent has no help id, so only the areas over the controls show tooltips. Each
// SWITCH_CONTROL closes its own parent, and the final kMouseRectEndParent closes this outer one.
// The master rocker takes two entries, one for each event. The alternator parent spans x 111 to
// 126, but its child is 19 wide. The strobe parent is 36 tall, and its child is 64.
constexpr MouseRect kStripMouse[] = {
    mouse_parent(0, 0, 0, 0),
    SWITCH_CONTROL(92, 26, 28, 60, ids::help::kBatteryMasterSwitch, 0, 0, 19, 59,
                   ids::event::kBatteryMasterToggle),
    SWITCH_CONTROL(111, 26, 15, 60, ids::help::kAlternatorSwitch, 0, 0, 19, 59,
                   ids::event::kAlternatorToggle),
    SWITCH_CONTROL(141, 26, 41, 66, ids::help::kFuelPumpSwitch, 1, 1, 40, 65,
                   ids::event::kFuelPumpToggle),
    SWITCH_CONTROL(190, 26, 38, 61, ids::help::kLandingLightSwitch, 1, 1, 37, 60,
                   ids::event::kLandingLightToggle),
    SWITCH_CONTROL(235, 27, 39, 62, ids::help::kAntiCollisionLightSwitch, 1, 1, 38, 61,
                   ids::event::kAntiCollisionLightToggle),
    SWITCH_CONTROL(280, 26, 41, 63, ids::help::kPitotHeatSwitch, 1, 1, 40, 62,
                   ids::event::kPitotHeatToggle),
    SWITCH_CONTROL(324, 23, 40, 63, ids::help::kPanelLightsSwitch, 1, 1, 30, 60,
                   ids::event::kPanelLightsToggle),
    SWITCH_CONTROL(379, 24, 36, 36, ids::help::kStrobeLightsSwitch, 1, 1, 34, 64,
                   ids::event::kStrobeLightsToggle),
    kMouseRectEndParent,
    kMouseRectEnd,
};

#undef SWITCH_CONTROL

// Carburettor heat: the knob at the top of its travel (0) or pulled to the bottom (1).
constexpr FailureEntry kKnobFailures[] = {failure(2, kFailureZero), kFailureListEnd};

// Token kCarburettorHeat picks picture 0 (0x132, knob at top) or 1 (0x133, at bottom). The knob
// sits 8 pixels in from the background's left edge.
constinit Icon carb_heat_knob = declare_icon({.gauge = &carburettor_heat,
                                              .bitmap = bitmap::kCarbHeatKnobTop,
                                              .x = 8,
                                              .y = 0,
                                              .image_count = 2,
                                              .image_flags = kImageDialPart | kSwitchFlags,
                                              .token = ids::token::kCarburettorHeat,
                                              .failures = kKnobFailures});

constexpr Element* kKnobChildren[] = {&carb_heat_knob.common, nullptr};

// The background is the gauge's root and sets its size. Its only child is the knob.
constinit StaticImage carb_heat_background =
    declare_face({.gauge = &carburettor_heat,
                  .bitmap = bitmap::kCarbHeatBackground,
                  .image_flags = kImageDialPart | kImageTransparent,
                  .children = kKnobChildren});

constexpr Element* kCarbHeatElements[] = {&carb_heat_background.common, nullptr};

// One 49 by 211 box over the knob's travel sends the toggle event. The knob's picture changes only
// when the host's token does.
constexpr MouseRect kCarbHeatMouse[] = {
    mouse_parent(0, 0, 0, 0, ids::help::kCarburettorHeat),
    mouse_key_event(0, 0, 49, 211, kCursorHand, kMouseLeftClick,
                    ids::event::kCarburettorHeatToggle),
    kMouseRectEndParent,
    kMouseRectEnd,
};

}  // namespace

// Named "Switch", with the strip face as its only root element.
constinit GaugeHeader switch_strip = declare_header({.name = "Switch",
                                                     .elements = kStripElements,
                                                     .mouse_rects = kStripMouse,
                                                     .default_width_mm = kSwitchWidthMm});

// Named "Carbheat", 100 mm wide by default.
constinit GaugeHeader carburettor_heat = declare_header({.name = "Carbheat",
                                                         .elements = kCarbHeatElements,
                                                         .mouse_rects = kCarbHeatMouse,
                                                         .default_width_mm = kCarbHeatWidthMm});

}  // namespace systems
