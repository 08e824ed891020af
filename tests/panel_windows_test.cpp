// The host's panel windows: which windows of the configuration in use are
// open, and the toggle service the window buttons call.
#include "panel_windows.h"

#include <gtest/gtest.h>

#include "host.h"
#include "panel_config.h"

namespace {

constexpr const char* kConfig = R"(
[Window Titles]
Window00=Main panel
Window01=Engine
Window02=Radios

[Window00]
size_mm=100,100
ident=10

[Window01]
size_mm=100,100
visible=0
ident=75

[Window02]
size_mm=100,100
)";

// The file name is the only thing this helper varies: the third test passes a different name to
// get a configuration that counts as another one.
panel::PanelConfig config(const char* file = "panel.cfg") {
    return panel::parse_panel_config(kConfig, file);
}

// is_open takes the window's number, the NN of its [WindowNN] section, while with_ident takes its
// ident= value, so ident 75 and number 1 are the same window.
TEST(PanelWindows, StartAsTheirVisibleLineSays) {
    host::PanelWindows windows;
    windows.use(config());
    ASSERT_EQ(windows.windows().size(), 3u);
    EXPECT_TRUE(windows.with_ident(10)->open);
    EXPECT_FALSE(windows.with_ident(75)->open);
    EXPECT_EQ(windows.with_ident(75)->title, "Engine");
    EXPECT_EQ(windows.with_ident(20), nullptr);
    EXPECT_TRUE(windows.is_open(0));
    EXPECT_FALSE(windows.is_open(1));
    EXPECT_TRUE(windows.is_open(2));   // no ident: only its visible line decides
    EXPECT_TRUE(windows.is_open(42));  // not in the configuration
}

TEST(PanelWindows, ToggleOpensAndClosesOnlyAKnownIdent) {
    host::PanelWindows windows;
    // Before any use() there is nothing to toggle, so the answer is false.
    EXPECT_FALSE(windows.toggle(10));  // no configuration in use
    windows.use(config());
    // A toggle of a known ident answers true and flips the window, so two toggles of 75 open
    // window 1 and then close it again.
    EXPECT_TRUE(windows.toggle(75));
    EXPECT_TRUE(windows.is_open(1));
    EXPECT_TRUE(windows.toggle(75));
    EXPECT_FALSE(windows.is_open(1));
    EXPECT_FALSE(windows.toggle(20));
    EXPECT_FALSE(windows.toggle(0));  // the window without ident= has none
    EXPECT_TRUE(windows.is_open(0));
    EXPECT_TRUE(windows.is_open(2));
}

// A second use() with a configuration read from the same file keeps the toggled state, so ident 10
// stays closed; one read from "other/panel.cfg" starts again from the visible lines, so it opens.
TEST(PanelWindows, TheSameConfigurationKeepsItsStateAnotherStartsAfresh) {
    host::PanelWindows windows;
    windows.use(config());
    windows.toggle(10);
    windows.use(config());
    EXPECT_FALSE(windows.with_ident(10)->open);
    windows.use(config("other/panel.cfg"));
    EXPECT_TRUE(windows.with_ident(10)->open);
}

TEST(PanelWindows, HostServiceAnswersWhetherTheWindowExists) {
    host::Host host;
    host::HostLog log{host};
    // The host answers 1 or 0, not a bool. Its log holds every ident asked for, in order,
    // including the 10 asked for before any configuration was in use and the unknown 11.
    EXPECT_EQ(host.toggle_panel_window(10), 0);
    host.panel_windows().use(config());
    EXPECT_EQ(host.toggle_panel_window(10), 1);
    EXPECT_FALSE(host.panel_windows().with_ident(10)->open);
    EXPECT_EQ(host.toggle_panel_window(11), 0);
    EXPECT_EQ(log.panel_window_toggles(), (std::vector<std::uint32_t>{10, 10, 11}));
}

}  // namespace
