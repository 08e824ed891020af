// The window buttons and the renderer together: panels/systems/windows.cfg
// with the six buttons on its main window; a click opens or closes a window,
// and the panel picture holds exactly the open ones.
#include <gtest/gtest.h>

#include <filesystem>

#include "panel_render.h"

namespace {

constexpr int kGap = 8;            // between windows, one below the other
constexpr int kMainHeight = 60;    // the main panel, open from the start
constexpr int kOtherHeight = 100;  // every other window
constexpr int kStartHeight = kMainHeight + kGap + kOtherHeight;  // main and GPS (75)

class WindowButtonsPanel : public testing::Test {
  protected:
    int panel_height() {
        render::RenderRequest request;
        request.subject = (std::filesystem::path(PANEL_DIR) / "systems" / "windows.cfg").string();
        request.modules = GAUGE_MODULE_DIR;
        const render::RenderResult result = render::render_picture(request, host, renderer);
        EXPECT_TRUE(result.problems.empty()) << result.problems.front();
        return result.picture.height();
    }

    void click(const char* gauge) {
        ASSERT_TRUE(host.click(*host.placement(std::string("Ostrel2!") + gauge), {10, 10}));
    }

    host::Host host;
    render::GaugeRenderer renderer;
};

TEST_F(WindowButtonsPanel, OnlyOpenWindowsAreDrawn) {
    EXPECT_EQ(panel_height(), kStartHeight);
    click("Toggle10");  // a hidden window opens
    EXPECT_EQ(panel_height(), kStartHeight + kGap + kOtherHeight);
    click("Toggle75");  // a visible one closes
    EXPECT_EQ(panel_height(), kStartHeight);
    click("Toggle75");
    click("Toggle10");
    click("Toggle20");  // the main panel itself: only GPS is left
    EXPECT_EQ(panel_height(), kOtherHeight);
    EXPECT_EQ(host.last_mouse_result(), 1);
}

TEST_F(WindowButtonsPanel, NothingOpenDrawsAnEmptyPicture) {
    panel_height();
    click("Toggle20");
    click("Toggle75");
    EXPECT_EQ(panel_height(), 1);
}

}  // namespace
