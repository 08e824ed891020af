// The pictures of the VOR indicators and the ADF bearing indicator as Ostrel1
// carries them: sizes and depths, one compass card for all three cards, the
// card windows open where the card shows, the faces' dots where the needles'
// tables point, the needles' lit rows, the flags and the lubber mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "built_modules.h"
#include "needle_table.h"

namespace module_file_test {
namespace {

using module_file::Bitmap;
using module_file::Rgb;

constexpr Rgb kTransparent = {0, 0, 0};

bool is_hole(const Rgb& p) {
    return p.r <= 1 && p.g <= 1 && p.b <= 1;
}
bool is_bright(const Rgb& p) {
    return std::min({p.r, p.g, p.b}) > 170;
}
bool is_red(const Rgb& p) {
    return p.r > 170 && p.g < 80 && p.b < 80;
}
bool is_orange(const Rgb& p) {
    return p.r > 200 && p.g > 90 && p.g < 170 && p.b < 60;
}
bool is_yellow(const Rgb& p) {
    return p.r > 200 && p.g > 160 && p.b < 80;
}

struct Point {
    double x, y;
};

Point polar(Point centre, double radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
}

class VorAdfArtwork : public ::testing::Test {
  protected:
    static const module_file::ModuleFile& ostrel1() {
        static const module_file::ModuleFile file =
            module_file::read_module_file(module_path("Ostrel1"));
        return file;
    }
    static const Bitmap& bitmap(std::uint32_t id) {
        const Bitmap* found = ostrel1().bitmap(id);
        if (found == nullptr)
            throw std::runtime_error("Ostrel1 has no bitmap " + std::to_string(id));
        return *found;
    }
    static const Rgb& at(const Bitmap& image, Point p) {
        return image.at(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
    }
    template <typename Test>
    static int count(const Bitmap& image, Test test) {
        return static_cast<int>(std::count_if(image.pixels.begin(), image.pixels.end(), test));
    }
};

TEST_F(VorAdfArtwork, BitmapsHaveTheirSizesAndDepthsInUsEnglish) {
    struct Case {
        std::uint32_t id;
        int width, height, bits;
    };
    const Case cases[] = {
        {0x100, 302, 302, 8}, {0x101, 154, 7, 8},   {0x103, 31, 28, 8},   {0x104, 31, 28, 8},
        {0x105, 31, 28, 8},   {0x107, 30, 22, 8},   {0x108, 30, 22, 8},   {0x109, 256, 256, 8},
        {0x10A, 267, 263, 8}, {0x130, 302, 302, 8}, {0x131, 302, 302, 8}, {0x132, 179, 15, 24},
        {0x134, 256, 256, 8}, {0x135, 269, 265, 8}, {0x160, 302, 302, 8}, {0x161, 19, 19, 8},
        {0x162, 154, 7, 8},   {0x164, 31, 28, 8},   {0x165, 31, 28, 8},   {0x166, 31, 28, 8},
        {0x168, 256, 256, 8}, {0x169, 265, 265, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Bitmap& b = bitmap(c.id);
        EXPECT_EQ(b.width, c.width);
        EXPECT_EQ(b.height, c.height);
        EXPECT_EQ(b.bits_per_pixel, c.bits);
        EXPECT_EQ(b.language, 1033u);
    }
}

// One compass card for all three, round the point it turns about (150, 150):
// black in the middle and in the corners, N bright at the top of the ring.
TEST_F(VorAdfArtwork, CardsAreOneCompassRoundTheirTurningPoint) {
    const Bitmap& card = bitmap(0x109);
    EXPECT_EQ(bitmap(0x168).pixels, card.pixels);
    EXPECT_EQ(bitmap(0x134).pixels, card.pixels);
    for (Point p : {Point{150, 150}, Point{150, 100}, Point{0, 0}, Point{255, 0}, Point{0, 255}})
        EXPECT_EQ(at(card, p), kTransparent) << p.x << "," << p.y;
    // Graduations reach the rim at every 10 degrees, all the way round: a
    // bright pixel at the point or beside it (a slanting line's pixels).
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const Point rim = polar({150, 150}, 100, degrees);
        bool bright = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                bright |= is_bright(at(card, {rim.x + dx, rim.y + dy}));
        EXPECT_TRUE(bright) << degrees;
    }
    // N stands in the ring near the rim, clear of what the faces keep inside it.
    int bright_near_n = 0;
    for (int y = 50; y < 70; ++y)
        for (int x = 140; x <= 160; ++x) bright_near_n += is_bright(card.at(x, y));
    EXPECT_GT(bright_near_n, 30);
}

// Each window is open (black) over the card's ring and painted where the
// face's marks must stay on top of the turning card.
TEST_F(VorAdfArtwork, CardWindowsAreOpenOverTheRingAndCarryTheFacesMarks) {
    struct Case {
        std::uint32_t id;
        Point centre;                 // where the card turns, in window pixels
        std::vector<double> open_at;  // degrees at which the ring shows, 85 pixels out
        bool inner_disc;
    };
    const Case cases[] = {
        {0x10A, {133.5, 131.5}, {30, 150, 210, 320}, true},
        {0x169, {132.5, 132.5}, {30, 60, 300, 330}, true},
        {0x135, {134.5, 132.5}, {20, 100, 200, 290}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Bitmap& window = bitmap(c.id);
        for (double degrees : c.open_at)
            EXPECT_TRUE(is_hole(at(window, polar(c.centre, 85, degrees)))) << degrees;
        const Rgb& middle = at(window, polar(c.centre, 30, 225));
        EXPECT_EQ(is_hole(middle), !c.inner_disc);
        EXPECT_TRUE(is_hole(window.at(0, 0)));
    }
    // The ADF window: the eight orange marks just outside the card.
    const Bitmap& adf = bitmap(0x135);
    for (int degrees = 0; degrees < 360; degrees += 45)
        EXPECT_TRUE(is_orange(at(adf, polar({134.5, 132.5}, 110, degrees)))) << degrees;
    EXPECT_TRUE(is_hole(at(adf, polar({134.5, 132.5}, 110, 22))));
}

// The dots of the faces lie where the deviation needles point: on Vor1 where
// the course needle crosses the card's middle row (and the glideslope needle
// its middle column) every fifth of full scale, on Vor2 along the needle's
// arc 150 pixels from its pivot.
TEST_F(VorAdfArtwork, FaceDotsLieWhereTheNeedlesTablesPoint) {
    const gauge::NonlinearityEntry cdi1[] = {{232, 190, 1, 0}, {147, 200, 0, 0}, {57, 190, -1, 0}};
    const gauge::NonlinearityEntry gs1[] = {{215, 93, -1, 0}, {220, 151, 0, 0}, {213, 205, 1, 0}};
    const gauge::NonlinearityEntry cdi2[] = {
        {210, 192, 127, 0}, {149, 200, 0, 0}, {78, 192, -128, 0}};
    const records::NeedleTable course(cdi1, 147, 50);
    const records::NeedleTable glideslope(gs1, 55, 151);
    const records::NeedleTable vor2(cdi2, 149, 50);
    const Bitmap& vor1_face = bitmap(0x100);
    const Bitmap& vor2_face = bitmap(0x160);
    const Point centre = {149.5, 147.5};
    for (int k = -5; k <= 5; ++k) {
        if (k == 0) continue;
        SCOPED_TRACE(k);
        const double a = course.angle(k / 5.0) * std::numbers::pi / 180;
        const double t = (centre.y - 50) / -std::cos(a);
        EXPECT_TRUE(is_bright(at(vor1_face, {147 + t * std::sin(a), centre.y})));
        const double g = glideslope.angle(k / 5.0) * std::numbers::pi / 180;
        const double s = (centre.x - 55) / std::sin(g);
        EXPECT_TRUE(is_bright(at(vor1_face, {centre.x, 151 - s * std::cos(g)})));
        const double value = k * (k < 0 ? 128.0 : 127.0) / 5;
        EXPECT_TRUE(is_bright(at(vor2_face, polar({149, 50}, 150, vor2.angle(value)))));
    }
    // Between two dots the face is dark.
    const double a = course.angle(0.5) * std::numbers::pi / 180;
    EXPECT_FALSE(
        is_bright(at(vor1_face, {147 + (centre.y - 50) / -std::cos(a) * std::sin(a), centre.y})));
    // The ADF face: an orange mark every 45 degrees round the card.
    const Bitmap& adf_face = bitmap(0x130);
    for (int degrees = 0; degrees < 360; degrees += 45)
        EXPECT_TRUE(is_orange(at(adf_face, polar({149.5, 146.5}, 110, degrees)))) << degrees;
}

TEST_F(VorAdfArtwork, NeedlesAreLitAlongTheirPivotRows) {
    // The deviation needles: a white bar over rows 4 to 6, which hold both
    // needles' pivot rows (5 and 6), from the first column on; it stops a few
    // columns short of the last, so a centred needle ends inside the card's ring.
    for (std::uint32_t id : {0x101u, 0x162u}) {
        const Bitmap& needle = bitmap(id);
        for (int x = 0; x < 154; ++x) {
            for (int y = 0; y < 7; ++y)
                ASSERT_EQ(is_bright(needle.at(x, y)), y >= 4 && x < 146)
                    << id << ": " << x << "," << y;
        }
    }
    // The bearing needle: yellow from its tail to the arrow's tip along row 7,
    // pointing right.
    const Bitmap& bearing = bitmap(0x132);
    for (int x : {2, 20, 60, 120, 160, 176, 178}) EXPECT_TRUE(is_yellow(bearing.at(x, 7))) << x;
    EXPECT_EQ(bearing.at(178, 0), kTransparent);
    EXPECT_EQ(bearing.at(178, 14), kTransparent);
}

// TO points up, FROM down (its wide base at the other end), the flags are red
// and white all over.
TEST_F(VorAdfArtwork, FlagWindowsShowToFromAndStripes) {
    auto bright_rows = [](const Bitmap& b, int from, int to) {
        int n = 0;
        for (int y = from; y < to; ++y)
            for (int x = 0; x < b.width; ++x) n += is_bright(b.at(x, y));
        return n;
    };
    for (std::uint32_t to : {0x103u, 0x164u}) {
        SCOPED_TRACE(to);
        const Bitmap& up = bitmap(to);
        const Bitmap& down = bitmap(to + 1);
        EXPECT_LT(bright_rows(up, 0, 14), bright_rows(up, 14, 28));
        EXPECT_GT(bright_rows(down, 0, 14), bright_rows(down, 14, 28));
        EXPECT_EQ(count(up, [](const Rgb& p) { return p == kTransparent; }), 0);
    }
    for (std::uint32_t flag : {0x105u, 0x166u, 0x107u}) {
        SCOPED_TRACE(flag);
        const Bitmap& b = bitmap(flag);
        const int red = count(b, is_red);
        const int white = count(b, is_bright);
        EXPECT_GT(red, b.width * b.height / 4);
        EXPECT_GT(white, b.width * b.height / 4);
        EXPECT_EQ(count(b, [](const Rgb& p) { return p == kTransparent; }), 0);
    }
    // The GS plate: white in the middle of a dark window.
    const Bitmap& plate = bitmap(0x108);
    EXPECT_TRUE(is_bright(plate.at(6, 6)));
    EXPECT_FALSE(is_bright(plate.at(1, 1)));
}

// Only a white mark at the top centre; every other pixel is left undrawn.
TEST_F(VorAdfArtwork, LubberMarkIsWhiteAtTheTopCentreAndTransparentElsewhere) {
    const Bitmap& lubber = bitmap(0x131);
    int white = 0;
    for (int y = 0; y < 302; ++y)
        for (int x = 0; x < 302; ++x) {
            const Rgb& p = lubber.at(x, y);
            if (p == kTransparent) continue;
            ASSERT_TRUE(x >= 138 && x <= 161 && y <= 75) << x << "," << y;
            white += is_bright(p);
        }
    EXPECT_GT(white, 60);
    // The index triangle of the VOR 2 gauge: a small yellow one along the top
    // edge, over the card's graduations and short of its numerals.
    const Bitmap& index = bitmap(0x161);
    EXPECT_GT(count(index, is_yellow), 25);
    for (int y = 6; y < 19; ++y)
        for (int x = 0; x < 19; ++x) EXPECT_FALSE(is_yellow(index.at(x, y))) << x << "," << y;
}

}  // namespace
}  // namespace module_file_test
