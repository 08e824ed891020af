// A window frame drawn again and again (the lower panel at cruise): each
// drawing paints only what changed, says where, and leaves the same picture
// as drawing the whole window afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "ids.h"
#include "panel_scene.h"
#include "state_file.h"

namespace {

class LowerPanelFrame : public testing::Test {
  protected:
    LowerPanelFrame()
        : config(
              panel::read_panel_config(std::filesystem::path(PANEL_DIR) / "systems" / "panel.cfg")),
          scene(host, config, GAUGE_MODULE_DIR, renderer),
          window(*config.find_window("Lower panel")),
          frame(window) {
        render::apply_state_file(std::filesystem::path(PANEL_DIR) / "systems" / "cruise.state",
                                 host, renderer, options);
        scene.draw_window_into(frame, options);
    }

    const std::vector<render::Box>& redraw() { return scene.draw_window_into(frame, options); }

    // The frame holds exactly what a fresh drawing of the window shows.
    void expect_fresh_picture() {
        const render::Image fresh = scene.draw_window(window, options);
        const render::Image& kept = frame.image();
        ASSERT_EQ(kept.width(), fresh.width());
        ASSERT_EQ(kept.height(), fresh.height());
        int differing = 0;
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if (!(kept.pixel(x, y) == fresh.pixel(x, y))) ++differing;
        EXPECT_EQ(differing, 0);
    }

    static long area(const std::vector<render::Box>& boxes) {
        long total = 0;
        for (const render::Box& box : boxes) total += long{box.width()} * box.height();
        return total;
    }
    long window_area() const { return long{frame.image().width()} * frame.image().height(); }

    host::Host host;
    render::GaugeRenderer renderer;
    render::RenderOptions options;
    panel::PanelConfig config;
    render::PanelScene scene;
    const panel::Window& window;
    render::WindowFrame frame;
};

TEST_F(LowerPanelFrame, FirstDrawingPaintsEverythingThenNothingChanges) {
    render::WindowFrame fresh(window);
    const std::vector<render::Box> first = scene.draw_window_into(fresh, options);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (render::Box{0, 0, 1320, 700}));
    EXPECT_TRUE(redraw().empty());
    EXPECT_TRUE(scene.draw_window_into(fresh, options).empty());
}

struct Change {
    const char* what;
    std::uint32_t token;
    double value;
};
// Each change moves one thing: a needle, a strip needle, the compass card, a
// lamp lit, a switch thrown.
const Change kChanges[] = {
    {"ammeter needle", ids::token::kAmmeterCurrent, -20},
    {"oil temperature needle", ids::token::kOilTemperature, 700},
    {"compass card", ids::token::kCompassHeading, 200},
    {"vacuum lamp", ids::token::kVacuumWarning, 1},
    {"pitot heat switch", ids::token::kPitotHeatSwitch, 1},
};

class LowerPanelChange : public LowerPanelFrame, public testing::WithParamInterface<Change> {};

TEST_P(LowerPanelChange, PaintsOnlyWhereItShowsAndMatchesAFreshPicture) {
    host.variables().set_number(GetParam().token, GetParam().value);
    const std::vector<render::Box> damage = redraw();
    ASSERT_FALSE(damage.empty());
    EXPECT_LT(area(damage) * 20, window_area()) << "under 5 % of the window";
    for (std::size_t at = 0; at < damage.size(); ++at)
        for (std::size_t other = at + 1; other < damage.size(); ++other)
            EXPECT_FALSE(damage[at].intersects(damage[other]));
    expect_fresh_picture();
    EXPECT_TRUE(redraw().empty());
}

INSTANTIATE_TEST_SUITE_P(OneThing, LowerPanelChange, testing::ValuesIn(kChanges),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Long runs: what has stood still is painted once into a layer the repaints
// start from. Whatever then moves (a needle that moved all along, one that had
// settled, a lamp over a settled face, the lighting), the picture stays what a
// fresh drawing shows, whole repaints included.
TEST_F(LowerPanelFrame, SettledPartsKeepThePictureExact) {
    const auto run = [&](int drawings, double ammeter) {
        for (int at = 0; at < drawings; ++at) {
            // The oil temperature needle never rests.
            host.variables().set_number(ids::token::kOilTemperature, 560 + 3 * (at % 40));
            host.variables().set_number(ids::token::kAmmeterCurrent, ammeter);
            redraw();
        }
    };
    run(150, 10);
    expect_fresh_picture();
    run(1, -25);  // the settled ammeter needle moves
    expect_fresh_picture();
    host.variables().set_number(ids::token::kVacuumWarning, 1);
    run(1, -25);
    expect_fresh_picture();
    frame.invalidate();
    run(1, -25);
    expect_fresh_picture();
    run(150, 15);
    options.night = true;
    run(1, 15);
    expect_fresh_picture();
    run(100, 20);
    expect_fresh_picture();
}

TEST_F(LowerPanelFrame, FailureHidesAndShowsAgain) {
    renderer.set_failure(20, true);  // hides the annunciator lamps
    host.variables().set_number(ids::token::kVacuumWarning, 1);
    redraw();
    expect_fresh_picture();
    renderer.set_failure(20, false);
    EXPECT_FALSE(redraw().empty());
    expect_fresh_picture();
}

TEST_F(LowerPanelFrame, LightingAndReopeningRepaintTheWhole) {
    options.night = true;
    EXPECT_EQ(area(redraw()), window_area());
    expect_fresh_picture();
    EXPECT_TRUE(redraw().empty());

    // Closed (by its own window button), the frame keeps its picture; opened
    // again it is painted whole.
    host.toggle_panel_window(1);
    ASSERT_FALSE(host.panel_windows().is_open(window.number));
    redraw();
    host.toggle_panel_window(1);
    EXPECT_EQ(area(redraw()), window_area());
}

TEST_F(LowerPanelFrame, TwiceTheSizeFollowsTheSameChanges) {
    render::WindowFrame large(window, 2.0);
    scene.draw_window_into(large, options);
    ASSERT_EQ(large.image().width(), 2640);
    host.variables().set_number(ids::token::kAmmeterCurrent, 30);
    const std::vector<render::Box> damage = scene.draw_window_into(large, options);
    ASSERT_FALSE(damage.empty());
    EXPECT_LT(area(damage) * 20, long{2640} * 1400);
    large.invalidate();
    EXPECT_EQ(area(scene.draw_window_into(large, options)), long{2640} * 1400);
}

}  // namespace

namespace {

TEST(WindowFrameScale, OnlyPositiveScalesUpToSixteen) {
    const panel::Window window;
    for (const double bad : {0.0, -1.0, 16.5, std::nan(""), HUGE_VAL})
        EXPECT_THROW(render::WindowFrame(window, bad), std::invalid_argument) << bad;
    const render::WindowFrame frame(window, 16);
    EXPECT_THROW(frame.image(), std::logic_error) << "not drawn yet";
}

}  // namespace
