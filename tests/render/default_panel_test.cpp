// The complete panel, panels/default/panel.cfg, through the host with the
// built modules: every gauge of the six modules placed, every window button
// opening and closing a window of its own, each gauge inside its window, at
// its bitmap's aspect and no smaller than half its size, no two gauges of a
// window on top of each other except where one is meant to lie over another,
// and the state files applied without a fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "panel_config.h"
#include "panel_render.h"
#include "panel_scene.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPanel = fs::path(PANEL_DIR) / "default" / "panel.cfg";

const std::vector<std::string> kModules = {"Radios",  "Ostrel0", "Ostrel1",
                                           "Ostrel2", "Ostrel3", "Ostrel4"};

// Gauges meant to lie over another of the same window: the tachometer
// overlay over the VOR 2 indicator, shown and hidden by a click.
const std::set<std::pair<std::string, std::string>> kIntendedOverlaps = {
    {"Ostrel1!Vor2", "Ostrel1!Rpm2"},
};

// Invisible drag areas over levers: they draw nothing, so their boxes are
// shaped to put their areas where the levers are, and may lie over another
// gauge's box (Controls' levers, whose areas they continue). That their areas
// overlap no other gauge's is the control geometry test's.
const std::set<std::string> kFreeShaped = {"Ostrel4!Flaps", "Ostrel4!Acelerador", "Ostrel4!Mescla",
                                           "Ostrel4!Paso"};

struct Rectangle {
    int x, y, width, height;
    bool overlaps(const Rectangle& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
};

std::string name_of(const render::PlacedGauge& placed) {
    return placed.entry->module + "!" + placed.entry->gauge;
}

Rectangle rectangle_of(const render::PlacedGauge& placed) {
    return {placed.entry->x, placed.entry->y, placed.width, placed.height};
}

class DefaultPanel : public testing::Test {
  protected:
    DefaultPanel() : config(panel::read_panel_config(kPanel)) {
        if (config.problems.empty())
            scene = std::make_unique<render::PanelScene>(host, config, GAUGE_MODULE_DIR, renderer);
    }

    void SetUp() override {
        for (const panel::Problem& problem : config.problems) ADD_FAILURE() << problem.text();
        ASSERT_NE(scene, nullptr);
    }

    const panel::Window& window_titled(const std::string& title) {
        const panel::Window* window = config.find_window(title);
        EXPECT_NE(window, nullptr) << title;
        return *window;
    }

