// The dials' captions readable at the readings of the committed cruise and
// approach states: no needle, flag or other moving part of a dial lies on a
// caption of its own face. The captions are those the artwork's generator
// noted while printing them (print.tsv beside each module's bitmaps), placed
// where the renderer puts the pictures that carry them.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art_print.h"
#include "known_faults.h"
#include "needle_table.h"
#include "panel_sweep.h"
#include "printed_text.h"

namespace {

namespace fs = std::filesystem;

// The parts of a dial that move or come and go over its face.
bool moving_part(const gauge::Element& element) {
    return element.kind == gauge::kNeedle || element.kind == gauge::kSlider ||
           element.kind == gauge::kIcon || element.kind == gauge::kMovingImage ||
           element.kind == gauge::kSprite;
}

std::string hex(std::uint32_t value) {
    std::ostringstream text;
    text << std::hex << value;
    return text.str();
}

// The course card of a VOR face: a sprite, with the card window right above it.
std::optional<std::size_t> card_of(const std::vector<host::ElementState>& elements) {
    for (std::size_t at = 0; at < elements.size(); ++at)
        if (elements[at].element->kind == gauge::kSprite) return at;
    return std::nullopt;
}

// Each gauge of the panel once, at each of the cruise and approach states kept
// beside it: the readings a pilot reads the dials at.
template <typename Visit>
void each_gauge_at_reading_states(const fs::path& panel_file, Visit visit) {
    for (const char* state : {"cruise", "approach"}) {
        const auto file = panel_checks::state_beside(panel_file, state);
        if (!file) continue;
        panel_checks::LoadedPanel panel(panel_file);
        panel.apply_state(*file);
        std::set<std::string> probed;
        for (const render::PlacedGauge& placed : panel.scene().gauges()) {
            const std::string name = placed.entry->module + "!" + placed.entry->gauge;
            if (probed.insert(name).second) visit(panel, state, placed, name);
        }
    }
}

class DialLegibility : public testing::TestWithParam<fs::path> {};

// The bitmap an element shows now: a static image's or a needle's own, an
// icon's current image, a sprite's card window (which carries print); none for
// the rest.
std::optional<std::uint32_t> shown_bitmap(const host::ElementState& state) {
    const gauge::Element& element = *state.element;
    switch (element.kind) {
        case gauge::kStaticImage:
            return element.bitmap;
        case gauge::kIcon:
            if (state.image < 0) return std::nullopt;
            return element.bitmap + static_cast<std::uint32_t>(state.image);
        case gauge::kSprite:
            return element.bitmap + 1;
        default:
            return std::nullopt;
    }
}

// A caption where it lands on the dial, and the element that prints it.
struct PlacedCaption {
    std::string text;
    panel_checks::InkBox box;  // dial pixels
    std::size_t element;
};

// Every caption the shown pictures of the gauge print, placed through each
// picture's own placement on the dial.
std::vector<PlacedCaption> placed_captions(const std::string& module,
                                           const std::vector<host::ElementState>& elements,
                                           const std::vector<render::ElementLook>& looks) {
    const panel_checks::PrintsByBitmap& prints = panel_checks::prints_of(module);
    std::vector<PlacedCaption> placed;
    for (std::size_t at = 0; at < looks.size() && at < elements.size(); ++at) {
        const auto bitmap = shown_bitmap(elements[at]);
        if (!bitmap || !looks[at].drawn()) continue;
        const auto printed = prints.find(*bitmap);
        if (printed == prints.end()) continue;
        const cairo_matrix_t& m = looks[at].matrix;
        for (const panel_checks::Print& print : printed->second) {
            if (!panel_checks::is_caption(print.text)) continue;
            double x0 = print.box.x0, y0 = print.box.y0, x1 = print.box.x1, y1 = print.box.y1;
            cairo_matrix_transform_point(&m, &x0, &y0);
            cairo_matrix_transform_point(&m, &x1, &y1);
            placed.push_back(
                {print.text,
                 {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)},
                 at});
        }
    }
    return placed;
}

