// The host hands key events and the passing of time to the aircraft it is
// given; the plain effect table is only the default.
#include "aircraft.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "host.h"
#include "ids.h"
#include "test_paths.h"

namespace {

struct Seen {
    std::vector<host::KeyEvent> events;
    std::vector<double> seconds;
};

// Records what reaches it and changes no variable.
class RecordingAircraft final : public host::Aircraft {
  public:
    explicit RecordingAircraft(Seen& seen) : seen_(seen) {}
    bool carry_out(const host::KeyEvent& event, host::HostVariables&) override {
        seen_.events.push_back(event);
        return true;
    }
    void advance(double seconds, host::HostVariables&) override {
        seen_.seconds.push_back(seconds);
    }

  private:
    Seen& seen_;
};

class GivenAircraft : public testing::Test {
  protected:
    GivenAircraft() {
        host.load_module_named("Radios", test::kModuleFolder);
        host.set_aircraft(std::make_unique<RecordingAircraft>(seen));
    }

    host::Host host;
    host::HostLog log{host};
    Seen seen;
};

TEST_F(GivenAircraft, EventsOfRectanglesAndMouseFunctionsReachIt) {
    host::Placement& audio = host.place("Radios", "RadioAudio");
    ASSERT_TRUE(host.click(audio, {162, 30}));  // COM 1 audio: the rectangle's own event
    host::Placement& com1 = host.place("Radios", "RadioComNav1");
    host.variables().set_whole(ids::token::kCom1Active, 0x2250);
    host.click(com1, {60, 150});   // power on
    host.click(com1, {270, 30});   // standby up 25 kHz: no event
    host.click(com1, {120, 100});  // transfer: the mouse function's event
    const std::vector<host::KeyEvent> expected = {{ids::event::kCom1AudioToggle, 0},
                                                  {ids::event::kCom1SetActive, 0x2252}};
    EXPECT_EQ(seen.events, expected);
    EXPECT_EQ(log.key_events(), expected);  // still logged
    // The effect table is not consulted: nothing changed the active frequency.
    EXPECT_EQ(host.variables().whole(ids::token::kCom1Active), 0x2250u);
    EXPECT_EQ(host.variables().number(ids::token::kCom1Audio), 0.0);
}

TEST_F(GivenAircraft, TimeReachesItInTheStepsTheHostTakes) {
    host::Placement& com1 = host.place("Radios", "RadioComNav1");
    host.advance_time_ms(250);
    ASSERT_TRUE(host.press(com1, {270, 30}));  // a repeating area, held for a second
    host.advance_time_ms(1000);
    host.release();
    ASSERT_FALSE(seen.seconds.empty());
    EXPECT_DOUBLE_EQ(seen.seconds.front(), 0.25);
    EXPECT_DOUBLE_EQ(std::accumulate(seen.seconds.begin(), seen.seconds.end(), 0.0), 1.25);
    // Repeats after 400 ms and then every 100 ms: the aircraft sees those steps.
    EXPECT_GE(seen.seconds.size(), 8u);
}

TEST(Aircraft, TheEffectTableIsTheDefaultAndAHostNeedsOne) {
    host::Host host;
    host::HostLog log{host};
    host.send_key_event({ids::event::kApToggle, 0});
    EXPECT_EQ(host.variables().number(ids::token::kAutopilot), 1.0);
    EXPECT_THROW(host.set_aircraft(nullptr), std::invalid_argument);
    host.send_key_event({ids::event::kApToggle, 0});
    EXPECT_EQ(host.variables().number(ids::token::kAutopilot), 0.0);
}

}  // namespace
