// Two long strips of small dials, each needle pivoting below a horizontal arc of
// graduations. Each strip is one chain of elements: the strip, its needles in
// turn, and the glass over them all. The callbacks turn the host's units into
// the dials' and keep each needle on its arc.
#include "engines.h"

#include "declare.h"
#include "engine_bitmaps.h"
#include "ids.h"
#include "mouse_rects.h"
#include "numbers.h"

namespace systems {
namespace {

using namespace gauge;

constexpr std::uint32_t kStripWidthMm = 250;
constexpr std::uint32_t kMaxDegreesPerUpdate = 6;
// Every needle hangs on its pivot at this row of the strip, and turns about this
// point of its own picture.
constexpr std::int32_t kPivotRow = 94;
constexpr std::int32_t kNeedlePivotX = 8;
constexpr std::int32_t kNeedlePivotY = 5;

constexpr std::uint32_t kStripFlags = kImageDialPart | kImageMoving;
constexpr std::uint32_t kNeedleFlags = kImageDialPart | kImageMoving | kImageTransparent;
constexpr std::uint32_t kGlassFlags = kImageDialPart | kImageTransparent;

constexpr double kRankineToFahrenheit = 459.67;
constexpr double kSquareInchesPerSquareFoot = 144;
// Token 425 arrives 1440 times finer than the dial's 0 to 10.
constexpr double kFuelPressurePerDialUnit = 1440;

double GAUGE_CALL oil_temperature_needle(Element* element) {
    const double fahrenheit = as<Needle>(element)->variable.value - kRankineToFahrenheit;
    return limit_reading(fahrenheit, 75, 260);
}

// Without oil pressure the needle rests on the first graduation, 25.
double GAUGE_CALL oil_pressure_needle(Element* element) {
    const double psi = as<Needle>(element)->variable.value / kSquareInchesPerSquareFoot;
    return limit_reading(psi, 25, 90);
}

// The limit lies above the F mark (25): a fuller tank moves the needle past it.
double GAUGE_CALL fuel_quantity_needle(Element* element) {
    return limit_reading(as<Needle>(element)->variable.value, 0, 30);
}

double GAUGE_CALL fuel_pressure_needle(Element* element) {
    return limit_reading(as<Needle>(element)->variable.value / kFuelPressurePerDialUnit, 0, 10);
}

// Points on the graduation arc at row 24 of the strip, and the reading there.
NonlinearityEntry oil_temperature_table[] = {
    {219, 24, 75, 0}, {248, 24, 180, 0}, {298, 24, 260, 0}};
NonlinearityEntry oil_pressure_table[] = {{502, 24, 25, 0}, {555, 24, 60, 0}, {608, 24, 90, 0}};
NonlinearityEntry left_tank_table[] = {
    {33, 24, 0, 0}, {79, 24, 10, 0}, {115, 24, 20, 0}, {138, 24, 25, 0}};
NonlinearityEntry fuel_pressure_table[] = {
    {342, 24, 0, 0}, {397, 24, 5, 0}, {430, 24, 8, 0}, {450, 24, 10, 0}};
NonlinearityEntry right_tank_table[] = {
    {655, 24, 0, 0}, {698, 24, 10, 0}, {735, 24, 20, 0}, {761, 24, 25, 0}};

// Each strip has a list of its own, shared by its four elements.
constexpr FailureEntry kOilStripFailures[] = {failure(20, kFailureZero),
                                              failure(10, kFailureFreeze), kFailureListEnd};
constexpr FailureEntry kFuelStripFailures[] = {failure(20, kFailureZero),
                                               failure(10, kFailureFreeze), kFailureListEnd};

struct StripNeedle {
    GaugeHeader* strip;
    std::int32_t pivot_x;
    std::uint32_t token;
    std::span<NonlinearityEntry> table;
    ElementCallback callback;
    const FailureEntry* failures;
    Element* const* children;
};

constexpr Needle strip_needle(const StripNeedle& n) {
    return declare_needle({.gauge = n.strip,
                           .bitmap = bitmap::kStripNeedle,
                           .x = n.pivot_x,
                           .y = kPivotRow,
                           .offset_x = kNeedlePivotX,
                           .offset_y = kNeedlePivotY,
                           .image_flags = kNeedleFlags,
                           .token = n.token,
                           .table = n.table,
                           .max_degrees_per_update = kMaxDegreesPerUpdate,
                           .failures = n.failures,
                           .callback = n.callback,
                           .children = n.children});
}

constexpr StaticImage glass(GaugeHeader* strip, const FailureEntry* failures) {
    return declare_image({.gauge = strip,
                          .bitmap = bitmap::kStripGlass,
                          .image_flags = kGlassFlags,
                          .failures = failures});
}

constexpr StaticImage strip_face(GaugeHeader* strip, std::uint32_t bitmap,
                                 const FailureEntry* failures, Element* const* children) {
    return declare_face({.gauge = strip,
                         .bitmap = bitmap,
                         .image_flags = kStripFlags,
                         .failures = failures,
                         .children = children});
}

// Neither strip takes a click or shows a tooltip.
constexpr MouseRect kNoMouse[] = {mouse_parent(0, 0, 0, 0), kMouseRectEndParent, kMouseRectEnd};

// --- EngineL: strip, oil temperature, oil pressure, glass.
constinit StaticImage oil_glass = glass(&engine_l, kOilStripFailures);
constexpr Element* kOilPressureChildren[] = {&oil_glass.common, nullptr};
constinit Needle oil_pressure =
    strip_needle({&engine_l, 554, ids::token::kOilPressure, oil_pressure_table, oil_pressure_needle,
                  kOilStripFailures, kOilPressureChildren});
constexpr Element* kOilTemperatureChildren[] = {&oil_pressure.common, nullptr};
constinit Needle oil_temperature =
    strip_needle({&engine_l, 242, ids::token::kOilTemperature, oil_temperature_table,
                  oil_temperature_needle, kOilStripFailures, kOilTemperatureChildren});
constexpr Element* kOilStripChildren[] = {&oil_temperature.common, nullptr};
constinit StaticImage oil_strip =
    strip_face(&engine_l, bitmap::kOilStrip, kOilStripFailures, kOilStripChildren);
constexpr Element* kOilElements[] = {&oil_strip.common, nullptr};

// --- EngineR: strip, left tank, fuel pressure, right tank, glass.
constinit StaticImage fuel_glass = glass(&engine_r, kFuelStripFailures);
constexpr Element* kRightTankChildren[] = {&fuel_glass.common, nullptr};
constinit Needle right_tank =
    strip_needle({&engine_r, 710, ids::token::kRightMainTank, right_tank_table,
                  fuel_quantity_needle, kFuelStripFailures, kRightTankChildren});
constexpr Element* kFuelPressureChildren[] = {&right_tank.common, nullptr};
constinit Needle fuel_pressure =
    strip_needle({&engine_r, 398, ids::token::kFuelPressure, fuel_pressure_table,
                  fuel_pressure_needle, kFuelStripFailures, kFuelPressureChildren});
constexpr Element* kLeftTankChildren[] = {&fuel_pressure.common, nullptr};
constinit Needle left_tank =
    strip_needle({&engine_r, 85, ids::token::kLeftMainTank, left_tank_table, fuel_quantity_needle,
                  kFuelStripFailures, kLeftTankChildren});
constexpr Element* kFuelStripChildren[] = {&left_tank.common, nullptr};
constinit StaticImage fuel_strip =
    strip_face(&engine_r, bitmap::kFuelStrip, kFuelStripFailures, kFuelStripChildren);
constexpr Element* kFuelElements[] = {&fuel_strip.common, nullptr};

}  // namespace

GaugeHeader engine_l = declare_header({.name = "EngineL",
                                       .elements = kOilElements,
                                       .mouse_rects = kNoMouse,
                                       .default_width_mm = kStripWidthMm});
GaugeHeader engine_r = declare_header({.name = "EngineR",
                                       .elements = kFuelElements,
                                       .mouse_rects = kNoMouse,
                                       .default_width_mm = kStripWidthMm});

}  // namespace systems