// Whether element `at` prints `caption` itself, at the same place: a card
// window repeating the face's labels carries them rather than hiding them.
bool carries(const std::vector<PlacedCaption>& captions, std::size_t at,
             const PlacedCaption& caption) {
    for (const PlacedCaption& other : captions)
        if (other.element == at && other.text == caption.text &&
            std::abs(other.box.x0 - caption.box.x0) <= 1 &&
            std::abs(other.box.y0 - caption.box.y0) <= 1)
            return true;
    return false;
}

TEST_P(DialLegibility, CaptionsClearOfTheirNeedlesAndFlags) {
    panel_checks::FaultLedger ledger("captions", panel_checks::panel_name(GetParam()));
    each_gauge_at_reading_states(
        GetParam(), [&](panel_checks::LoadedPanel& panel, const char* state,
                        const render::PlacedGauge& placed, const std::string& name) {
            std::vector<render::ElementLook> looks;
            panel.renderer().look(*placed.placement, {}, {}, looks);
            const auto& elements = placed.placement->elements();
            const std::vector<PlacedCaption> captions =
                placed_captions(placed.entry->module, elements, looks);
            for (const PlacedCaption& caption : captions) {
                const render::Box box = caption.box.pixels();
                for (std::size_t at = caption.element + 1; at < looks.size(); ++at) {
                    if (!moving_part(*elements[at].element) || !looks[at].box.intersects(box) ||
                        carries(captions, at, caption))
                        continue;
                    // A face shown as an icon over the whole dial hides what lies under it.
                    if (looks[at].box.width() >= placed.own_width &&
                        looks[at].box.height() >= placed.own_height)
                        continue;
                    int covered = 0;
                    panel_checks::visit_opaque_pixels(looks[at], 128, [&](int x, int y) {
                        if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1) ++covered;
                    });
                    // An icon over the whole caption shows its own picture of that
                    // part of the face (a switch in another position), not a blot.
                    const bool replaced = elements[at].element->kind == gauge::kIcon &&
                                          covered == box.width() * box.height();
                    if (covered == 0 || replaced) continue;
                    std::ostringstream message;
                    message << "panel " << panel.name() << ", state " << state << ", gauge " << name
                            << ": caption \"" << caption.text << "\" (dial pixels " << box.x0
                            << ".." << box.x1 - 1 << ", " << box.y0 << ".." << box.y1 - 1
                            << ") is crossed by " << panel_checks::element_name(elements[at])
                            << " showing " << elements[at].values[0] << " on " << covered
                            << " pixels";
                    ledger.report(name, "caption \"" + caption.text + "\"", message.str());
                }
            }
        });
}

// A card's picture: the turned texture seen through the card window, with the
// marks the window carries printed over it, in dial pixels at scale 1.
struct CardPicture {
    int x0, y0, width, height;
    std::vector<render::Rgba> pixels;
};

CardPicture card_picture(panel_checks::LoadedPanel& panel, host::Placement& placement,
                         std::size_t card) {
    std::vector<render::ElementLook> looks;
    panel.renderer().look(placement, {}, {}, looks);
    const render::ElementLook& look = looks[card];
    CardPicture picture{static_cast<int>(look.matrix.x0),
                        static_cast<int>(look.matrix.y0),
                        look.picture->width(),
                        look.picture->height(),
                        {}};
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(look.picture->pixel(x, y));
    return picture;
}

