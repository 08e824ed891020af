// The panel session through the host with the built modules: window pixels to
// gauge pixels on scaled gauges, clicks, drags, held repeats, time, hotspots,
// failures, the panel lights and pictures drawn without reading files.
#include "panel_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "event_log_file.h"
#include "flightgear_fields.h"
#include "hotspots.h"
#include "ids.h"
#include "live_readings.h"
#include "panel_config.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSystemsPanel = fs::path(PANEL_DIR) / "systems" / "panel.cfg";

// A small panel whose gauges are drawn at other sizes than their own: the
// window button twice its 50 pixels, the levers at half their 180 x 326, the
// ADF receiver at 0.4 of its 500 x 111.
constexpr const char* kScaledPanel = R"([Window Titles]
Window00=Main
Window01=Radios

[Window00]
size_mm=400,400
visible=1
ident=1
gauge00=Ostrel2!Toggle10, 100, 50, 100
gauge01=Ostrel2!Controls, 220, 0, 90
gauge02=Radios!RadioAdf, 0, 200, 200

[Window01]
size_mm=60,60
visible=0
ident=10
)";

class TempFolder {
  public:
    TempFolder() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        path_ = fs::temp_directory_path() /
                ("view-test-" + std::string(test->test_suite_name()) + "-" + test->name());
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    fs::path write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name) << text;
        return path_ / name;
    }

  private:
    fs::path path_;
};

view::SessionOptions options_for(const fs::path& panel) {
    view::SessionOptions options;
    options.panel = panel;
    options.modules = GAUGE_MODULE_DIR;
    return options;
}

class ScaledPanel : public testing::Test {
  protected:
    ScaledPanel() : session(options_for(folder.write("panel.cfg", kScaledPanel))) {}

    const panel::Window& main() const { return session.config().windows[0]; }
    // The picture point of a gauge pixel of the gauge placed as `alias`.
    view::PicturePoint at(const std::string& alias, double x, double y) const {
        for (const render::PlacedGauge& gauge : session.gauges()) {
            if (gauge.placement->alias() != alias) continue;
            const auto [width, height] = session.own_size(*gauge.placement);
            return {gauge.entry->x + (x + 0.5) * gauge.width / width,
                    gauge.entry->y + (y + 0.5) * gauge.height / height};
        }
        ADD_FAILURE() << "no gauge " << alias;
        return {};
    }
    std::vector<host::KeyEvent> events() const { return session.log().key_events(); }

    TempFolder folder;
    view::PanelSession session;
};

std::vector<std::string> lines_of(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The viewer's --event-log: each key event and window toggle is in the file
// as soon as it has happened, in order, while the session still runs.
TEST(EventLog, EveryEventIsInTheFileAsItHappens) {
    TempFolder folder;
    const fs::path file = folder.path() / "events.txt";
    view::EventLogFile event_log(file);
    view::SessionOptions options = options_for(folder.write("panel.cfg", kScaledPanel));
    options.observer = &event_log;
    view::PanelSession session(options);
    const std::size_t before = lines_of(file).size();  // what placing the gauges sent

    session.send_event(ids::event::kCom1SetActive, 0x2250);
    session.host().toggle_panel_window(10);
    session.send_event(ids::event::kCom1SetActive, 0x0800);
    const std::vector<std::string> lines = lines_of(file);
    ASSERT_EQ(lines.size(), before + 3);
    EXPECT_EQ(lines[before], "event 0x100AB (COM 1 set active frequency) 0x2250");
    EXPECT_EQ(lines[before + 1], "window toggle 10");
    EXPECT_EQ(lines[before + 2], "event 0x100AB (COM 1 set active frequency) 0x800");
}

TEST(EventLog, AFileThatCannotBeWrittenIsNamed) {
    TempFolder folder;
    const fs::path file = folder.path() / "no such folder" / "events.txt";
    try {
        view::EventLogFile event_log(file);
        FAIL() << "opened " << file;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "cannot write the event log " + file.string());
    }
}

