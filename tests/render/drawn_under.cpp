#include "drawn_under.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace panel_checks {
namespace {

// A spread this large is a drawn edge, not the grain of a painted face.
constexpr int kVisibleSpread = 48;
// A share this large of pixels unlike the face around them is a drawn thing.
constexpr double kVisibleShare = 0.15;
// Channels further apart than this are another colour.
constexpr int kOtherColour = 40;

int luminance(const render::Rgba& p) {
    return (p.r * 299 + p.g * 587 + p.b * 114) / 1000;
}

int percentile(std::vector<int> values, double share) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at),
                     values.end());
    return values[at];
}

// The face around the box: the median of each channel over a ring outside it.
render::Rgba face_around(const render::Image& picture, const render::Box& box) {
    const int ring = std::max(3, std::min(box.width(), box.height()) / 4);
    std::vector<int> r, g, b;
    for (int y = box.y0 - ring; y < box.y1 + ring; ++y)
        for (int x = box.x0 - ring; x < box.x1 + ring; ++x) {
            if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1) continue;
            if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height()) continue;
            const render::Rgba p = picture.pixel(x, y);
            r.push_back(p.r);
            g.push_back(p.g);
            b.push_back(p.b);
        }
    return {static_cast<std::uint8_t>(percentile(r, 0.5)),
            static_cast<std::uint8_t>(percentile(g, 0.5)),
            static_cast<std::uint8_t>(percentile(b, 0.5)), 255};
}

}  // namespace

bool DrawnUnder::visible() const {
    return !empty && (spread >= kVisibleSpread || differing >= kVisibleShare);
}

std::string DrawnUnder::describe() const {
    if (empty) return "the rectangle lies outside the window";
    std::ostringstream text;
    text << "luminance spread " << spread << " (needs " << kVisibleSpread << "), "
         << static_cast<int>(differing * 100 + 0.5)
         << "% of pixels unlike the face around it (needs " << static_cast<int>(kVisibleShare * 100)
         << "%)";
    return text.str();
}

DrawnUnder drawn_under(const render::Image& picture, const render::Box& box) {
    const render::Box inside = box.clipped({0, 0, picture.width(), picture.height()});
    DrawnUnder drawn;
    if (inside.empty()) {
        drawn.empty = true;
        return drawn;
    }
    const render::Rgba face = face_around(picture, inside);
    std::vector<int> lights;
    int differing = 0;
    for (int y = inside.y0; y < inside.y1; ++y)
        for (int x = inside.x0; x < inside.x1; ++x) {
            const render::Rgba p = picture.pixel(x, y);
            lights.push_back(luminance(p));
            if (std::abs(p.r - face.r) > kOtherColour || std::abs(p.g - face.g) > kOtherColour ||
                std::abs(p.b - face.b) > kOtherColour)
                ++differing;
        }
    drawn.spread = percentile(lights, 0.9) - percentile(lights, 0.1);
    drawn.differing = static_cast<double>(differing) / static_cast<double>(lights.size());
    return drawn;
}

}  // namespace panel_checks