// The window's own marks: the light pixels of the card's picture that stay put
// while the card turns (by turns that no graduation spacing divides).
std::vector<bool> window_marks(panel_checks::LoadedPanel& panel, host::Placement& placement,
                               std::size_t card) {
    host::ElementState& state = placement.elements()[card];
    const auto& sprite = *reinterpret_cast<const gauge::Sprite*>(state.element);
    const double shown = state.values[2];
    std::vector<CardPicture> turned;
    for (const double degrees : {11.3, 23.7, 37.9}) {
        state.values[2] =
            shown + (sprite.rotation_scale != 0 ? degrees / sprite.rotation_scale : 0);
        turned.push_back(card_picture(panel, placement, card));
    }
    state.values[2] = shown;
    std::vector<bool> marks(turned[0].pixels.size(), false);
    for (std::size_t at = 0; at < marks.size(); ++at) {
        const render::Rgba p = turned[0].pixels[at];
        bool still = p.a >= 128 && (p.r * 299 + p.g * 587 + p.b * 114) / 1000 >= 100;
        for (const CardPicture& other : turned) {
            const render::Rgba q = other.pixels[at];
            still = still && std::abs(p.r - q.r) <= 8 && std::abs(p.g - q.g) <= 8 &&
                    std::abs(p.b - q.b) <= 8 && std::abs(p.a - q.a) <= 8;
        }
        marks[at] = still;
    }
    return marks;
}

// Where a numeral of the card lands in the card's picture, one flag per pixel,
// as the renderer turns the texture: its offset point at the window's centre
// (moved by the x and y values), turned counterclockwise by the rotation. The
// numeral stands where the generator printed it on the texture, upright
// towards the rim.
std::vector<bool> numeral_ink(const host::ElementState& state, const CardPicture& picture,
                              const panel_checks::Print& numeral) {
    const auto& sprite = *reinterpret_cast<const gauge::Sprite*>(state.element);
    const double centre_x = state.element->offset_x, centre_y = state.element->offset_y;
    const double x = (numeral.box.x0 + numeral.box.x1) / 2 - centre_x;
    const double y = (numeral.box.y0 + numeral.box.y1) / 2 - centre_y;
    const double turn = std::fmod(state.values[2] * sprite.rotation_scale, 360.0);
    render::Image ink(picture.width, picture.height);
    {
        render::ContextPtr context = ink.context();
        cairo_t* cr = context.get();
        cairo_translate(cr, picture.width / 2.0 + state.values[0] * sprite.x_scale,
                        picture.height / 2.0 + state.values[1] * sprite.y_scale);
        cairo_rotate(cr, -turn * std::numbers::pi / 180.0);
        cairo_scale(cr, sprite.texture_scale_x, sprite.texture_scale_y);
        cairo_translate(cr, x, y);
        // The painters turn print by whole degrees; the box's centre, noted to
        // a hundredth of a pixel, gives the angle only nearly.
        cairo_rotate(
            cr, std::round(std::atan2(x, -y) * 180 / std::numbers::pi) * std::numbers::pi / 180);
        cairo_set_source_rgb(cr, 1, 1, 1);
        panel_checks::paint_centred_text(cr, numeral.text, numeral.size);
    }
    cairo_surface_flush(ink.surface());
    std::vector<bool> flags(picture.pixels.size(), false);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            flags[static_cast<std::size_t>(y) * picture.width + x] = ink.pixel(x, y).a >= 128;
    return flags;
}