TEST_F(ScaledPanel, WindowPixelsMapToGaugePixelsOfScaledGauges) {
    // The button's 49 x 49 child covers gauge pixels 0 to 48: at twice the
    // size that is window pixels 100 to 197 across.
    const struct {
        double x, y;
        std::int32_t pixel_x, pixel_y;
        bool clickable;
        std::int32_t cursor;
    } cases[] = {
        {100.0, 50.0, 0, 0, true, 5},
        {197.9, 147.9, 48, 48, true, 5},
        {198.0, 100.0, 49, 25, false, -1},  // the image's last column takes no click
        {150.0, 149.5, 25, 49, false, -1},
    };
    for (const auto& c : cases) {
        const auto hit = session.hit(main(), {c.x, c.y});
        ASSERT_TRUE(hit) << c.x << "," << c.y;
        EXPECT_EQ(hit->gauge->placement->alias(), "Ostrel2!Toggle10");
        EXPECT_EQ(hit->pixel.x, c.pixel_x) << c.x;
        EXPECT_EQ(hit->pixel.y, c.pixel_y) << c.y;
        EXPECT_EQ(hit->clickable, c.clickable) << c.x << "," << c.y;
        EXPECT_EQ(session.info_at(main(), {c.x, c.y}).cursor, c.cursor) << c.x << "," << c.y;
    }
    EXPECT_FALSE(session.hit(main(), {10, 10}));  // no gauge there
    EXPECT_FALSE(session.hit(main(), {std::nan(""), 1e300}));
}

TEST_F(ScaledPanel, WindowButtonOpensAndClosesItsWindow) {
    ASSERT_EQ(session.open_windows().size(), 1u);
    EXPECT_TRUE(session.press(main(), {150, 100}));
    session.release();
    EXPECT_EQ(session.open_windows().size(), 2u);
    EXPECT_FALSE(session.press(main(), {199, 149}));  // outside the child: nothing
    session.release();
    EXPECT_TRUE(session.press(main(), {101, 51}));
    session.release();
    EXPECT_EQ(session.open_windows().size(), 1u);
    EXPECT_EQ(session.log().panel_window_toggles(), (std::vector<std::uint32_t>{10, 10}));
}

TEST_F(ScaledPanel, DragFollowsThePointerBeyondTheGaugeBox) {
    // The throttle area starts at gauge pixel (5, 5); its function sets the
    // lever from the pointer's height in the area, 81 units a pixel down.
    ASSERT_TRUE(session.press(main(), at("Ostrel2!Controls", 40, 105)));
    session.move(at("Ostrel2!Controls", 40, 5));
    session.move({250, -5000});  // far above the window: full travel
    session.move({250, 1e12});   // far below: idle
    session.release();
    session.move(at("Ostrel2!Controls", 40, 55));  // released: no more calls
    const std::vector<host::KeyEvent> expected = {{ids::event::kThrottleSet, 8283},
                                                  {ids::event::kThrottleSet, 16383},
                                                  {ids::event::kThrottleSet, 16383},
                                                  {ids::event::kThrottleSet, 0}};
    EXPECT_EQ(events(), expected);
}

TEST_F(ScaledPanel, HeldButtonRepeatsAsHostTimePasses) {
    // The ADF hundreds area repeats while held: after 400 ms, then every 100.
    ASSERT_TRUE(session.press(main(), at("Radios!RadioAdf", 180, 30)));
    EXPECT_EQ(events().size(), 1u);
    session.paused = true;
    for (int frame = 0; frame < 40; ++frame) session.advance(50);
    EXPECT_EQ(events().size(), 1u) << "paused, the button must not repeat";
    session.paused = false;
    for (int frame = 0; frame < 13; ++frame) session.advance(50);  // 650 ms
    EXPECT_EQ(events().size(), 4u);
    session.release();
    session.advance(1000);
    EXPECT_EQ(events().size(), 4u);
    for (const host::KeyEvent& event : events()) EXPECT_EQ(event.id, ids::event::kAdfHundreds);
}

