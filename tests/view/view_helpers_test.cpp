// The command line, pixel coordinates from any double, and the inspector's
// variables and element rows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "geometry.h"
#include "ids.h"
#include "live_readings.h"
#include "viewer_arguments.h"

namespace {

TEST(ViewerArguments, ReadsEveryOption) {
    // The result is a variant holding either the arguments or an error message.
    const auto parsed = view::parse_viewer_arguments(
        {"panel.cfg", "--modules", "m", "--state", "s.state", "--aircraft", "parked", "--night",
         "--pause", "--settings", "v.ini", "--screenshot-on-exit", "out.png", "--event-log",
         "events.txt", "--list-hotspots"});
    // std::get on the string runs only when the check fails, that is, when the variant holds the
    // error.
    ASSERT_TRUE(std::holds_alternative<view::ViewerArguments>(parsed))
        << std::get<std::string>(parsed);
    const auto& arguments = std::get<view::ViewerArguments>(parsed);
    EXPECT_EQ(arguments.panel, "panel.cfg");
    EXPECT_EQ(arguments.modules, "m");
    EXPECT_EQ(arguments.state, "s.state");
    EXPECT_TRUE(arguments.night && arguments.pause && arguments.list_hotspots);
    EXPECT_EQ(arguments.settings, "v.ini");
    EXPECT_EQ(arguments.screenshot_on_exit, "out.png");
    EXPECT_EQ(arguments.event_log, "events.txt");
}

TEST(ViewerArguments, TheFeedListensAndRepliesWhereItIsTold) {
    const auto parsed = view::parse_viewer_arguments(
        {"a.cfg", "--feed", "5600", "--feed-reply", "192.168.1.20:5501"});
    ASSERT_TRUE(std::holds_alternative<view::ViewerArguments>(parsed));
    const view::ViewerArguments& arguments = std::get<view::ViewerArguments>(parsed);
    // feed and feed_reply stay empty unless given, so both are checked before they are
    // dereferenced.
    ASSERT_TRUE(arguments.feed && arguments.feed_reply);
    EXPECT_EQ(arguments.feed->address, "127.0.0.1");
    EXPECT_EQ(arguments.feed->port, 5600);
    EXPECT_EQ(arguments.feed_reply->address, "192.168.1.20");
    EXPECT_EQ(arguments.feed_reply->port, 5501);
}

TEST(ViewerArguments, ThePanelIsOptional) {
    // The program puts its default panel in first (programs::default_panel()).
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{}, std::vector<std::string>{"--night"}}) {
        const auto parsed = view::parse_viewer_arguments(words);
        ASSERT_TRUE(std::holds_alternative<view::ViewerArguments>(parsed))
            << std::get<std::string>(parsed);
        EXPECT_TRUE(std::get<view::ViewerArguments>(parsed).panel.empty());
    }
}

// Each expected problem is matched as a substring of the message. Errors name the option at fault
// and, for --aircraft, list the allowed values. An empty --state is refused, as are ports above
// 65535, a missing address before the colon, contradictory settings options, and --feed-reply
// without --feed.
TEST(ViewerArguments, BadCommandLinesSayWhatIsWrong) {
    const struct {
        std::vector<std::string> words;
        const char* problem;
    } cases[] = {
        {{"a.cfg", "b.cfg"}, "not expected: b.cfg"},
        {{"a.cfg", "--modules"}, "--modules: 1 required TEXT missing"},
        {{"a.cfg", "--aircraft", ""}, "--aircraft:  not in {parked,runway,cruise,approach,table}"},
        {{"a.cfg", "--aircraft", "glider"}, "--aircraft: glider not in"},
        {{"a.cfg", "--state", ""}, "--state: needs a value"},
        {{"a.cfg", "--fly"}, "not expected: --fly"},
        {{"a.cfg", "--settings", "x", "--no-settings"}, "--settings excludes --no-settings"},
        {{"a.cfg", "--feed", "fg:port"}, "--feed: 'fg:port' is not ADDRESS:PORT or PORT"},
        {{"a.cfg", "--feed", "70000"}, "is not ADDRESS:PORT"},
        {{"a.cfg", "--feed", ":5500"}, "is not ADDRESS:PORT"},
        {{"a.cfg", "--feed-reply", "5501"}, "--feed-reply requires --feed"},
    };
    for (const auto& c : cases) {
        const auto parsed = view::parse_viewer_arguments(c.words);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.problem;
        EXPECT_NE(std::get<std::string>(parsed).find(c.problem), std::string::npos)
            << std::get<std::string>(parsed);
    }
}

