// Four gauges that only show: none takes a click, each has a tooltip over its
// whole area and none keeps state. The compass and the thermometer convert in
// small callbacks; the flap and trim marks are sliders the host moves alone.
#include "indicators.h"

#include "declare.h"
#include "ids.h"
#include "indicator_bitmaps.h"
#include "mouse_rects.h"
#include "numbers.h"

namespace systems {
namespace {

using namespace gauge;

constexpr std::uint32_t kShownFlags = kImageMoving | kImageTransparent;

// A tooltip over the whole gauge and nothing to click.
template <std::uint32_t HelpId>
constexpr MouseRect kTooltipOnly[] = {mouse_parent(0, 0, 0, 0, HelpId), kMouseRectEndParent,
                                      kMouseRectEnd};

// --- Wiskey: a heading card sliding behind a window with a lubber line.

// The card travels its 576 pixels over 0 to 360 at 1.6 pixels per degree, its
// headings falling from left to right, so 360 - heading puts the current
// heading under the lubber line. Anything outside 0 to 360 (NaN included)
// shows the card's start, N.
double GAUGE_CALL compass_card(Element* element) {
    const double travel = 360 - as<MovingImage>(element)->x_variable.value;
    if (!(travel >= 0 && travel <= 360)) return 0;
    return travel;
}

// The card's y range is 0 to 0: whatever this returns, it never moves up or down.
double GAUGE_CALL compass_card_height(Element*) {
    return 1;
}

constexpr FailureEntry kCompassFailures[] = {failure(12, kFailureFreeze), kFailureListEnd};

constinit MovingImage card = declare_moving_image({.gauge = &compass,
                                                   .bitmap = bitmap::kCompassCard,
                                                   .x = 22,
                                                   .y = 41,
                                                   .image_flags = kShownFlags,
                                                   .x_token = ids::token::kCompassHeading,
                                                   .x_min = 0,
                                                   .x_max = 360,
                                                   .failures = kCompassFailures,
                                                   .x_callback = compass_card,
                                                   .y_callback = compass_card_height});
constexpr Element* kCompassChildren[] = {&card.common, nullptr};
constinit StaticImage compass_surface = declare_face({.gauge = &compass,
                                                      .bitmap = bitmap::kCompassSurface,
                                                      .image_flags = kImageTransparent,
                                                      .children = kCompassChildren});
constexpr Element* kCompassElements[] = {&compass_surface.common, nullptr};

// --- TempAir: one needle over a dial in degrees Fahrenheit and Celsius.

// Token 350 arrives in 256ths of a degree Celsius.
double GAUGE_CALL air_temperature_needle(Element* element) {
    const double fahrenheit = as<Needle>(element)->variable.value * 256 * 1.8 + 32;
    return limit_reading(fahrenheit, -60, 160);
}

// Degrees Fahrenheit, clockwise from about seven o'clock to about five.
NonlinearityEntry air_temperature_table[] = {
    {92, 237, -60, 0}, {52, 118, 0, 0}, {156, 50, 60, 0}, {250, 132, 120, 0}, {229, 216, 160, 0},
};

constexpr FailureEntry kThermometerFailures[] = {failure(20, kFailureZero), kFailureListEnd};

constinit Needle thermometer_needle = declare_needle({.gauge = &air_temperature,
                                                      .bitmap = bitmap::kAirTemperatureNeedle,
                                                      .x = 150,
                                                      .y = 150,
                                                      .offset_x = 10,
                                                      .offset_y = 10,
                                                      .image_flags = kShownFlags,
                                                      .token = ids::token::kOutsideAirTemperature,
                                                      .table = air_temperature_table,
                                                      .max_degrees_per_update = 6,
                                                      .failures = kThermometerFailures,
                                                      .callback = air_temperature_needle});
constexpr Element* kThermometerChildren[] = {&thermometer_needle.common, nullptr};
constinit StaticImage thermometer_dial = declare_face({.gauge = &air_temperature,
                                                       .bitmap = bitmap::kAirTemperatureDial,
                                                       .image_flags = kImageTransparent,
                                                       .children = kThermometerChildren});
constexpr Element* kThermometerElements[] = {&thermometer_dial.common, nullptr};

// --- Flap: the mark's top edge runs down the 95-pixel scale as the flap
// position goes from 0 to 16383.
constinit Slider flap_mark = declare_slider({.gauge = &flap_marks,
                                             .bitmap = bitmap::kFlapMark,
                                             .image_flags = kShownFlags,
                                             .y_token = ids::token::kFlapPosition,
                                             .y_scale = 0.005798693});
constexpr Element* kFlapChildren[] = {&flap_mark.common, nullptr};
constinit StaticImage flap_surface = declare_face({.gauge = &flap_marks,
                                                   .bitmap = bitmap::kFlapSurface,
                                                   .image_flags = kImageTransparent,
                                                   .children = kFlapChildren});
constexpr Element* kFlapElements[] = {&flap_surface.common, nullptr};

// --- trim: the mark rests mid-scale at 0 and moves 100 pixels per unit, down
// for positive values.
constinit Slider trim_mark = declare_slider({.gauge = &trim_marks,
                                             .bitmap = bitmap::kTrimMark,
                                             .x = 10,
                                             .y = 44,
                                             .image_flags = kImageSmooth | kShownFlags,
                                             .y_token = ids::token::kTrimPosition,
                                             .y_scale = 100.0});
constexpr Element* kTrimChildren[] = {&trim_mark.common, nullptr};
constinit StaticImage trim_surface = declare_face({.gauge = &trim_marks,
                                                   .bitmap = bitmap::kTrimSurface,
                                                   .image_flags = kImageSmooth | kImageTransparent,
                                                   .children = kTrimChildren});
constexpr Element* kTrimElements[] = {&trim_surface.common, nullptr};

constexpr GaugeHeader indicator(const char* name, Element* const* elements,
                                const MouseRect* mouse_rects, std::uint32_t width_mm) {
    return declare_header({.name = name,
                           .elements = elements,
                           .mouse_rects = mouse_rects,
                           .default_width_mm = width_mm});
}

}  // namespace

GaugeHeader compass =
    indicator("Wiskey", kCompassElements, kTooltipOnly<ids::help::kMagneticCompass>, 50);
GaugeHeader air_temperature = indicator("TempAir", kThermometerElements,
                                        kTooltipOnly<ids::help::kOutsideAirThermometer>, 100);
GaugeHeader flap_marks =
    indicator("Flap", kFlapElements, kTooltipOnly<ids::help::kFlapIndicator>, 60);
GaugeHeader trim_marks =
    indicator("trim", kTrimElements, kTooltipOnly<ids::help::kTrimIndicator>, 20);

}  // namespace systems