// The viewer's frames: the whole window at first, nothing when nothing
// changed, only the changed gauge after a click, and the same pixels as a
// whole repaint; draw() leaves the next frame whole so no change is missed.
TEST_F(ScaledPanel, FramesRepaintOnlyWhatChanged) {
    const render::WindowFrame& first = session.draw_frame(main());
    EXPECT_EQ(first.damage(), (std::vector<render::Box>{{0, 0, 400, 400}}));
    const render::WindowFrame& still = session.draw_frame(main());
    EXPECT_EQ(&still, &first) << "the kept frame, not a copy";
    EXPECT_TRUE(still.damage().empty());

    // The throttle moved by its lever: a part of the window is painted, and
    // the window holds the same pixels as when painted whole.
    ASSERT_TRUE(session.press(main(), at("Ostrel2!Controls", 40, 105)));
    session.release();
    const render::WindowFrame& moved = session.draw_frame(main());
    ASSERT_FALSE(moved.damage().empty());
    int damaged = 0;
    for (const render::Box& box : moved.damage()) damaged += box.width() * box.height();
    EXPECT_LT(damaged, 400 * 400 / 4);
    const auto pixels = [](const render::Image& image) {
        std::vector<render::Rgba> all;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) all.push_back(image.pixel(x, y));
        return all;
    };
    const std::vector<render::Rgba> partial = pixels(moved.image());

    session.draw(main());
    const render::WindowFrame& whole = session.draw_frame(main());
    EXPECT_EQ(whole.damage(), (std::vector<render::Box>{{0, 0, 400, 400}}));
    EXPECT_TRUE(pixels(whole.image()) == partial);
    EXPECT_FALSE(session.stale()) << "no feed, never stale";
}

TEST_F(ScaledPanel, TimeMovesByRealTimeTimesTheScale) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double scale;
        std::vector<double> frames;
        std::int64_t host_ms;
    } cases[] = {
        {1, {16.5, 16.5}, 33},
        {2, {100}, 200},
        {0.5, {3}, 1},            // the half millisecond is carried
        {1, {0.4, 0.4, 0.4}, 1},  // fractions add up
        {1, {-5, std::nan("")}, 0},
        {1, {inf}, 1000},  // at most a second a frame
        {1e9, {10}, 160},  // the scale is kept within 1/16 to 16
    };
    for (const auto& c : cases) {
        view::PanelSession fresh(options_for(folder.path() / "panel.cfg"));
        fresh.set_time_scale(c.scale);
        for (const double frame : c.frames) fresh.advance(frame);
        EXPECT_EQ(fresh.host().time_ms(), c.host_ms) << "scale " << c.scale;
    }
}

TEST_F(ScaledPanel, PanelLightsFollowTheirSwitch) {
    host::HostVariables& variables = session.host().variables();
    EXPECT_FALSE(session.panel_lights());
    variables.set_number(ids::token::kPanelLightsSwitch, 1);
    EXPECT_TRUE(session.panel_lights());
    variables.set_number(ids::token::kPanelLightsSwitch, std::nan(""));
    EXPECT_FALSE(session.panel_lights());
}

TEST_F(ScaledPanel, SteeringKeepsControlsWithinTheirTravel) {
    session.steer({2.5, -0.25, std::nan("")});
    EXPECT_EQ(session.controls().elevator, 1);
    EXPECT_EQ(session.controls().ailerons, -0.25);
    EXPECT_EQ(session.controls().rudder, 0);
}

