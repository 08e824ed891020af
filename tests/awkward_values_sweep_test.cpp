// Every gauge of every built module against awkward host values: each token a
// gauge's elements read, and each token its code looks up, set in turn to NaN,
// infinities, subnormals, the edges of 32-bit integers, huge numbers and raw
// bit patterns; then updated and pressed, held and dragged at every pixel of
// every rectangle and just outside its edges. Nothing may
// crash, nothing may write past a text buffer (the host reports that as an
// error), no gauge may be marked faulted. The sanitize build is where this
// test earns its keep: it turns undefined behaviour into a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "host.h"
#include "names.h"
#include "test_paths.h"

namespace {

using gauge::Element;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

const std::vector<double> kAwkwardNumbers = {
    std::numeric_limits<double>::quiet_NaN(),
    -std::numeric_limits<double>::quiet_NaN(),
    kInfinity,
    -kInfinity,
    std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(),
    std::numeric_limits<double>::min() / 2,
    -0.0,
    2147483647.0,
    2147483648.0,
    2147483649.0,
    -2147483648.0,
    -2147483649.0,
    4294967296.0,
    4294967295.5,
    1e300,
    -1e300,
    std::numeric_limits<double>::max(),
    std::numeric_limits<double>::lowest(),
};

// Whole-number tokens hold 32 bits: every pattern a digit or a sign can choke on.
const std::vector<std::uint32_t> kAwkwardWholes = {
    0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0xFFFF, 0x10000, 0x99999999, 0xAAAAAAAA, 0xFFFF0000,
};

// Raw 8-byte patterns for any token: a signalling NaN, a NaN with payload, all ones.
const std::vector<std::uint64_t> kAwkwardBits = {
    0x7FF0000000000001,
    0xFFF8DEADBEEF0000,
    0xFFFFFFFFFFFFFFFF,
    0x00000000FFFFFFFF,
};

// The tokens the element records name.
std::set<std::uint32_t> element_tokens(const host::Placement& placement) {
    std::set<std::uint32_t> tokens;
    for (const host::ElementState& state : placement.elements()) {
        Element* element = state.element;
        switch (element->kind) {
            case gauge::kNeedle:
                tokens.insert(gauge::as<gauge::Needle>(element)->variable.token);
                break;
            case gauge::kString:
                for (const gauge::ModuleVar& variable :
                     gauge::as<gauge::String>(element)->variables)
                    tokens.insert(variable.token);
                break;
            case gauge::kSlider:
                tokens.insert(gauge::as<gauge::Slider>(element)->x_variable.token);
                tokens.insert(gauge::as<gauge::Slider>(element)->y_variable.token);
                break;
            case gauge::kIcon:
                tokens.insert(gauge::as<gauge::Icon>(element)->variable.token);
                break;
            case gauge::kMovingImage:
                tokens.insert(gauge::as<gauge::MovingImage>(element)->x_variable.token);
                tokens.insert(gauge::as<gauge::MovingImage>(element)->y_variable.token);
                break;
            case gauge::kSprite:
                tokens.insert(gauge::as<gauge::Sprite>(element)->x_variable.token);
                tokens.insert(gauge::as<gauge::Sprite>(element)->y_variable.token);
                tokens.insert(gauge::as<gauge::Sprite>(element)->rotation_variable.token);
                break;
            default:
                break;
        }
    }
    tokens.erase(host::kTokenNone);
    return tokens;
}

// Positions from one past `first` to one past `last`, every `stride` pixels,
// with `first` and `last` themselves.
std::set<std::int32_t> line_of(std::int64_t first, std::int64_t last, int stride) {
    std::set<std::int32_t> at = {static_cast<std::int32_t>(first), static_cast<std::int32_t>(last)};
    for (std::int64_t position = first - 1; position <= last + 1; position += stride)
        at.insert(static_cast<std::int32_t>(position));
    at.insert(static_cast<std::int32_t>(last + 1));
    return at;
}

// Every rectangle's first and last pixel and the ones just outside them, with
// every `stride`th pixel between.
std::vector<host::Point> pointer_positions(const host::Placement& placement, int stride) {
    std::vector<host::Point> points;
    for (const host::MouseArea& area : placement.mouse().areas()) {
        if (area.parent) continue;
        const std::int64_t right = area.left + std::max<std::int64_t>(area.rect->width, 1) - 1;
        const std::int64_t bottom = area.top + std::max<std::int64_t>(area.rect->height, 1) - 1;
        for (const std::int32_t x : line_of(area.left, right, stride))
            for (const std::int32_t y : line_of(area.top, bottom, stride)) points.push_back({x, y});
    }
    return points;
}

// One awkward value per call, in turn: numbers, then whole-number and raw patterns.
class AwkwardValues {
  public:
    std::size_t size() const {
        return kAwkwardNumbers.size() + kAwkwardWholes.size() + kAwkwardBits.size();
    }
    void set(host::HostVariables& variables, std::uint32_t token, std::size_t index) const {
        if (index < kAwkwardNumbers.size()) {
            if (host::token_kind(token) == host::TokenKind::kWhole)
                variables.set_whole(token, static_cast<std::uint32_t>(index) * 0x11111111u);
            else
                variables.set_number(token, kAwkwardNumbers[index]);
            return;
        }
        index -= kAwkwardNumbers.size();
        if (index < kAwkwardWholes.size()) {
            variables.set_whole(token, kAwkwardWholes[index]);
            return;
        }
        variables.set_bits(token, kAwkwardBits[index - kAwkwardWholes.size()]);
    }
};

class AwkwardValuesSweep : public testing::TestWithParam<const char*> {};

TEST_P(AwkwardValuesSweep, EveryGaugeSurvivesEveryTokenAndPointerPosition) {
    host::Host host;
    host::HostLog log{host};
    host::LoadedModule& module = host.load_module_named(GetParam(), test::kModuleFolder);
    const AwkwardValues values;
    for (const gauge::GaugeHeader* header : module.gauges()) {
        const std::string name = header->name;
        SCOPED_TRACE(name);
        host::Placement& placement = host.place(GetParam(), name);
        const std::vector<host::Point> points = pointer_positions(placement, 1);

        // The tokens the gauge's code looks up, found by running it once.
        log.clear_lookups();
        host.update(placement);
        for (const host::Point point : points) host.click(placement, point);
        std::set<std::uint32_t> tokens = element_tokens(placement);
        tokens.insert(log.lookups().begin(), log.lookups().end());

        // Each token in turn, the others as a previous value left them.
        for (const std::uint32_t token : tokens) {
            for (std::size_t index = 0; index < values.size(); ++index) {
                values.set(host.variables(), token, index);
                host.update(placement);
            }
        }
        // Every token awkward at once, with the pointer everywhere; the values
        // take turns along the positions so each meets many of them.
        for (std::size_t index = 0; index < values.size(); ++index) {
            for (const std::uint32_t token : tokens) values.set(host.variables(), token, index);
            host.update(placement);
            for (std::size_t at = index; at < points.size(); at += values.size()) {
                const host::Point point = points[at];
                host.press(placement, point);
                host.advance_time_ms(450);  // a repeating area repeats
                host.move({point.x + 3, point.y - 3});
                host.move({std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max()});
                host.release();
                host.update(placement);
            }
        }
        EXPECT_FALSE(placement.faulted);
        log.trim(100);
    }
    EXPECT_EQ(log.errors().size(), 0u) << log.errors().front();
}

INSTANTIATE_TEST_SUITE_P(BuiltModules, AwkwardValuesSweep,
                         testing::Values("Radios", "Ostrel0", "Ostrel1", "Ostrel2", "Ostrel3",
                                         "Ostrel4"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