    host::Host host;
    host::HostLog log{host};
    render::GaugeRenderer renderer;
    panel::PanelConfig config;
    std::unique_ptr<render::PanelScene> scene;
};

TEST_F(DefaultPanel, PlacesEveryGaugeOfTheSixModules) {
    std::set<std::string> declared;
    for (const std::string& module : kModules) {
        const host::LoadedModule* loaded = host.module(module);
        ASSERT_NE(loaded, nullptr) << module << " is not on the panel";
        for (const gauge::GaugeHeader* header : loaded->gauges())
            declared.insert(module + "!" + header->name);
    }
    std::set<std::string> placed;
    for (const render::PlacedGauge& gauge : scene->gauges()) placed.insert(name_of(gauge));
    EXPECT_EQ(declared.size(), 49u);
    for (const std::string& name : declared)
        EXPECT_TRUE(placed.contains(name)) << name << " is on no window";
    EXPECT_EQ(placed.size(), declared.size());
}

TEST_F(DefaultPanel, DrawsEveryWindowWithoutAFault) {
    for (const panel::Window& window : config.windows) {
        ASSERT_TRUE(window.size) << window.title;
        const render::Image picture = scene->draw_window(window);
        EXPECT_EQ(picture.width(), window.size->width) << window.title;
        EXPECT_EQ(picture.height(), window.size->height) << window.title;
    }
    EXPECT_TRUE(scene->problems().empty()) << scene->problems().front();
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(DefaultPanel, MainWindowFitsALaptopScreen) {
    const panel::Window& main = window_titled("Main panel");
    EXPECT_TRUE(main.visible);
    EXPECT_LE(main.size->width, 1600);
    EXPECT_LE(main.size->height, 900);
    for (const panel::Window& window : config.windows) {
        if (&window != &main) {
            EXPECT_FALSE(window.visible) << window.title << " opens by itself";
        }
    }
}

// Each of the six buttons opens a window of its own and closes it again.
TEST_F(DefaultPanel, EveryWindowButtonOpensAndClosesItsWindow) {
    const std::vector<std::pair<std::string, std::uint32_t>> buttons = {
        {"Toggle10", 10}, {"Toggle20", 20},   {"Toggle30", 30},
        {"Toggle75", 75}, {"Toggle125", 125}, {"Toggle200", 200},
    };
    std::set<int> windows_opened;
    for (const auto& [gauge, ident] : buttons) {
        SCOPED_TRACE(gauge);
        const host::PanelWindow* window = host.panel_windows().with_ident(ident);
        ASSERT_NE(window, nullptr) << "no window has ident " << ident;
        EXPECT_FALSE(window->title.empty());
        EXPECT_TRUE(windows_opened.insert(window->number).second) << "a window opened twice";
        host::Placement* button = host.placement("Ostrel2!" + gauge);
        ASSERT_NE(button, nullptr);
        const bool open = host.panel_windows().is_open(window->number);
        ASSERT_TRUE(host.click(*button, {20, 20}));
        EXPECT_EQ(host.last_mouse_result(), 1);
        EXPECT_EQ(host.panel_windows().is_open(window->number), !open);
        ASSERT_TRUE(host.click(*button, {20, 20}));
        EXPECT_EQ(host.panel_windows().is_open(window->number), open);
    }
}

TEST_F(DefaultPanel, GaugesLieInsideTheirWindows) {
    for (const render::PlacedGauge& gauge : scene->gauges()) {
        const Rectangle box = rectangle_of(gauge);
        const panel::Size size = *gauge.window->size;
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= size.width &&
                    box.y + box.height <= size.height)
            << name_of(gauge) << " at (" << box.x << "," << box.y << ") " << box.width << " x "
            << box.height << " leaves " << gauge.window->title << " (" << size.width << " x "
            << size.height << ")";
    }
}

// Width over height within 2% of the bitmap's, and at least half its size:
// neither stretched nor shrunk past reading.
TEST_F(DefaultPanel, GaugesKeepTheirBitmapsAspectAndStayLegible) {
    for (const render::PlacedGauge& gauge : scene->gauges()) {
        if (kFreeShaped.contains(name_of(gauge))) continue;
        const auto [own_width, own_height] = renderer.gauge_size(*gauge.placement);
        const double own_aspect = static_cast<double>(own_width) / own_height;
        const double aspect = static_cast<double>(gauge.width) / gauge.height;
        EXPECT_NEAR(aspect / own_aspect, 1.0, 0.02)
            << name_of(gauge) << " in " << gauge.window->title << ": " << gauge.width << " x "
            << gauge.height << " for a bitmap of " << own_width << " x " << own_height;
        EXPECT_GE(static_cast<double>(gauge.width) / own_width, 0.5)
            << name_of(gauge) << " in " << gauge.window->title;
    }
}

TEST_F(DefaultPanel, NoTwoGaugesOfAWindowOverlapUnlessIntended) {
    const auto& gauges = scene->gauges();
    std::set<std::pair<std::string, std::string>> overlaps_seen;
    for (std::size_t a = 0; a < gauges.size(); ++a) {
        for (std::size_t b = a + 1; b < gauges.size(); ++b) {
            if (gauges[a].window != gauges[b].window) continue;
            if (!rectangle_of(gauges[a]).overlaps(rectangle_of(gauges[b]))) continue;
            if (kFreeShaped.contains(name_of(gauges[a])) ||
                kFreeShaped.contains(name_of(gauges[b])))
                continue;
            const std::pair names(name_of(gauges[a]), name_of(gauges[b]));
            if (kIntendedOverlaps.contains(names)) {
                overlaps_seen.insert(names);
                continue;
            }
            ADD_FAILURE() << names.first << " and " << names.second << " overlap in "
                          << gauges[a].window->title;
        }
    }
    // An intended overlap that is no longer there is a stale list.
    EXPECT_EQ(overlaps_seen, kIntendedOverlaps);
}

// The overlay lies exactly over the instrument it replaces when shown.
TEST_F(DefaultPanel, TachometerOverlayCoversTheVor2Exactly) {
    std::vector<Rectangle> boxes;
    for (const render::PlacedGauge& gauge : scene->gauges())
        if (name_of(gauge) == "Ostrel1!Vor2" || name_of(gauge) == "Ostrel1!Rpm2")
            boxes.push_back(rectangle_of(gauge));
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].x, boxes[1].x);
    EXPECT_EQ(boxes[0].y, boxes[1].y);
    EXPECT_EQ(boxes[0].width, boxes[1].width);
    EXPECT_EQ(boxes[0].height, boxes[1].height);
}

class DefaultPanelStates : public testing::TestWithParam<const char*> {};

// Every line of the state file names a variable, gauge or point the host
// knows, and the whole panel draws after it without a fault of the modules.
TEST_P(DefaultPanelStates, AppliesAndDrawsWithoutAFault) {
    host::Host host;
    host::HostLog log{host};
    render::GaugeRenderer renderer;
    render::RenderRequest request;
    request.subject = kPanel.string();
    request.modules = GAUGE_MODULE_DIR;
    request.state = kPanel.parent_path() / GetParam();
    const render::RenderResult result = render::render_picture(request, host, renderer);
    EXPECT_TRUE(result.problems.empty()) << result.problems.front();
    EXPECT_GT(result.picture.width(), 1);
}

INSTANTIATE_TEST_SUITE_P(StateFiles, DefaultPanelStates,
                         testing::Values("parked.state", "cruise.state"));

}  // namespace