// The course card turns under the card window, the flags, the needles and the
// index: at the cruise and approach courses none of them lies on a numeral.
TEST_P(DialLegibility, CourseCardNumeralsClear) {
    panel_checks::FaultLedger ledger("card numerals", panel_checks::panel_name(GetParam()));
    each_gauge_at_reading_states(
        GetParam(), [&](panel_checks::LoadedPanel& panel, const char* state,
                        const render::PlacedGauge& placed, const std::string& name) {
            const auto& elements = placed.placement->elements();
            const auto card = card_of(elements);
            // The ADF's card is printed by another painter, to another layout.
            if (!card || name.find("Vor") == std::string::npos) return;
            std::vector<render::ElementLook> looks;
            panel.renderer().look(*placed.placement, {}, {}, looks);
            if (!looks[*card].drawn()) return;  // the other face of a combination shows
            const CardPicture picture = card_picture(panel, *placed.placement, *card);
            const std::vector<bool> marks = window_marks(panel, *placed.placement, *card);
            panel.renderer().look(*placed.placement, {}, {}, looks);
            const double course = elements[*card].values[2];
            const auto printed =
                panel_checks::prints_of(placed.entry->module).find(elements[*card].element->bitmap);
            ASSERT_NE(printed, panel_checks::prints_of(placed.entry->module).end())
                << name << ": its card prints nothing";
            for (const panel_checks::Print& numeral : printed->second) {
                const std::vector<bool> ink = numeral_ink(elements[*card], picture, numeral);
                const auto on_numeral = [&](int x, int y) {
                    x -= picture.x0;
                    y -= picture.y0;
                    return x >= 0 && y >= 0 && x < picture.width && y < picture.height &&
                           ink[static_cast<std::size_t>(y) * picture.width + x];
                };
                auto report = [&](const std::string& what, int covered) {
                    if (covered == 0) return;
                    std::ostringstream message;
                    message << "panel " << panel.name() << ", state " << state << ", gauge " << name
                            << ": card numeral \"" << numeral.text << "\" (card at " << course
                            << ") is printed over by " << what << " on " << covered << " pixels";
                    ledger.report(name, "numeral \"" + numeral.text + "\"", message.str());
                };
                int printed = 0;
                for (int y = 0; y < picture.height; ++y)
                    for (int x = 0; x < picture.width; ++x)
                        if (marks[static_cast<std::size_t>(y) * picture.width + x] &&
                            on_numeral(picture.x0 + x, picture.y0 + y))
                            ++printed;
                report("the marks of the card window (bitmap 0x" +
                           hex(elements[*card].element->bitmap + 1) + ")",
                       printed);
                for (std::size_t at = *card + 1; at < looks.size(); ++at) {
                    if (!looks[at].drawn()) continue;
                    int covered = 0;
                    panel_checks::visit_opaque_pixels(looks[at], 128, [&](int x, int y) {
                        if (on_numeral(x, y)) ++covered;
                    });
                    report(panel_checks::element_name(elements[at]), covered);
                }
            }
        });
}

// Print on a face keeps this far from other print: a caption that touches a
// tick or another caption reads as one blot.
constexpr double kClearance = 2.0;

struct Segment {
    double x0, y0, x1, y1, width;
};

// The gap between a caption's ink and a stroked segment.
double gap(const panel_checks::InkBox& box, const Segment& tick) {
    double nearest = 1e300;
    for (int step = 0; step <= 100; ++step) {
        const double t = step / 100.0;
        const double x = tick.x0 + t * (tick.x1 - tick.x0);
        const double y = tick.y0 + t * (tick.y1 - tick.y0);
        nearest = std::min(nearest, box.gap({x, y, x, y}));
    }
    return std::max(0.0, nearest - tick.width / 2);
}

// (cx, cy) + radius towards `degrees` clockwise from twelve, as the painters
// place things.
std::pair<double, double> polar(double cx, double cy, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {cx + radius * std::sin(a), cy - radius * std::cos(a)};
}

const host::ElementState* needle_of(const host::Placement& placement, std::uint32_t bitmap) {
    for (const host::ElementState& state : placement.elements())
        if (state.element->kind == gauge::kNeedle && state.element->bitmap == bitmap) return &state;
    return nullptr;
}

struct Crowding {
    std::string what;
    double clearance;
};

// The bitmaps an element can show: its own, an icon's every image, a sprite's
// texture and card window.
std::vector<std::uint32_t> bitmaps_of(const gauge::Element& element) {
    switch (element.kind) {
        case gauge::kIcon: {
            const auto& icon = reinterpret_cast<const gauge::Icon&>(element);
            std::vector<std::uint32_t> ids;
            for (std::uint32_t image = 0; image < icon.icon_count && image < 64; ++image)
                ids.push_back(element.bitmap + image);
            return ids;
        }
        case gauge::kSprite:
            return {element.bitmap, element.bitmap + 1};
        default:
            return {element.bitmap};
    }
}

// Two lines of one caption: one above the other, centred on each other.
bool lines_of_one_caption(const panel_checks::InkBox& a, const panel_checks::InkBox& b) {
    const bool stacked = a.y1 <= b.y0 || b.y1 <= a.y0;
    return stacked && std::abs((a.x0 + a.x1) - (b.x0 + b.x1)) / 2 <= 1.0;
}

