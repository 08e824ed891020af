// The dials' captions readable at the readings of the committed cruise and
// approach states: no needle, flag or other moving part of a dial lies on a
// caption of its own face. The captions are those the artwork prints, centred
// where its painters centre them (relative to the dial's pivot), in the same
// font and size, so their ink boxes are measured here as the painters measure
// them.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "known_faults.h"
#include "needle_table.h"
#include "panel_sweep.h"
#include "printed_text.h"

namespace {

namespace fs = std::filesystem;

struct Caption {
    const char* gauge;  // Module!Gauge
    const char* text;
    double pivot_x, pivot_y;  // the dial's pivot, which the painter centres on
    double dx, dy;            // the caption's centre from the pivot
    double size;              // font size in dial pixels
};

// From the painters: art/flight/dials_art.cpp, tachometer_dial_art.cpp (HOURS
// 11 above the counter, whose top is 34 below the pivot), indicators_art.cpp,
// electrical_art.cpp, art/navclock/clock_art.cpp. The engine strips' captions
// are not here: their painter (art/systems/engines_art.cpp) sets each block
// beside its needle's sweep, so the strip's own layout keeps them clear.
const std::vector<Caption> kCaptions = {
    {"Ostrel0!Asi", "AIRSPEED", 150, 150, 0, -52, 14},
    {"Ostrel0!Asi", "KNOTS", 150, 150, 0, -32, 12},
    {"Ostrel0!Vsi", "VERTICAL SPEED", 155, 151, 34, -40, 11},
    {"Ostrel0!Vsi", "100 FEET PER MINUTE", 155, 151, 34, 42, 9},
    {"Ostrel0!Rpm", "RPM", 150, 150, 0, -38, 16},
    {"Ostrel0!Rpm", "X 100", 150, 150, 0, -20, 11},
    {"Ostrel0!Rpm", "HOURS", 150, 150, 0, 23, 10},
    {"Ostrel1!Rpm2", "RPM", 150, 150, 0, -38, 16},
    {"Ostrel1!Rpm2", "X 100", 150, 150, 0, -20, 11},
    {"Ostrel1!Rpm2", "HOURS", 150, 150, 0, 23, 10},
    {"Ostrel2!TempAir", "AIR TEMP", 150, 150, 0, 46, 13},
    {"Ostrel2!TempAir", "\u00b0C", 150, 150, 0, 72, 13},
    {"Ostrel2!TempAir", "\u00b0F", 150, 150, 0, 108, 15},
    {"Ostrel2!Amps", "AMPS", 151, 220, 0, 54, 15},
    {"Ostrel1!Clock", "QUARTZ", 154, 148, 0, -52, 10},
};

render::Box ink_box(const Caption& caption) {
    return panel_checks::centred_ink(caption.text, caption.pivot_x + caption.dx,
                                     caption.pivot_y + caption.dy, caption.size)
        .pixels();
}

// The parts of a dial that move or come and go over its face.
bool moving_part(const gauge::Element& element) {
    return element.kind == gauge::kNeedle || element.kind == gauge::kSlider ||
           element.kind == gauge::kIcon || element.kind == gauge::kMovingImage ||
           element.kind == gauge::kSprite;
}

// A caption with its ink box in dial pixels, and the first element (in drawing
// order) that could lie over it: what the face carries may be crossed by
// anything above the face, what the card window repeats only by what is drawn
// above that window.
struct PlacedCaption {
    std::string text;
    render::Box box;
    std::size_t above = 1;
};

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

// VOR 1's "GS" over its glideslope flag window and "NAV" left of its TO/FROM
// window, printed on the face and again on the card window (art/navclock/
// vor_art.cpp: 11 px, 9 px above and 16 px left of the windows' centres).
std::vector<PlacedCaption> vor1_captions(const std::vector<host::ElementState>& elements) {
    const auto card = card_of(elements);
    if (!card) return {};
    std::vector<const gauge::Element*> icons;
    for (std::size_t at = *card + 1; at < elements.size(); ++at)
        if (elements[at].element->kind == gauge::kIcon) icons.push_back(elements[at].element);
    if (icons.size() != 2) return {};
    constexpr double kToFromHeight = 28, kGlideslopeWidth = 30;
    const gauge::Element& to_from = *icons[0];
    const gauge::Element& glideslope = *icons[1];
    return {{"GS",
             panel_checks::centred_ink("GS", glideslope.x + kGlideslopeWidth / 2,
                                       glideslope.y - 9.0, 11)
                 .pixels(),
             *card + 2},
            {"NAV",
             panel_checks::centred_ink("NAV", to_from.x - 16.0, to_from.y + kToFromHeight / 2, 11)
                 .pixels(),
             *card + 2}};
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

TEST_P(DialLegibility, CaptionsClearOfTheirNeedlesAndFlags) {
    panel_checks::FaultLedger ledger("captions", panel_checks::panel_name(GetParam()));
    each_gauge_at_reading_states(
        GetParam(), [&](panel_checks::LoadedPanel& panel, const char* state,
                        const render::PlacedGauge& placed, const std::string& name) {
            std::vector<render::ElementLook> looks;
            panel.renderer().look(*placed.placement, {}, {}, looks);
            const auto& elements = placed.placement->elements();
            if (name == "Ostrel2!EngineL" || name == "Ostrel2!EngineR")
                std::cout << "[ NOT PROBED ] panel " << panel.name() << ", state " << state << ", "
                          << name
                          << ": the strip's captions (their painter sets them beside the "
                             "needles' sweeps; this probe does not yet repeat that layout)\n";
            std::vector<PlacedCaption> captions;
            for (const Caption& caption : kCaptions)
                if (name == caption.gauge) captions.push_back({caption.text, ink_box(caption)});
            if (name == "Ostrel1!Vor1")
                for (PlacedCaption& caption : vor1_captions(elements)) captions.push_back(caption);
            for (const PlacedCaption& caption : captions) {
                const render::Box& box = caption.box;
                for (std::size_t at = caption.above; at < looks.size(); ++at) {
                    if (!moving_part(*elements[at].element) || !looks[at].box.intersects(box))
                        continue;
                    // A face shown as an icon over the whole dial carries the caption.
                    if (looks[at].box.width() >= placed.own_width &&
                        looks[at].box.height() >= placed.own_height)
                        continue;
                    int covered = 0;
                    panel_checks::visit_opaque_pixels(looks[at], 128, [&](int x, int y) {
                        if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1) ++covered;
                    });
                    if (covered == 0) continue;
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

// The card's numerals as its painter prints them (art/navclock/
// nav_instrument_parts.cpp): every 30 degrees from N, 15.2 texture pixels in
// from the card's rim, all at 14 px, on a texture whose centre is the
// sprite's offset point and whose rim lies one pixel inside the texture's
// nearer edge.
constexpr int kCardTextureSize = 256;
constexpr double kCardNumeralInset = 15.2, kCardNumeralSize = 14;
const char* const kCardNumerals[] = {"N", "3",  "6",  "E", "12", "15",
                                     "S", "21", "24", "W", "30", "33"};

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
// (moved by the x and y values), turned counterclockwise by the rotation.
std::vector<bool> numeral_ink(const host::ElementState& state, const CardPicture& picture,
                              int numeral) {
    const auto& sprite = *reinterpret_cast<const gauge::Sprite*>(state.element);
    const double centre = state.element->offset_x;
    const double rim = kCardTextureSize - centre - 1;
    const double turn = std::fmod(state.values[2] * sprite.rotation_scale, 360.0);
    render::Image ink(picture.width, picture.height);
    {
        render::ContextPtr context = ink.context();
        cairo_t* cr = context.get();
        cairo_translate(cr, picture.width / 2.0 + state.values[0] * sprite.x_scale,
                        picture.height / 2.0 + state.values[1] * sprite.y_scale);
        cairo_rotate(cr, -turn * std::numbers::pi / 180.0);
        cairo_scale(cr, sprite.texture_scale_x, sprite.texture_scale_y);
        cairo_rotate(cr, numeral * 30.0 * std::numbers::pi / 180.0);
        cairo_translate(cr, 0, -(rim - kCardNumeralInset));
        cairo_set_source_rgb(cr, 1, 1, 1);
        panel_checks::paint_centred_text(cr, kCardNumerals[numeral], kCardNumeralSize);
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
            for (int numeral = 0; numeral < 12; ++numeral) {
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
                            << ": card numeral \"" << kCardNumerals[numeral] << "\" (card at "
                            << course << ") is printed over by " << what << " on " << covered
                            << " pixels";
                    ledger.report(name, std::string("numeral \"") + kCardNumerals[numeral] + "\"",
                                  message.str());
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

// The tachometer's "HOURS" above its counter and "30" at its last numeral
// (art/flight/tachometer_dial_art.cpp: HOURS at 10 px, 23 below the pivot;
// numerals at 22 px, 86 from the pivot towards the table's point).
std::vector<Crowding> tachometer_crowding(const host::Placement& placement) {
    const auto* needle = needle_of(placement, 0x121);
    if (!needle) needle = needle_of(placement, 0x182);
    if (!needle) needle = needle_of(placement, 0x122);
    if (!needle) return {};
    const auto& record = *reinterpret_cast<const gauge::Needle*>(needle->element);
    const double cx = record.common.x, cy = record.common.y;
    const auto [x, y] = polar(cx, cy, 86, records::needle_table_of(record).angle(3000));
    const auto hours = panel_checks::centred_ink("HOURS", cx, cy + 23, 10);
    const auto thirty = panel_checks::centred_ink("30", x, y, 22);
    return {{"caption \"HOURS\" and numeral \"30\"", hours.gap(thirty)}};
}

// The altimeter's "3" and its graduation at 300 (art/flight/altimeter_art.cpp:
// numerals at 26 px, 94 from the pivot, moved round the dial, away from the
// setting window, a degree at a time until clear of it; numbered ticks 112 to
// 134 from the pivot, 3.4 wide).
std::vector<Crowding> altimeter_crowding(const host::Placement& placement) {
    const auto* needle = needle_of(placement, 0x133);
    const gauge::Element* window = nullptr;
    for (const host::ElementState& state : placement.elements())
        if (state.element->kind == gauge::kString) window = state.element;
    if (!needle || !window) return {};
    const auto& record = *reinterpret_cast<const gauge::Needle*>(needle->element);
    const auto& text = *reinterpret_cast<const gauge::String*>(window);
    const double cx = record.common.x, cy = record.common.y;
    const double tick = records::needle_table_of(record).angle(300);
    const double half = 26 / 2.0 - 2;
    auto covered = [&](double degrees) {
        const auto [x, y] = polar(cx, cy, 94, degrees);
        return x + half > window->x && x - half < window->x + text.box_width &&
               y + half > window->y && y - half < window->y + text.box_height;
    };
    const double window_degrees = std::atan2(window->x + text.box_width / 2.0 - cx,
                                             cy - (window->y + text.box_height / 2.0)) *
                                  180 / std::numbers::pi;
    const double away = std::remainder(tick - window_degrees, 360) < 0 ? -1 : 1;
    double degrees = tick;
    for (int step = 0; step < 30 && covered(degrees); ++step) degrees += away;
    const auto [x, y] = polar(cx, cy, 94, degrees);
    const auto [x0, y0] = polar(cx, cy, 112, tick);
    const auto [x1, y1] = polar(cx, cy, 134, tick);
    return {{"numeral \"3\" and its graduation",
             gap(panel_checks::centred_ink("3", x, y, 26), {x0, y0, x1, y1, 3.4})}};
}

// The captions the panel's pilots found crowded or small, from the text boxes
// the painters print.
TEST_P(DialLegibility, CaptionsClearOfOtherPrint) {
    panel_checks::LoadedPanel panel(GetParam());
    panel_checks::FaultLedger ledger("print", panel.name());
    std::set<std::string> probed;
    for (const render::PlacedGauge& placed : panel.scene().gauges()) {
        const std::string name = placed.entry->module + "!" + placed.entry->gauge;
        if (!probed.insert(name).second) continue;
        std::vector<Crowding> crowding;
        if (name == "Ostrel0!Rpm" || name == "Ostrel1!Rpm2" || name == "Ostrel3!Vor2rpm")
            crowding = tachometer_crowding(*placed.placement);
        else if (name == "Ostrel0!Altimetro")
            crowding = altimeter_crowding(*placed.placement);
        else if (name == "Ostrel2!start")
            std::cout << "[ NOT PROBED ] panel " << panel.name() << ", " << name
                      << ": the position names' size and clearance (their painter places them "
                         "itself, in a condensed font this probe does not yet measure)\n";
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
