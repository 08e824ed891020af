#include "drawn_under.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "panel_sweep.h"

namespace panel_checks {
namespace {

// A picture covering this share of the rectangle is what the click lies on.
constexpr double kCovering = 0.5;
// A thing of this many pixels is a knob, a switch, a spot; not a stray pixel.
constexpr int kSmallest = 20;
// Pixels at least this opaque are part of a picture.
constexpr int kOpaque = 128;
// The panel face's grain and shading stay within this of its median.
constexpr int kFaceGrain = 40;

bool differs(const render::Rgba& a, const render::Rgba& b) {
    return std::abs(a.r - b.r) > kFaceGrain || std::abs(a.g - b.g) > kFaceGrain ||
           std::abs(a.b - b.b) > kFaceGrain;
}

int median(std::vector<int> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// The panel face: the median of each channel over the ring between `box` and
// `outer`.
render::Rgba face_between(const render::Image& plain, const render::Box& box,
                          const render::Box& outer) {
    std::vector<int> r, g, b;
    for (int y = outer.y0; y < outer.y1; ++y)
        for (int x = outer.x0; x < outer.x1; ++x) {
            if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1) continue;
            const render::Rgba p = plain.pixel(x, y);
            r.push_back(p.r);
            g.push_back(p.g);
            b.push_back(p.b);
        }
    return {static_cast<std::uint8_t>(median(r)), static_cast<std::uint8_t>(median(g)),
            static_cast<std::uint8_t>(median(b)), 255};
}

// Walks each 8-connected patch of the cells set to 1 in a width x height
// grid: `pixel` is called for every cell of the patch, `done` after each.
void each_patch(std::vector<char>& cells, int width, int height,
                const std::function<void(int x, int y)>& pixel, const std::function<void()>& done) {
    std::vector<int> stack;
    for (int start = 0; start < width * height; ++start) {
        if (cells[static_cast<std::size_t>(start)] != 1) continue;
        stack.push_back(start);
        cells[static_cast<std::size_t>(start)] = 2;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % width;
            const int y = at / width;
            pixel(x, y);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    char& next = cells[static_cast<std::size_t>(ny) * width + nx];
                    if (next != 1) continue;
                    next = 2;
                    stack.push_back(ny * width + nx);
                }
        }
        done();
    }
}

// The largest count of pixels inside `box` of an 8-connected patch of pixels
// of `plain` unlike `face` within `outer`, among the patches that do not reach
// `outer`'s edge.
int largest_painted(const render::Image& plain, const render::Box& box, const render::Box& outer,
                    const render::Rgba& face) {
    const int width = outer.width();
    const int height = outer.height();
    std::vector<char> cells(static_cast<std::size_t>(width) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cells[static_cast<std::size_t>(y) * width + x] =
                differs(plain.pixel(outer.x0 + x, outer.y0 + y), face) ? 1 : 0;
    int largest = 0;
    int inside = 0;
    bool reaches_edge = false;
    each_patch(
        cells, width, height,
        [&](int x, int y) {
            const int wx = outer.x0 + x;
            const int wy = outer.y0 + y;
            if (wx >= box.x0 && wx < box.x1 && wy >= box.y0 && wy < box.y1) ++inside;
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1) reaches_edge = true;
        },
        [&] {
            if (!reaches_edge) largest = std::max(largest, inside);
            inside = 0;
            reaches_edge = false;
        });
    return largest;
}

// For each separate part of a picture (an 8-connected run of its opaque
// pixels: a lock ring, a name printed beside it), how many of its pixels lie
// inside `box` and how many it has in all.
struct PartCount {
    int in = 0;
    int all = 0;
};

std::vector<PartCount> parts_of(const render::ElementLook& look, const render::Box& box) {
    const render::Box& bounds = look.box;
    const int width = bounds.width();
    const int height = bounds.height();
    std::vector<char> cells(static_cast<std::size_t>(width) * height, 0);
    visit_opaque_pixels(look, kOpaque, [&](int x, int y) {
        cells[static_cast<std::size_t>(y - bounds.y0) * width + (x - bounds.x0)] = 1;
    });
    std::vector<PartCount> parts;
    PartCount part;
    each_patch(
        cells, width, height,
        [&](int x, int y) {
            ++part.all;
            const int wx = bounds.x0 + x;
            const int wy = bounds.y0 + y;
            if (wx >= box.x0 && wx < box.x1 && wy >= box.y0 && wy < box.y1) ++part.in;
        },
        [&] {
            parts.push_back(part);
            part = {};
        });
    return parts;
}

}  // namespace

bool DrawnUnder::visible() const {
    return !empty && (covered >= kCovering || inside >= kSmallest || painted >= kSmallest);
}

std::string DrawnUnder::describe() const {
    if (empty) return "the rectangle lies outside the window";
    std::ostringstream text;
    text << "no picture covers it (at most " << static_cast<int>(covered * 100 + 0.5) << "%, needs "
         << static_cast<int>(kCovering * 100) << "%), none lies in it (at most " << inside
         << " pixels, needs " << kSmallest << "), nothing painted on the panel in it "
         << "(at most " << painted << " pixels, needs " << kSmallest << ")";
    return text.str();
}

DrawnUnder drawn_under(const render::Image& plain, const std::vector<LookOf>& looks,
                       const render::Box& box) {
    const render::Box bounds{0, 0, plain.width(), plain.height()};
    const render::Box inside = box.clipped(bounds);
    DrawnUnder drawn;
    if (inside.empty()) {
        drawn.empty = true;
        return drawn;
    }
    const double area = static_cast<double>(inside.width()) * inside.height();
    for (const LookOf& of : looks) {
        const render::ElementLook& look = *of.look;
        if (!look.drawn() || !look.box.intersects(inside)) continue;
        // A lever's handle is a control wherever it reaches into the
        // rectangle; any other picture only where it, or a separate part of
        // it, lies mostly inside: one bitmap may carry a lock ring and the
        // names of its positions around it, each a thing of its own.
        const std::uint32_t kind = of.element->kind;
        const bool moves = kind == gauge::kSlider || kind == gauge::kMovingImage;
        int in = 0;
        int all = 0;
        for (const PartCount& part : parts_of(look, inside)) {
            in += part.in;
            all += part.all;
            if (2 * part.in >= part.all) drawn.inside = std::max(drawn.inside, part.in);
        }
        drawn.covered = std::max(drawn.covered, in / area);
        if (2 * in >= all || moves) drawn.inside = std::max(drawn.inside, in);
    }
    // Within reach: half the rectangle's smaller side around it.
    const int reach = std::max(4, std::min(inside.width(), inside.height()) / 2);
    const render::Box outer =
        render::Box{inside.x0 - reach, inside.y0 - reach, inside.x1 + reach, inside.y1 + reach}
            .clipped(bounds);
    drawn.painted = largest_painted(plain, inside, outer, face_between(plain, inside, outer));
    return drawn;
}

}  // namespace panel_checks