TEST(PanelSession, HotspotsOfTheSystemsPanel) {
    view::PanelSession session(options_for(kSystemsPanel));
    const panel::Window& lower = session.config().windows[0];
    const std::vector<view::Hotspot> spots = view::hotspots(session, lower);
    int window_buttons = 0;
    for (const view::Hotspot& spot : spots) {
        // Every help id the panel uses has a name.
        EXPECT_EQ(spot.help.find("help id"), std::string::npos) << spot.text();
        EXPECT_GE(spot.box.left, 0) << spot.text();
        EXPECT_LE(spot.box.left + spot.box.width, 1320 + 1) << spot.text();
        if (spot.gauge->placement->alias().starts_with("Ostrel2!Toggle")) {
            ++window_buttons;
            EXPECT_EQ(spot.cursor_name, "hand");
            EXPECT_EQ(spot.action, "mouse function");
            EXPECT_EQ(spot.box.width, 49);
        }
    }
    EXPECT_EQ(window_buttons, 6);
    // A key event rectangle names its event.
    const panel::Window& radios = session.config().windows[1];
    bool transponder_digit = false;
    bool com1_tuning = false;
    for (const view::Hotspot& spot : view::hotspots(session, radios)) {
        transponder_digit |= spot.action.find("transponder digit 1 advance") != std::string::npos;
        com1_tuning |= spot.help == "COM 1 tuning";
    }
    EXPECT_TRUE(transponder_digit);
    EXPECT_TRUE(com1_tuning);
}

// A finger beside a small click area finds it; one far from all finds none.
TEST(PanelSession, AFingerReachesTheNearestClickArea) {
    view::PanelSession session(options_for(kSystemsPanel));
    const panel::Window& lower = session.config().windows[0];
    int tried = 0;
    for (const view::Hotspot& spot : view::hotspots(session, lower)) {
        const view::PicturePoint middle{spot.box.left + spot.box.width / 2,
                                        spot.box.top + spot.box.height / 2};
        const auto inside = view::within_reach(session, lower, middle, 20);
        if (!inside) continue;  // covered by another gauge at its middle
        ++tried;
        EXPECT_EQ(inside->x, middle.x) << spot.text();
        EXPECT_EQ(inside->y, middle.y) << spot.text();
        // Six units left of its box: pressed within a reach of eight, not of four.
        const view::PicturePoint beside{spot.box.left - 6, middle.y};
        const auto near = view::within_reach(session, lower, beside, 8);
        ASSERT_TRUE(near.has_value()) << spot.text();
        EXPECT_LE(std::hypot(near->x - beside.x, near->y - beside.y), 8) << spot.text();
        const auto hit = session.hit(lower, *near);
        EXPECT_TRUE(hit && hit->clickable) << spot.text();
        const auto hit_beside = session.hit(lower, beside);
        if (!hit_beside || !hit_beside->clickable) {
            EXPECT_EQ(view::within_reach(session, lower, beside, 0), std::nullopt) << spot.text();
        }
    }
    EXPECT_GT(tried, 10);
}

TEST(PanelSession, HelpIdAtAPointHasItsName) {
    view::PanelSession session(options_for(kSystemsPanel));
    const panel::Window& radios = session.config().windows[1];
    for (const view::Hotspot& spot : view::hotspots(session, radios)) {
        if (spot.help != "COM 1 tuning") continue;
        const view::PointInfo info = session.info_at(
            radios, {spot.box.left + spot.box.width / 2, spot.box.top + spot.box.height / 2});
        EXPECT_EQ(info.help_id, ids::help::kCom1Tuning);
        EXPECT_EQ(info.help, "COM 1 tuning");
        EXPECT_EQ(info.cursor, spot.cursor);
        return;
    }
    FAIL() << "no COM 1 tuning hotspot";
}

TEST(PanelSession, FailureKeysOfThePanel) {
    view::PanelSession session(options_for(kSystemsPanel));
    EXPECT_TRUE(session.failure_keys().contains(20));  // the radio displays'
    EXPECT_TRUE(session.failure_keys().contains(9));
    session.set_failure(20, true);
    EXPECT_EQ(session.active_failures(), std::set<std::uint32_t>{20});
    session.set_failure(20, false);
    EXPECT_TRUE(session.active_failures().empty());
}