// to_pixel rounds toward minus infinity, so 2.9 gives 2 and -0.5 gives -1. It maps NaN to 0 and
// clamps everything else, infinities included, to plus or minus 1 << 30.
TEST(Geometry, AnyDoubleBecomesAPixel) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::int32_t pixel;
    } cases[] = {{0.0, 0},       {2.9, 2},           {-0.5, -1},       {std::nan(""), 0},
                 {inf, 1 << 30}, {-inf, -(1 << 30)}, {1e300, 1 << 30}, {-1e300, -(1 << 30)}};
    for (const auto& c : cases) EXPECT_EQ(view::to_pixel(c.value), c.pixel) << c.value;
}

TEST(Geometry, ScreenPixelsStretchToThePicture) {
    // Screen coordinates are scaled by picture size over screen size: 330 * 1320 / 660 = 660 and
    // 175 * 700 / 350 = 350.
    const view::PicturePoint half = view::picture_point(330, 175, 660, 350, 1320, 700);
    EXPECT_EQ(half.x, 660);
    EXPECT_EQ(half.y, 350);
    // A zero screen dimension yields (0, 0) instead of a division by zero.
    const view::PicturePoint none = view::picture_point(5, 5, 0, 350, 1320, 700);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
}

TEST(Inspector, VariablesShowAndTakeValuesByKind) {
    // set_variable returns an empty string on success and a message otherwise. Whole-valued
    // variables take hex text, while number variables take any double, NaN included.
    host::HostVariables variables;
    EXPECT_EQ(view::set_variable(variables, ids::token::kCom1Active, "0x2250"), "");
    EXPECT_EQ(variables.whole(ids::token::kCom1Active), 0x2250u);
    EXPECT_EQ(view::set_variable(variables, ids::token::kAirspeed, "nan"), "");
    EXPECT_TRUE(std::isnan(variables.number(ids::token::kAirspeed)));
    EXPECT_EQ(view::set_variable(variables, ids::token::kAltitude, "1500.5"), "");

    // The refusal quotes the rejected text and gives the variable's readable name.
    const std::string not_whole = view::set_variable(variables, ids::token::kCom1Active, "1.5");
    EXPECT_NE(not_whole.find("'1.5'"), std::string::npos) << not_whole;
    EXPECT_NE(not_whole.find("COM 1 active frequency"), std::string::npos) << not_whole;
    // 0x100000000, which is 2^32, is refused for a whole variable, as is non-numeric text for a
    // number.
    EXPECT_NE(view::set_variable(variables, ids::token::kCom1Active, "0x100000000"), "");
    EXPECT_NE(view::set_variable(variables, ids::token::kAltitude, "high"), "");
    // A failed set leaves the earlier value in place.
    EXPECT_EQ(variables.number(ids::token::kAltitude), 1500.5);  // unchanged by the bad ones

    bool com1 = false;
    bool altitude = false;
    // Each row gives the token, its value formatted by kind (hex for whole values, decimal for
    // numbers) and whether it is whole.
    for (const view::VariableRow& row : view::variable_rows(variables)) {
        if (row.token == ids::token::kCom1Active) com1 = row.value == "0x2250" && row.whole;
        if (row.token == ids::token::kAltitude) altitude = row.value == "1500.5" && !row.whole;
    }
    EXPECT_TRUE(com1);
    EXPECT_TRUE(altitude);
}

}  // namespace
