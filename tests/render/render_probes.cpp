/*
 * Pixel probes for the render tests: helpers that load the RenderFixture module on first use,
 * place a gauge, update it through the host and draw it; colour tests that accept each channel
 * within 24 of a target at nearly full alpha; and helpers that search or count matching pixels, or
 * describe one in messages.
 */
#include "render_probes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace render_test {

using render::Rgba;

// The value is set first, then the placement is updated by the host, then it is drawn with default
// options.
render::Image ModulePictures::draw(const std::string& gauge, std::uint32_t token, double value) {
    set(token, value);
    host::Placement& placed = place(gauge);
    host.update(placed);
    return renderer.draw(placed, {});
}

host::Placement& FixtureHost::place(const std::string& gauge, const std::string& alias) {
    // The module is loaded only when it is not yet there, so later placements reuse it; an empty
    // alias falls back to the gauge's name.
    if (host.module("RenderFixture") == nullptr)
        host.load_module_named("RenderFixture", RENDER_FIXTURE_DIR);
    return host.place("RenderFixture", gauge, alias.empty() ? gauge : alias);
}

render::Image FixtureHost::draw(host::Placement& placement, const render::RenderOptions& options) {
    host.update(placement);
    return renderer.draw(placement, options);
}

namespace {
bool near(int channel, int expected) {
    // Within 24 either way: 110 counts as 128 (18 off) while 100 does not (28 off).
    return std::abs(channel - expected) <= 24;
}
bool colour(const Rgba& p, int r, int g, int b) {
    return p.a > 230 && near(p.r, r) && near(p.g, g) && near(p.b, b);
}
}  // namespace

bool is_grey(const Rgba& p) {
    return colour(p, 128, 128, 128);
}
bool is_white(const Rgba& p) {
    return colour(p, 255, 255, 255);
}
bool is_red(const Rgba& p) {
    return colour(p, 255, 0, 0);
}
bool is_green(const Rgba& p) {
    return colour(p, 0, 255, 0);
}
bool is_blue(const Rgba& p) {
    return colour(p, 0, 0, 255);
}
bool is_yellow(const Rgba& p) {
    return colour(p, 255, 255, 0);
}
bool is_black(const Rgba& p) {
    return colour(p, 0, 0, 0);
}
bool is_bright(const Rgba& p) {
    // Every channel above 170 at alpha above 200: white and light greys pass, while yellow fails
    // on its blue channel.
    return p.a > 200 && std::min({p.r, p.g, p.b}) > 170;
}

// Angles run clockwise from twelve o'clock with y growing downward: 90 degrees at radius 10 gives
// (x + 10, y), and 0 degrees gives (x, y - 10).
Polar polar(const gauge::Element& pivot, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {pivot.x + radius * std::sin(a), pivot.y - radius * std::cos(a)};
}

// (200, 120, 40) passes: green exceeds blue by 80 and red exceeds green by 80.
bool is_orange(const Rgba& p) {
    // Anti-aliased edges blend toward the background: judge the hue.
    return p.a > 200 && p.r > 120 && p.g > p.b + 20 && p.r > p.g + 40;
}

bool any_near(const render::Image& image, double x, double y, int radius,
              const std::function<bool(const Rgba&)>& test) {
    // The point is rounded to the nearest pixel, then a square of 2 * radius + 1 pixels a side
    // around it is tested, stopping at the first match.
    const int cx = static_cast<int>(std::lround(x));
    const int cy = static_cast<int>(std::lround(y));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (test(image.pixel(cx + dx, cy + dy))) return true;
    return false;
}

// Counts over columns x to x + width - 1 and rows y to y + height - 1.
int count_in(const render::Image& image, int x, int y, int width, int height,
             const std::function<bool(const Rgba&)>& test) {
    int count = 0;
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            if (test(image.pixel(column, row))) ++count;
    return count;
}

std::string describe(const Rgba& p) {
    return "rgba(" + std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) +
           "," + std::to_string(p.a) + ")";
}

}  // namespace render_test