TEST(PanelSession, TuningTheSelectionSendsEventsTheAircraftCarriesOut) {
    view::PanelSession session(options_for(kSystemsPanel));
    session.host().variables().set_whole(ids::token::kCom1Active, 0x2250);
    session.selection().select(view::SelectionRow::kCom);  // COM 1 MHz
    EXPECT_TRUE(session.tune(1).note.empty());
    EXPECT_EQ(session.host().variables().whole(ids::token::kCom1Active), 0x2350u);
    EXPECT_EQ(session.log().key_events().back(),
              (host::KeyEvent{ids::event::kCom1SetActive, 0x2350}));
    session.selection().select(view::SelectionRow::kStandby);
    const view::Tuning standby = session.tune(1);
    EXPECT_TRUE(standby.events.empty());
    EXPECT_NE(standby.note.find("standby"), std::string::npos);
}

TEST(PanelSession, InspectorShowsElementsAndEventsAsTheyStand) {
    view::PanelSession session(options_for(kSystemsPanel));
    session.host().variables().set_whole(ids::token::kCom1Active, 0x2250);
    const panel::Window& radios = session.config().windows[1];
    // COM 1's power knob, right half: the gauge sits at (0, 126) at its own size.
    ASSERT_TRUE(session.press(radios, {60, 126 + 150}));
    session.release();
    session.draw(radios);
    const std::vector<view::ElementRow> rows =
        view::element_rows(*session.host().placement("Radios!RadioComNav1"));
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].kind, "static image");
    EXPECT_EQ(rows[1].kind, "icon");
    EXPECT_EQ(rows[1].value.rfind("image 1", 0), 0u) << rows[1].value;  // switched on
    EXPECT_EQ(rows[2].depth, 1);
    EXPECT_EQ(rows[2].value.rfind("\"122.50\"", 0), 0u) << rows[2].value;
    for (const view::ElementRow& row : rows) EXPECT_FALSE(row.hidden) << row.number;

    session.selection().select(view::SelectionRow::kCom);
    session.tune(-1);
    EXPECT_EQ(view::recent_key_events(session.log(), 1),
              std::vector<std::string>{"0x100AB (COM 1 set active frequency) 0x2150"});
}

TEST(PanelSession, LogsStayBoundedFrameAfterFrame) {
    view::PanelSession session(options_for(kSystemsPanel));
    session.selection().select(view::SelectionRow::kAdf);
    const panel::Window& lower = session.config().windows[0];
    for (int frame = 0; frame < 300; ++frame) {
        for (int step = 0; step < 20; ++step) session.tune(-1);  // nine events each
        session.press(lower, {785, 55});                         // a window toggle
        session.release();
        session.end_frame();
    }
    EXPECT_LE(session.log().key_events().size(), 2 * host::HostLog::kKeep);
    EXPECT_GE(session.log().key_events().size(), host::HostLog::kKeep);
    EXPECT_LE(session.log().panel_window_toggles().size(), 2 * host::HostLog::kKeep);
    EXPECT_EQ(session.log().key_events().back().id, ids::event::kAdfHundreds);  // the newest
}

TEST(PanelSession, DrawingReadsNoFile) {
    TempFolder folder;
    // The configuration and every background it names.
    fs::copy_file(kSystemsPanel, folder.path() / "panel.cfg");
    const panel::PanelConfig config = panel::read_panel_config(kSystemsPanel);
    for (const panel::Window& window : config.windows)
        if (!window.background_file.empty())
            fs::copy_file(kSystemsPanel.parent_path() / window.background_file,
                          folder.path() / window.background_file);
    view::PanelSession session(options_for(folder.path() / "panel.cfg"));
    const panel::Window& lower = session.config().windows[0];
    const render::Image before = session.draw(lower);
    for (const panel::Window& window : config.windows)
        if (!window.background_file.empty()) fs::remove(folder.path() / window.background_file);
    const render::Image after = session.draw(lower);
    ASSERT_EQ(after.width(), 1320);
    ASSERT_EQ(after.height(), 700);
    for (const auto& [x, y] : {std::pair{5, 5}, {700, 200}, {1300, 690}})
        EXPECT_EQ(after.pixel(x, y), before.pixel(x, y)) << x << "," << y;
}

