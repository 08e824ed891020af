// Probes a gauge's click areas through the host, and reads what its elements
// show for given host values.
//
// Every probe starts from a freshly loaded module (so gauge state is as
// declared), with an aircraft that logs key events but carries none out (so
// what the elements show changes only by the gauge's own doing).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host.h"

namespace click_areas {

// A box in gauge pixels: first column x, first row y.
struct Box {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// What one element shows after an update; fields left empty are not checked.
struct Shown {
    int element = 0;  // 1-based, in drawing order
    std::optional<std::int32_t> image = {};
    const char* text = nullptr;
    std::optional<double> value = {};
    std::optional<bool> hidden = {};
    int axis = 0;  // which value: moving images and sliders have x (0) and y (1)
};

// What an action leaves behind: the key events sent, the panel windows
// toggled, and the elements that now show something else than before.
struct Outcome {
    std::vector<host::KeyEvent> events = {};
    std::vector<std::uint32_t> windows = {};
    std::vector<Shown> shows = {};
};

// The outcome of an action at a point relative to its area's top-left corner
// (most actions do not depend on the point).
using Action = std::function<Outcome(host::Point relative)>;

Action sends(std::uint32_t event, int times = 1);
Action sends_value(std::uint32_t event, std::uint32_t value);
Action toggles_window(std::uint32_t window);
Action shows(std::vector<Shown> shown);
Action sends_and_shows(std::uint32_t event, std::uint32_t value, std::vector<Shown> shown);

enum class Gesture {
    kClick,     // press and release
    kDragDown,  // press, move 10 pixels down, release
};

// The four sides of a box, in this order.
enum Side { kLeft, kRight, kAbove, kBelow };
// Per side: the name of another area of the same gauge, or nullptr.
using Sides = std::array<const char*, 4>;

struct Area {
    const char* name;
    Box box;
    std::int32_t cursor;
    std::uint32_t flags;
    Action does;
    // Which area takes the pixel just beyond each side (nullptr: none).
    Sides beyond = {};
    Gesture gesture = Gesture::kClick;
    // Clicked before the probe, to bring the gauge into a state where the
    // action shows (a power switch that is to be turned off).
    std::optional<host::Point> before = {};
};

// Host values and clicks a gauge gets before every probe of it; an update
// follows each.
struct Scene {
    std::vector<std::function<void(host::Host&, host::Placement&)>> steps;
};

struct GaugeAreas {
    const char* gauge;
    Scene scene;
    std::vector<Area> areas;
};

// Probes every area of the gauge on all four sides: the first and last pixel
// inside (and two corners) do its action, the pixel just beyond does nothing
// or the named neighbour's action. Checks the cursor and mouse flags there too.
void probe(const char* module, const GaugeAreas& gauge);

// Clicks at a few points of a gauge that declares no click area and checks
// that nothing happens and no point has a child rectangle.
void probe_no_areas(const char* module, const char* gauge, Box size);

// Scene steps.
std::function<void(host::Host&, host::Placement&)> set_number(std::uint32_t token, double value);
std::function<void(host::Host&, host::Placement&)> set_whole(std::uint32_t token,
                                                             std::uint32_t value);
std::function<void(host::Host&, host::Placement&)> click_at(host::Point point);

// One host value to set before reading.
struct Set {
    std::uint32_t token;
    std::uint64_t bits;  // raw 8 bytes of the host variable
};
Set number(std::uint32_t token, double value);
Set whole(std::uint32_t token, std::uint32_t value);
Set raw(std::uint32_t token, std::uint64_t bits);

// A step of a reading: set values, click, update, then the element shows this.
struct Reading {
    std::vector<Set> sets;
    Shown shown;
    std::vector<host::Point> clicks = {};
};

struct ReadingCase {
    std::string label;
    std::vector<Reading> steps;
};

// Runs each case on a freshly loaded module with the gauge placed and the
// scene applied.
void read_cases(const char* module, const char* gauge, const Scene& scene,
                const std::vector<ReadingCase>& cases);

// One host value and the value an element shows for it, read on a fresh
// placement of the gauge.
struct ValueRow {
    const char* gauge;
    int element;
    std::uint32_t token;
    double value, shown;
};
void read_values(const char* module, const std::vector<ValueRow>& rows);

}  // namespace click_areas
