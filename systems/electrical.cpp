// The ammeter needle, three annunciator lamps and three switches whose picture
// follows a host variable and whose click sends a key event.
#include "electrical.h"

#include "declare.h"
#include "electrical_bitmaps.h"
#include "ids.h"
#include "mouse_rects.h"
#include "numbers.h"

namespace systems {
namespace {

using namespace gauge;

// Flags of each switch's lever icon; the lamps use their own set, and the switch background only
// kImageTransparent.
constexpr std::uint32_t kSwitchFlags = kImageMoving | kImageTransparent;

// --- Amps --------------------------------------------------------------------

double GAUGE_CALL ammeter_needle(Element* element) {
    // The reading goes through limit_reading with 0 and 60, the first and last values of
    // ammeter_table.
    return limit_reading(as<Needle>(element)->variable.value, 0, 60);
}

// Amperes, 0 at the left end of the arc above the pivot.
NonlinearityEntry ammeter_table[] = {
    {63, 105, 0, 0},
    {120, 80, 20, 0},
    {183, 80, 40, 0},
    {241, 106, 60, 0},
};

// The dial and its needle share this list; each failure list closes with kFailureListEnd.
constexpr FailureEntry kAmmeterFailures[] = {failure(20, kFailureZero), failure(10, kFailureFreeze),
                                             kFailureListEnd};

// The needle is the dial's child, and an element comes before its child list in drawing order, so
// it is drawn over the dial.
constinit Needle ammeter_pointer =
    declare_needle({.gauge = &ammeter,
                    .bitmap = bitmap::kAmmeterNeedle,
                    .x = 151,
                    .y = 220,
                    .offset_x = 1,
                    .offset_y = 5,
                    .image_flags = kImageDialPart | kImageMoving | kImageTransparent,
                    .token = ids::token::kAmmeterCurrent,
                    .table = ammeter_table,
                    .max_degrees_per_update = 6,
                    .failures = kAmmeterFailures,
                    .callback = ammeter_needle});

// Each element list in this file ends with nullptr, which marks its end.
constexpr Element* kAmmeterChildren[] = {&ammeter_pointer.common, nullptr};

constinit StaticImage ammeter_dial =
    declare_face({.gauge = &ammeter,
                  .bitmap = bitmap::kAmmeterDial,
                  .image_flags = kImageDialPart | kImageTransparent,
                  .failures = kAmmeterFailures,
                  .children = kAmmeterChildren});

// The dial is the gauge's only root element; the needle is reached through its child list.
constexpr Element* kAmmeterElements[] = {&ammeter_dial.common, nullptr};

// Neither the ammeter nor the lights take the mouse or show a tooltip.
constexpr MouseRect kNoMouse[] = {mouse_parent(0, 0, 0, 0), kMouseRectEndParent, kMouseRectEnd};

// --- Warning -----------------------------------------------------------------

// A lamp's variable of 1 gives its lit picture (index 0), 0 gives none, so the
// unlit lamp painted on the panel shows. Each lamp has a callback of its own.
template <int Lamp>
double GAUGE_CALL lamp_image(Element* element) {
    // Subtracting 1 maps variable 1 to picture 0 and variable 0 to -1.
    return as<Icon>(element)->variable.value - 1;
}

// Both failures hide the lamp, which leaves the unlit lamp painted on the panel showing.
constexpr FailureEntry kLampFailures[] = {failure(20, kFailureHide), failure(21, kFailureHide),
                                          kFailureListEnd};

constexpr std::uint32_t kLampFlags = kImageLuminous | kImageMoving | kImageTransparent;

// Builds one single-picture lamp icon of warning_lights; only the picture, position, variable and
// callback differ between lamps.
constexpr Icon lamp(std::uint32_t bitmap, std::int32_t x, std::int32_t y, std::uint32_t token,
                    ElementCallback callback) {
    return declare_icon({.gauge = &warning_lights,
                         .bitmap = bitmap,
                         .x = x,
                         .y = y,
                         .image_count = 1,
                         .image_flags = kLampFlags,
                         .token = token,
                         .failures = kLampFailures,
                         .callback = callback});
}

// The lamps sit at x 10, 81 and 151 along the panel, about 70 pixels apart.
constinit Icon vacuum_lamp =
    lamp(bitmap::kVacuumLit, 10, 6, ids::token::kVacuumWarning, lamp_image<0>);
constinit Icon alternator_lamp =
    lamp(bitmap::kAlternatorLit, 81, 6, ids::token::kAlternatorWarning, lamp_image<1>);
constinit Icon oil_lamp =
    lamp(bitmap::kOilLit, 151, 5, ids::token::kOilPressureWarning, lamp_image<2>);

// Drawing order on the panel: vacuum, alternator, then oil, each after the panel face.
constexpr Element* kLamps[] = {&vacuum_lamp.common, &alternator_lamp.common, &oil_lamp.common,
                               nullptr};

// The panel face is the root of Warning, and the lamps are its children, drawn over it.
constinit StaticImage warning_panel = declare_face({.gauge = &warning_lights,
                                                    .bitmap = bitmap::kWarningPanel,
                                                    .image_flags = kImageMoving | kImageTransparent,
                                                    .children = kLamps});

constexpr Element* kWarningElements[] = {&warning_panel.common, nullptr};

// --- SWavionics, swnavlight, swgpsnav ----------------------------------------

// A switch gauge: a background with one two-picture icon over it at (0,0)
// following `Token`, and one click area sending `Event`.
template <GaugeHeader& Header, std::uint32_t Background, std::uint32_t Lever, std::uint32_t Token,
          std::uint32_t Help, MouseRect Area>
struct SwitchGauge {
    // Each set of template arguments is a distinct type with its own inline statics, so every
    // switch gets its own lever, background and lists, defined once.
    static inline constinit Icon lever = declare_icon({.gauge = &Header,
                                                       .bitmap = Lever,
                                                       .image_count = 2,
                                                       .image_flags = kSwitchFlags,
                                                       .token = Token});
    // The lists hold the addresses of the static lever and background, which are fixed at compile
    // time, so the arrays can be constexpr.
    static constexpr Element* children[] = {&lever.common, nullptr};
    static inline constinit StaticImage background = declare_face({.gauge = &Header,
                                                                   .bitmap = Background,
                                                                   .image_flags = kImageTransparent,
                                                                   .children = children});
    static constexpr Element* elements[] = {&background.common, nullptr};
    // The list has the shape nest_mouse_rects accepts: a parent at (0, 0) carrying the help id,
    // one click area inside it, the end of the parent and then the end entry. Because the parent's
    // origin is (0, 0), the area's coordinates are already absolute.
    static constexpr MouseRect mouse[] = {mouse_parent(0, 0, 0, 0, Help), Area, kMouseRectEndParent,
                                          kMouseRectEnd};
};

// A square of `size` pixels with its corner at (x, y); for example click_area(10, 10, 50, ...)
// spans 50 pixels each way from (10, 10).
constexpr MouseRect click_area(std::int32_t x, std::int32_t y, std::uint32_t size,
                               std::uint32_t event) {
    return mouse_key_event(x, y, size, size, kCursorHand, kMouseLeftClick, event);
}

using Avionics = SwitchGauge<avionics_switch, bitmap::kToggleBackground, bitmap::kToggleDown,
                             ids::token::kAvionicsMasterSwitch, ids::help::kAvionicsMasterSwitch,
                             click_area(10, 10, 50, ids::event::kAvionicsMasterToggle)>;
using NavLights =
    SwitchGauge<nav_lights_switch, bitmap::kToggleBackground, bitmap::kToggleDown,
                ids::token::kNavigationLightsSwitch, ids::help::kNavigationLightsSwitch,
                click_area(10, 10, 50, ids::event::kNavigationLightsToggle)>;
// The key face is the N picture; the icon draws the current letter over it.
using NavSource = SwitchGauge<nav_source_switch, bitmap::kNavSourceN, bitmap::kNavSourceN,
                              ids::token::kNavigationSource, ids::help::kNavigationSourceSwitch,
                              click_area(0, 0, 20, ids::event::kNavigationSourceToggle)>;

}  // namespace

// Amps and Warning share kNoMouse: a parent with no size and no entries inside it.
constinit GaugeHeader ammeter = declare_header({.name = "Amps",
                                                .elements = kAmmeterElements,
                                                .mouse_rects = kNoMouse,
                                                .default_width_mm = 80});
constinit GaugeHeader warning_lights = declare_header({.name = "Warning",
                                                       .elements = kWarningElements,
                                                       .mouse_rects = kNoMouse,
                                                       .default_width_mm = 100});
// Each switch header takes the lists of its own SwitchGauge instantiation, so the three switches
// never share elements.
constinit GaugeHeader avionics_switch = declare_header({.name = "SWavionics",
                                                        .elements = Avionics::elements,
                                                        .mouse_rects = Avionics::mouse,
                                                        .default_width_mm = 50});
constinit GaugeHeader nav_lights_switch = declare_header({.name = "swnavlight",
                                                          .elements = NavLights::elements,
                                                          .mouse_rects = NavLights::mouse,
                                                          .default_width_mm = 30});
constinit GaugeHeader nav_source_switch = declare_header({.name = "swgpsnav",
                                                          .elements = NavSource::elements,
                                                          .mouse_rects = NavSource::mouse,
                                                          .default_width_mm = 30});

}  // namespace systems
