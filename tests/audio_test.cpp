// RadioAudio through the host: marker lamps and the selector buttons, each with
// its own token and event.
#include <vector>

#include "ids.h"
#include "radio_stack_fixture.h"

namespace {

using host::Point;

// Element index handed to image(); the marker lamps are one element, and the image index it shows
// picks which lamp is lit.
enum Element { kMarkers = 2 };

constexpr std::uint32_t kMarker = ids::token::kMarkerBeacon;

class Audio : public test::RadioStack {
  protected:
    Audio() : RadioStack("RadioAudio") {}
};

TEST_F(Audio, MarkerValueLightsOneLamp) {
    struct Case {
        double marker;
        int image;  // 0 middle blue, 1 bottom amber, 2 top white
    };
    // A marker value of 0 shows no image (-1); values 1, 2 and 3 show images 0, 1 and 2, so the
    // image is the value minus one.
    for (const Case& c : {Case{0, -1}, Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
        set(kMarker, c.marker);
        EXPECT_EQ(image(kMarkers), c.image) << c.marker;
    }
}

// In list order: ADF before MKR, although ADF lies further right.
struct Button {
    const char* name;
    int element;
    std::uint32_t token;
    Point point;
    std::uint32_t event;
};

// Elements 3 to 9 follow list order, not screen order: ADF at x 428 is element 8 and MKR at x 383
// is element 9. Each point lies inside that button's rectangle.
constexpr Button kButtons[] = {
    {"COM 1", 3, ids::token::kCom1Audio, {162, 30}, ids::event::kCom1AudioToggle},
    {"COM 2", 4, ids::token::kCom2Audio, {205, 30}, ids::event::kCom2AudioToggle},
    {"NAV 1", 5, ids::token::kNav1Audio, {249, 30}, ids::event::kNav1AudioToggle},
    {"NAV 2", 6, ids::token::kNav2Audio, {293, 30}, ids::event::kNav2AudioToggle},
    {"DME", 7, ids::token::kDmeAudio, {338, 30}, ids::event::kDmeAudioToggle},
    {"ADF", 8, ids::token::kAdfAudio, {428, 30}, ids::event::kAdfAudioToggle},
    {"MKR", 9, ids::token::kMarkerAudio, {383, 30}, ids::event::kMarkerAudioToggle},
};

// Only one token is 1 on each pass, because it is reset before the next. Comparing addresses picks
// out the entry just lit: it alone must show image 0, and every other lamp stays -1.
TEST_F(Audio, EachButtonLampFollowsItsOwnToken) {
    for (const Button& button : kButtons) EXPECT_EQ(image(button.element), -1) << button.name;
    for (const Button& lit : kButtons) {
        set(lit.token, 1);
        for (const Button& button : kButtons)
            EXPECT_EQ(image(button.element), &button == &lit ? 0 : -1)
                << lit.name << " selected, lamp of " << button.name;
        set(lit.token, 0);
    }
}

// Held for a whole second, yet exactly one event is expected, so these areas do not repeat. Cursor
// 5 is expected over every button.
TEST_F(Audio, EachButtonSendsItsEventOncePerClick) {
    for (const Button& button : kButtons) {
        SCOPED_TRACE(button.name);
        log.clear_key_events();
        hold(button.point, 1.0);
        EXPECT_EQ(take_event_ids(), std::vector<std::uint32_t>{button.event});
        EXPECT_EQ(placed->mouse().cursor_at(button.point), 5);
    }
    // The DME area starts a pixel above the other buttons.
    EXPECT_TRUE(host.click(*placed, {338, 21}));
    EXPECT_FALSE(host.click(*placed, {162, 21}));
}

// No aircraft is set, so the host's default effects carry out each toggle. The first click sets
// the token to 1 and lights image 0; the second click turns it back to -1.
TEST_F(Audio, HostTogglesTheClickedSource) {
    for (const Button& button : kButtons) {
        SCOPED_TRACE(button.name);
        click(button.point);
        EXPECT_EQ(host.variables().number(button.token), 1);
        EXPECT_EQ(image(button.element), 0);
        click(button.point);
        EXPECT_EQ(image(button.element), -1);
    }
}

// The three lamp rows at x 25 answer help_at with their help ids, but a click there is refused and
// sends no key event.
TEST_F(Audio, MarkerLampsOnlyCarryHelp) {
    struct Case {
        Point point;
        std::uint32_t help;
    };
    for (const Case& c :
         {Case{{25, 25}, ids::help::kInnerMarkerLamp}, Case{{25, 45}, ids::help::kOuterMarkerLamp},
          Case{{25, 65}, ids::help::kMiddleMarkerLamp}}) {
        EXPECT_EQ(placed->mouse().help_at(c.point), c.help);
        EXPECT_FALSE(host.click(*placed, c.point));
    }
    EXPECT_TRUE(log.key_events().empty());
}

}  // namespace