TEST(PanelSession, OpenWindowsStackInOnePicture) {
    view::PanelSession session(options_for(kSystemsPanel));
    EXPECT_EQ(session.draw_open_windows().height(), 700);
    session.host().toggle_panel_window(10);  // the radios, 967 high
    const render::Image both = session.draw_open_windows();
    EXPECT_EQ(both.height(), 700 + view::PanelSession::kWindowGap + 967);
    EXPECT_EQ(both.width(), 1320);
}

TEST(PanelSession, BadConfigurationsAreNamed) {
    TempFolder folder;
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"[Window00]\nsize_mm=10,10\ngauge00=Ostrel2!NoSuchGauge, 0, 0, 10\n", "panel.cfg:3:"},
        {"[Window00]\nsize_mm=10,10\ngauge00=NoSuchModule!Gauge, 0, 0, 10\n", "panel.cfg:3:"},
        {"[Window00]\nsize_mm=ten\n", "panel.cfg:2:"},
        {"; nothing\n", "no windows"},
        {"[Window00]\nvisible=1\n", "no size"},
    };
    for (const auto& c : cases) {
        const fs::path file = folder.write("panel.cfg", c.text);
        try {
            view::PanelSession session(options_for(file));
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(view::PanelSession(options_for(folder.path() / "missing.cfg")),
                 std::runtime_error);
}

// The presets in flight fly with every radio on and tuned, the transponder in
// ALT on 1200 and the autopilot holding; parked stays dark. What the radios
// show after the first frame: COM 1's active display, the transponder's code
// wheels (digit 1 is the last wheel) and its mode knob (ALT is image 3).
TEST(PanelSession, PresetsInFlightHaveTheirRadiosOn) {
    struct Case {
        const char* preset;
        const char* com1;
        int mode;  // the mode knob's image: 0 OFF, 3 ALT
        bool autopilot;
    };
    for (const Case& c : {Case{"cruise", "122.80", 3, true}, Case{"approach", "122.80", 3, true},
                          Case{"parked", "", 0, false}}) {
        SCOPED_TRACE(c.preset);
        view::SessionOptions options = options_for(fs::path(PANEL_DIR) / "default" / "panel.cfg");
        options.aircraft = c.preset;
        view::PanelSession session(options);
        session.advance(100);
        session.host().update_all();
        host::Placement* com1 = session.host().placement("Radios!RadioComNav1");
        host::Placement* transponder = session.host().placement("Radios!RadioTrans");
        ASSERT_TRUE(com1 != nullptr && transponder != nullptr);
        EXPECT_EQ(com1->element(3).text, c.com1);
        // Digits 4, 3, 2 and 1 of 1200 on the wheels, lit or dark alike.
        const std::array<double, 4> wheels = {0, 0, 2, 1};
        for (int digit = 0; digit < 4; ++digit)
            EXPECT_EQ(transponder->element(2 + digit).values[1], wheels[digit]) << digit;
        EXPECT_EQ(transponder->element(7).image, c.mode);
        EXPECT_EQ(session.host().variables().number(ids::token::kAutopilot) != 0, c.autopilot);
    }
}

TEST(PanelSession, UnknownAircraftPresetIsNamed) {
    view::SessionOptions options = options_for(kSystemsPanel);
    options.aircraft = "hovering";
    try {
        view::PanelSession session(options);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("'hovering'"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("parked"), std::string::npos);
    }
}

}  // namespace