// Every two prints of one picture of the gauge, other than the lines of one
// caption, from the boxes the artwork's generator noted.
std::vector<Crowding> print_crowding(const std::string& module, const host::Placement& placement) {
    const panel_checks::PrintsByBitmap& prints = panel_checks::prints_of(module);
    std::set<std::uint32_t> bitmaps;
    for (const host::ElementState& state : placement.elements())
        for (const std::uint32_t id : bitmaps_of(*state.element)) bitmaps.insert(id);
    std::vector<Crowding> crowding;
    for (const std::uint32_t id : bitmaps) {
        const auto printed = prints.find(id);
        if (printed == prints.end()) continue;
        const std::vector<panel_checks::Print>& on = printed->second;
        for (std::size_t i = 0; i < on.size(); ++i)
            for (std::size_t j = i + 1; j < on.size(); ++j) {
                if (lines_of_one_caption(on[i].box, on[j].box)) continue;
                crowding.push_back(
                    {"\"" + on[i].text + "\" and \"" + on[j].text + "\" on bitmap 0x" + hex(id),
                     on[i].box.gap(on[j].box)});
            }
    }
    return crowding;
}

// The altimeter's "3", where its generator printed it on the face, and its
// graduation at 300 (art/flight/altimeter_art.cpp: numbered ticks 112 to 134
// from the pivot, 3.4 wide, at the needle table's angle).
std::vector<Crowding> altimeter_crowding(const std::string& module,
                                         const host::Placement& placement) {
    const auto* needle = needle_of(placement, 0x133);
    if (!needle) return {};
    const auto& record = *reinterpret_cast<const gauge::Needle*>(needle->element);
    const auto face = panel_checks::prints_of(module).find(placement.elements()[0].element->bitmap);
    if (face == panel_checks::prints_of(module).end()) return {};
    const double cx = record.common.x, cy = record.common.y;
    const double tick = records::needle_table_of(record).angle(300);
    const auto [x0, y0] = polar(cx, cy, 112, tick);
    const auto [x1, y1] = polar(cx, cy, 134, tick);
    std::vector<Crowding> crowding;
    for (const panel_checks::Print& print : face->second)
        if (print.text == "3")
            crowding.push_back(
                {"numeral \"3\" and its graduation", gap(print.box, {x0, y0, x1, y1, 3.4})});
    return crowding;
}

// Print that crowds other print: any two texts of one picture, and the
// altimeter's "3" and its graduation.
TEST_P(DialLegibility, CaptionsClearOfOtherPrint) {
    panel_checks::LoadedPanel panel(GetParam());
    panel_checks::FaultLedger ledger("print", panel.name());
    std::set<std::string> probed;
    for (const render::PlacedGauge& placed : panel.scene().gauges()) {
        const std::string name = placed.entry->module + "!" + placed.entry->gauge;
        if (!probed.insert(name).second) continue;
        std::vector<Crowding> crowding = print_crowding(placed.entry->module, *placed.placement);
        if (name == "Ostrel0!Altimetro")
            for (const Crowding& pair : altimeter_crowding(placed.entry->module, *placed.placement))
                crowding.push_back(pair);
        for (const Crowding& pair : crowding) {
            if (pair.clearance >= kClearance) continue;
            std::ostringstream message;
            message << "panel " << panel.name() << ", gauge " << name << ": " << pair.what
                    << " lie " << pair.clearance << " px apart, " << kClearance - pair.clearance
                    << " px closer than " << kClearance;
            ledger.report(name, pair.what, message.str());
        }
    }
}

std::string test_name(const testing::TestParamInfo<fs::path>& info) {
    return panel_checks::panel_name(info.param);
}

INSTANTIATE_TEST_SUITE_P(CommittedPanels, DialLegibility,
                         testing::ValuesIn(panel_checks::committed_panels()), test_name);

}  // namespace