namespace {

// A live feed: the datagrams set the gauges' variables whatever the aircraft
// would, and a feed that stops marks every window's picture stale.
TEST(FeedSession, DatagramsMoveTheGaugesAndAStoppedFeedMarksThePicture) {
    TempFolder folder;
    view::SessionOptions options = options_for(folder.write("panel.cfg", kScaledPanel));
    options.feed = feed::Endpoint{"127.0.0.1", 0};
    view::PanelSession session(options);
    ASSERT_TRUE(session.feed_port());
    EXPECT_TRUE(session.feed_status()->stale);  // nothing yet

    std::string datagram = "0.5";
    for (std::size_t field = 1; field < feed::kFieldCount; ++field)
        datagram += field == feed::kThrottle ? ",0.5" : ",0";
    feed::UdpSocket simulator("127.0.0.1", 0);
    simulator.send_to("127.0.0.1", *session.feed_port(), datagram + "\n");
    for (int frame = 0; frame < 100 && session.feed_status()->applied == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        session.advance(5);
    }
    ASSERT_EQ(session.feed_status()->applied, 1u);
    EXPECT_FALSE(session.stale());
    EXPECT_EQ(session.host().variables().number(ids::token::kAirspeed), 0.5);
    EXPECT_DOUBLE_EQ(session.host().variables().number(ids::token::kThrottleLever), 0.5 * 16383);

    const panel::Window& main = session.config().windows[0];
    const render::Rgba fresh = session.draw(main).pixel(200, 2);
    session.advance(2500);  // no datagram for two and a half seconds
    EXPECT_TRUE(session.feed_status()->stale);
    EXPECT_TRUE(session.stale());
    const render::Rgba stale = session.draw(main).pixel(200, 2);
    EXPECT_NE(fresh, stale);
    EXPECT_GT(stale.r, 100);  // the red band
    EXPECT_LT(stale.g, 60);
    // The kept frame carries no mark: the viewer draws it over the picture.
    EXPECT_EQ(session.draw_frame(main).image().pixel(200, 2), fresh);
}

// With a feed the gauges take their first values from the first datagram, as
// in the simulator: the radios' standby frequencies start where the aircraft's
// active ones are, not at the empty variables of the panel's start.
TEST(FeedSession, TheRadiosStandbyFrequenciesStartAtTheAircrafts) {
    view::SessionOptions options = options_for(fs::path(PANEL_DIR) / "default" / "panel.cfg");
    options.feed = feed::Endpoint{"127.0.0.1", 0};
    view::PanelSession session(options);
    session.advance(5);
    session.host().update_all();
    std::string datagram;
    for (std::size_t field = 0; field < feed::kFieldCount; ++field)
        datagram += std::string(field == 0 ? "" : ",") + (field == feed::kCom1Mhz   ? "118.3"
                                                          : field == feed::kNav2Mhz ? "113.9"
                                                                                    : "0");
    feed::UdpSocket simulator("127.0.0.1", 0);
    simulator.send_to("127.0.0.1", *session.feed_port(), datagram + "\n");
    for (int frame = 0; frame < 100 && session.feed_status()->applied == 0; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        session.advance(5);
    }
    ASSERT_EQ(session.feed_status()->applied, 1u);
    host::Placement* com1 = session.host().placement("Radios!RadioComNav1");
    host::Placement* com2 = session.host().placement("Radios!RadioComNav2");
    ASSERT_TRUE(com1 != nullptr && com2 != nullptr);
    // Switched on to show them: COM 1's standby and NAV 2's standby.
    session.host().click(*com1, {68, 150});
    session.host().click(*com2, {68, 150});
    session.host().update_all();
    EXPECT_EQ(com1->element(4).text, "118.30");
    EXPECT_EQ(com2->element(6).text, "113.90");
}

}  // namespace
