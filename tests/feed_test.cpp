// The live feed: FlightGear's datagrams read, converted into the tokens the
// gauges read and shown by the real modules; bad datagrams counted and
// skipped; the controls the gauges set sent back; the recorded flight
// replayed over the loopback address.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "controls.h"
#include "feed_record.h"
#include "host.h"
#include "ids.h"
#include "live_feed.h"
#include "radio_units.h"
#include "recording.h"
#include "test_paths.h"

namespace {

namespace token = ids::token;

// Sits beside the scenario folder and holds the recorded flight and the shipped protocol file.
const std::filesystem::path kFeedFolder = test::kScenarioFolder / ".." / "flightgear";

// A datagram with every field 0 but those given.
std::string datagram(std::vector<std::pair<feed::Field, double>> values) {
    // Every field starts at 0, so a test names only the fields it cares about.
    std::vector<double> all(feed::kFieldCount, 0.0);
    for (const auto& [field, value] : values) all[field] = value;
    std::ostringstream text;
    // Fields are separated by commas in field order, with no trailing comma, and the line ends in
    // a newline. The default stream format keeps six significant digits, so 95.5 prints as "95.5"
    // and 0 as "0".
    for (std::size_t at = 0; at < all.size(); ++at) text << (at ? "," : "") << all[at];
    return text.str() + "\n";
}

TEST(FeedDatagram, ReadsWholeRecordsAndSaysWhyOthersAreSkipped) {
    struct Case {
        std::string text;
        // The text expected inside the parser's problem message; an empty string means the
        // datagram must be read.
        const char* problem;  // empty: read
    };
    const std::string good = datagram({{feed::kAirspeedKt, 95.5}});
    std::string crlf = good;
    // The carriage return goes just before the final newline, making a CRLF line that must read
    // like the plain one.
    crlf.insert(crlf.size() - 1, "\r");
    // Cutting three characters drops the last field ",0\n", so the datagram comes up short.
    // Appending ",1\n" adds one field too many. For the two field-2 cases, `find(',', 5)` finds
    // the comma after the second field, so only that field becomes "inf" or "x".
    const std::vector<Case> cases = {
        {good, ""},
        {crlf, ""},
        {good.substr(0, good.size() - 3), "short"},
        {good.substr(0, good.size() - 1) + ",1\n", "more than"},
        {"", "field 1 (airspeed-kt) is not a finite number"},
        {"nan" + good.substr(1), "field 1 (airspeed-kt) is not a finite number"},
        {"95.5," + std::string("inf") + good.substr(good.find(',', 5)), "field 2 (altitude-ft)"},
        {"95.5,x" + good.substr(good.find(',', 5)), "field 2 (altitude-ft)"},
        {"95.5,,0", "field 2"},
        {std::string(3, '\0'), "field 1"},
    };
    for (const Case& c : cases) {
        std::string problem;
        const std::optional<feed::Record> record = feed::parse_datagram(c.text, problem);
        SCOPED_TRACE(c.text.substr(0, 40));
        // A case with an empty problem must parse and carry its airspeed of 95.5. Any other case
        // must fail, and its message must contain the expected text.
        if (std::string(c.problem).empty()) {
            ASSERT_TRUE(record.has_value()) << problem;
            EXPECT_EQ((*record)[feed::kAirspeedKt], 95.5);
        } else {
            EXPECT_FALSE(record.has_value());
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
}

// Drops the leading 1 and the last digit: 118.025 becomes 0x1802 and 136.975 becomes 0x3697. Below
// 108, at 200 or NaN gives nothing. Because of the dropped digit, the round trip is only checked
// to 0.01 MHz.
TEST(FeedDatagram, FrequenciesAndCodesBecomeTheRadiosDigits) {
    struct Case {
        double megahertz;
        std::optional<std::uint32_t> bcd;
    };
    for (const Case& c : std::vector<Case>{{122.5, 0x2250},
                                           {118.025, 0x1802},
                                           {108.0, 0x0800},
                                           {136.975, 0x3697},
                                           {110.45, 0x1045},
                                           {99.9, std::nullopt},
                                           {200.0, std::nullopt},
                                           {NAN, std::nullopt}}) {
        EXPECT_EQ(host::frequency_bcd(c.megahertz), c.bcd) << c.megahertz;
        if (c.bcd) {
            EXPECT_NEAR(host::megahertz_of(*c.bcd), c.megahertz, 0.01);
        }
    }
    EXPECT_EQ(host::transponder_bcd(1200), 0x1200u);
    EXPECT_EQ(host::transponder_bcd(7777), 0x7777u);
    // Transponder digits run from 0 to 7, so a code with an 8, or a negative code, gives nothing.
    EXPECT_EQ(host::transponder_bcd(1280), std::nullopt);  // no digit 8 on a transponder
    EXPECT_EQ(host::transponder_bcd(-1), std::nullopt);
    EXPECT_EQ(host::code_of(0x7700), 7700);
    // 345.5 kHz splits into 0x345 for hundreds, tens and units and 0x005 for the tenths. At 1020,
    // the thousands digit lands in the 0x100 place of the second word; 2000 is out of range.
    const auto adf = host::adf_bcd(345.5);
    ASSERT_TRUE(adf);
    EXPECT_EQ(adf->hundreds_tens_units, 0x345u);
    EXPECT_EQ(adf->thousands_tenths, 0x005u);
    const auto high = host::adf_bcd(1020.0);
    ASSERT_TRUE(high);
    EXPECT_EQ(high->hundreds_tens_units, 0x020u);
    EXPECT_EQ(high->thousands_tenths, 0x100u);
    EXPECT_EQ(host::kilohertz_of({0x345, 0x005}), 345.5);
    EXPECT_EQ(host::adf_bcd(2000.0), std::nullopt);
}

// The gauges of the real modules on a host fed over the loopback address.
class LiveFeedOnGauges : public testing::Test {
  protected:
    // Port 0 lets the system pick a free port for each socket; `live.port()` then gives the feed's
    // actual port. The host takes its aircraft values from the feed.
    LiveFeedOnGauges() : live("127.0.0.1", 0), sender("127.0.0.1", 0) {
        for (const char* module : {"Ostrel0", "Ostrel2", "Radios"})
            host.load_module_named(module, test::kModuleFolder);
        host.set_aircraft(std::make_unique<feed::FeedAircraft>(live));
    }
    void send(const std::string& text) { sender.send_to("127.0.0.1", live.port(), text); }
    // Reads what has arrived, waiting briefly for datagrams in flight.
    void receive(std::size_t expected, double now) {
        // Waits up to 50 times for 20 ms each, stopping once enough datagrams are read. `poll`
        // writes into the host's variables, stamped with `now`.
        std::size_t read = 0;
        for (int tries = 0; tries < 50 && read < expected; ++tries) {
            live.wait(20);
            read += live.poll(host.variables(), now);
        }
        // An exact count, so a datagram too many fails the test just as one too few does.
        ASSERT_EQ(read, expected);
    }

    host::Host host;
    feed::LiveFeed live;
    feed::UdpSocket sender;
};

TEST_F(LiveFeedOnGauges, TheNewestGoodDatagramReachesTheGaugesAndBadOnesAreCounted) {
    host::Placement& asi = host.place("Ostrel0", "Asi");
    host::Placement& vsi = host.place("Ostrel0", "Vsi");
    host::Placement& engines = host.place("Ostrel2", "EngineL");
    send(datagram({{feed::kAirspeedKt, 80}, {feed::kVerticalSpeedFpm, 500}}));
    send(datagram({{feed::kAirspeedKt, 95.5},
                   {feed::kVerticalSpeedFpm, -700},
                   {feed::kOilTemperatureDegf, 180},
                   {feed::kOilPressurePsi, 60},
                   {feed::kVolts, 28}}));
    // Too few fields, and "garbage" is not a number at field 1. Both are counted as malformed; the
    // message kept is the last one.
    send("95,1,2\n");
    send("garbage");
    receive(4, 10.0);
    host.update_all();
    EXPECT_DOUBLE_EQ(asi.element(2).values[0], 95.5);
    EXPECT_NEAR(vsi.element(2).values[0], -700.0, 1e-9);
    // The token holds Rankine degrees: 180 °F plus 459.67. Oil pressure is held in pounds per
    // square foot, which is psi times 144.
    EXPECT_NEAR(host.variables().number(token::kOilTemperature), 180 + 459.67, 1e-9);
    EXPECT_NEAR(host.variables().number(token::kOilPressure) / 144.0, 60.0, 1e-9);
    EXPECT_EQ(host.variables().number(token::kOilPressureWarning), 0.0);
    (void)engines;

    const feed::FeedStatus status = live.status(10.5);
    EXPECT_EQ(status.datagrams, 4u);
    EXPECT_EQ(status.applied, 1u);  // the two good ones arrived in one poll: the newest counts
    EXPECT_EQ(status.malformed, 2u);
    EXPECT_NE(status.last_problem.find("field 1"), std::string::npos) << status.last_problem;
    ASSERT_TRUE(status.age);
    // The age is the status time 10.5 minus the poll time 10.0.
    EXPECT_DOUBLE_EQ(*status.age, 0.5);
    EXPECT_FALSE(status.stale);
    EXPECT_TRUE(live.status(12.5).stale);  // nothing for more than two seconds
}

TEST_F(LiveFeedOnGauges, AnOversizedDatagramIsCountedAndLeavesTheVariables) {
    send(datagram({{feed::kAirspeedKt, 70}}));
    receive(1, 1.0);
    // 100 bytes over the largest datagram the socket accepts. It is still read and counted, but it
    // changes no variable.
    send(std::string(feed::UdpSocket::kLargestDatagram + 100, '1'));
    receive(1, 2.0);
    EXPECT_EQ(host.variables().number(token::kAirspeed), 70.0);
    EXPECT_EQ(live.status(2.0).malformed, 1u);
    EXPECT_NE(live.status(2.0).last_problem.find("larger than"), std::string::npos);
}

TEST_F(LiveFeedOnGauges, TheControlsTheGaugesSetGoBackToTheSimulator) {
    feed::UdpSocket simulator("127.0.0.1", 0);
    live.reply_to({"127.0.0.1", simulator.port()});
    host::Placement& com1 = host.place("Radios", "RadioComNav1");
    send(datagram({{feed::kCom1Mhz, 122.5}, {feed::kThrottle, 0.5}}));
    receive(1, 0.0);
    // The radio is powered first, so the display reads the 122.50 fed in.
    host.click(com1, {60, 150});  // power
    host.update_all();
    EXPECT_EQ(com1.element(3).text, "122.50");
    host.click(com1, {270, 30});   // standby 25 kHz up: 122.525, shown 122.52
    host.click(com1, {120, 100});  // transfer: the standby frequency becomes active
    // The active COM 1 word now holds 0x2252, the encoded 122.525 MHz that was standby.
    EXPECT_EQ(host.variables().whole(token::kCom1Active), 0x2252u);
    ASSERT_TRUE(simulator.wait(2000));
    bool truncated = false;
    std::optional<std::string> reply;
    // One reply per key event: the transfer's.
    while (simulator.wait(50)) reply = simulator.receive(truncated);
    ASSERT_TRUE(reply);
    EXPECT_EQ(live.replies(), 1u);  // the knob turns the gauge's own standby: no event
    // A reply starts with COM 1 at three decimals, so the active 122.525 goes out as "122.520".
    EXPECT_EQ(reply->rfind("122.520,", 0), 0u) << *reply;
    // Throttle half open, sent as FlightGear's 0 to 1.
    EXPECT_NE(reply->find(",0.500,"), std::string::npos) << *reply;
}

// The controls as the simulator reports them, echoed over the loopback
// address between the pilot's moves, and a simulator socket that takes the
// replies.
class ControlsOverALiveFeed : public LiveFeedOnGauges {
  protected:
    // The fields that report the 29 properties of the controls back.
    static constexpr std::size_t kEchoedControls = 29;
    // Ostrel4 is loaded as well for its throttle lever gauge. Replies go to a socket playing the
    // simulator.
    ControlsOverALiveFeed() : simulator("127.0.0.1", 0) {
        host.load_module_named("Ostrel4", test::kModuleFolder);
        live.reply_to({"127.0.0.1", simulator.port()});
    }
    // The simulator sends the controls as `echo` holds them; the feed reads them.
    void simulator_sends(double now) {
        // The echo map's pairs are turned into one full datagram, which is read at `now`.
        send(datagram({echo.begin(), echo.end()}));
        receive(1, now);
    }
    // The newest reply, field by field; empty when none came.
    std::map<feed::Field, double> newest_reply() {
        std::map<feed::Field, double> values;
        // If nothing arrives within two seconds, the result is empty and `written_only` keeps
        // whatever the previous reply left in it.
        if (!simulator.wait(2000)) return values;
        bool truncated = false;
        std::optional<std::string> reply;
        while (simulator.wait(50)) reply = simulator.receive(truncated);
        if (!reply) return values;
        std::istringstream words(*reply);
        std::string word;
        written_only.clear();
        // The reply's words follow the order of `reply_ports()`. A port that reports back to no
        // field (`echo` equal to `kFieldCount`) is set aside as written-only instead of keyed by
        // field.
        for (const controls::ReplyPort& each : controls::reply_ports()) {
            // Stops at the first missing word, so a short reply yields fewer fields and fails the
            // size check.
            if (!std::getline(words, word, ',')) break;
            if (each.port->echo != feed::kFieldCount)
                values[each.port->echo] = std::stod(word);
            else
                written_only.push_back({each.port, std::stod(word)});
        }
        return values;
    }
    // The newest reply's properties that no field reports back (the nodes some
    // aircraft take their controls from), each with the echoed property of
    // the same control and part.
    struct WrittenOnly {
        const controls::Port* port;
        double value;
    };
    std::vector<WrittenOnly> written_only;
    // The field reporting the same control and part as a written-only port.
    static feed::Field twin(const controls::Port* port) {
        for (const controls::ReplyPort& each : controls::reply_ports())
            for (const controls::Port& other : controls::info(each.control).ports)
                if (&other == port)
                    for (const controls::Port& echoed : controls::info(each.control).ports)
                        if (echoed.aspect == port->aspect && echoed.echo != feed::kFieldCount)
                            return echoed.echo;
        return feed::kFieldCount;
    }

    feed::UdpSocket simulator;
    // One field for each of the 29 echoed controls, and these are the starting values the
    // simulator reports.
    std::map<feed::Field, double> echo = {
        {feed::kCom1Mhz, 122.5},
        {feed::kCom2Mhz, 121.0},
        {feed::kNav1Mhz, 110.5},
        {feed::kNav2Mhz, 113.0},
        {feed::kAdfKhz, 345.0},
        {feed::kTransponderCode, 1200},
        {feed::kNav1CourseDeg, 90},
        {feed::kNav2CourseDeg, 180},
        {feed::kHeadingBugDeg, 270},
        {feed::kAltimeterSettingInhg, 29.92},
        {feed::kThrottle, 0.216},
        {feed::kMixture, 0.5},
        {feed::kPropeller, 0.5},
        {feed::kFlapsLever, 0},
        {feed::kMagnetos, 3},
        {feed::kStarter, 0},
        {feed::kMasterBattery, 0},
        {feed::kMasterAlternator, 0},
        {feed::kMasterAvionics, 0},
        {feed::kFuelPump, 0},
        {feed::kCarburettorHeat, 0},
        {feed::kPitotHeat, 0},
        {feed::kNavLights, 0},
        {feed::kBeacon, 0},
        {feed::kStrobe, 0},
        {feed::kLandingLights, 0},
        {feed::kPanelLightsNorm, 0},
        {feed::kLeftTankSelected, 1},
        {feed::kRightTankSelected, 1},
    };
};

TEST_F(ControlsOverALiveFeed, EveryControlThePilotMovesWinsOverTheEchoUntilTheSimulatorHasIt) {
    namespace event = ids::event;
    double now = 0;
    simulator_sends(now);
    host::Placement& com1 = host.place("Radios", "RadioComNav1");
    host::Placement& transponder = host.place("Radios", "RadioTrans");
    host::Placement& throttle = host.place("Ostrel4", "Acelerador");
    // Builds a move that sends key event `id` with `value`, 0 unless given.
    const auto key = [&](std::uint32_t id, std::uint32_t value = 0) {
        return [this, id, value] { host.send_key_event({id, value}); };
    };
    // One lever step is 256 out of 16383. Dragged up three times from 0.216, the throttle becomes
    // 0.216 + 3 × 0.015626 ≈ 0.2629.
    const double lever_step = 256 / 16383.0;
    struct Case {
        const char* what;
        std::vector<std::function<void()>> moves;  // the simulator's echo after each
        std::map<feed::Field, double> expected;    // the controls that change
    };
    const std::vector<Case> cases = {
        {"COM 1: knob 25 kHz up, transfer",
         {[&] {
              host.click(com1, {265, 30});
          },
          [&] {
              host.click(com1, {120, 100});
          }},
         {{feed::kCom1Mhz, 122.52}}},
        {"COM 2", {key(event::kCom2SetActive, 0x3297)}, {{feed::kCom2Mhz, 132.97}}},
        {"NAV 1", {key(event::kNav1SetActive, 0x0800)}, {{feed::kNav1Mhz, 108.0}}},
        {"NAV 2", {key(event::kNav2SetActive, 0x1795)}, {{feed::kNav2Mhz, 117.95}}},
        {"ADF hundreds", {key(event::kAdfHundreds)}, {{feed::kAdfKhz, 445.0}}},
        {"transponder digit 4 knob",
         {[&] {
             host.click(transponder, {300, 35});
         }},
         {{feed::kTransponderCode, 1201}}},
        {"VOR 1 course", {key(event::kVor1CourseUp)}, {{feed::kNav1CourseDeg, 91}}},
        {"VOR 2 course", {key(event::kVor2CourseDown)}, {{feed::kNav2CourseDeg, 179}}},
        {"heading marker", {key(event::kHeadingMarkerUp)}, {{feed::kHeadingBugDeg, 271}}},
        {"altimeter setting", {key(event::kBarometricUp)}, {{feed::kAltimeterSettingInhg, 29.93}}},
        {"throttle lever dragged up three times",
         {[&] {
              host.press(throttle, {50, 100});
          },
          [&] {
              host.move({50, 90});
          },
          [&] {
              host.move({50, 80});
          },
          [&] {
              host.move({50, 70});
          },
          [&] { host.release(); }},
         {{feed::kThrottle, 0.216 + 3 * lever_step}}},
        {"mixture", {key(event::kMixtureLeaner)}, {{feed::kMixture, 0.5 - lever_step}}},
        {"propeller twice",
         {key(event::kPropellerIncrease), key(event::kPropellerIncrease)},
         {{feed::kPropeller, 0.5 + 2 * lever_step}}},
        {"flaps", {key(event::kFlapsExtend)}, {{feed::kFlapsLever, 5461 / 16383.0}}},
        {"ignition key back", {key(event::kIgnitionKeyBack)}, {{feed::kMagnetos, 2}}},
        {"ignition key to start",
         {key(event::kIgnitionKeyForward), key(event::kIgnitionKeyForward)},
         {{feed::kMagnetos, 3}, {feed::kStarter, 1}}},
        {"battery master", {key(event::kBatteryMasterToggle)}, {{feed::kMasterBattery, 1}}},
        {"alternator", {key(event::kAlternatorToggle)}, {{feed::kMasterAlternator, 1}}},
        {"avionics master", {key(event::kAvionicsMasterToggle)}, {{feed::kMasterAvionics, 1}}},
        {"fuel pump", {key(event::kFuelPumpToggle)}, {{feed::kFuelPump, 1}}},
        {"carburettor heat", {key(event::kCarburettorHeatToggle)}, {{feed::kCarburettorHeat, 1}}},
        {"pitot heat", {key(event::kPitotHeatToggle)}, {{feed::kPitotHeat, 1}}},
        {"navigation lights", {key(event::kNavigationLightsToggle)}, {{feed::kNavLights, 1}}},
        {"beacon", {key(event::kAntiCollisionLightToggle)}, {{feed::kBeacon, 1}}},
        {"strobes", {key(event::kStrobeLightsToggle)}, {{feed::kStrobe, 1}}},
        {"landing lights", {key(event::kLandingLightToggle)}, {{feed::kLandingLights, 1}}},
        {"panel lights", {key(event::kPanelLightsToggle)}, {{feed::kPanelLightsNorm, 1}}},
        {"fuel selector right", {key(event::kFuelSelectorRight)}, {{feed::kLeftTankSelected, 0}}},
        {"fuel selector left",
         {key(event::kFuelSelectorLeft)},
         {{feed::kLeftTankSelected, 1}, {feed::kRightTankSelected, 0}}},
    };
    std::set<feed::Field> operated;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& move : c.moves) {
            move();
            // After every move, the simulator still reports the old values, and the reply must
            // carry the pilot's value regardless.
            simulator_sends(now += 0.05);  // the old values, not yet taken
        }
        // The expected reply is the whole echo with only this case's controls changed.
        std::map<feed::Field, double> expected = echo;
        for (const auto& [field, value] : c.expected) {
            expected[field] = value;
            operated.insert(field);
        }
        // The reply carries the pilot's controls and the simulator's others.
        const std::map<feed::Field, double> reply = newest_reply();
        // Every reply carries all 29 reported fields.
        ASSERT_EQ(reply.size(), kEchoedControls);
        for (const auto& [field, value] : expected)
            EXPECT_NEAR(reply.at(field), value, 0.0006) << feed::kFields[field].chunk;
        // An aircraft's own control nodes carry the same values.
        ASSERT_FALSE(written_only.empty());
        for (const WrittenOnly& each : written_only)
            EXPECT_NEAR(each.value, reply.at(twin(each.port)), 0.0006) << each.port->property;
        // The one control this case moved is held against the echo.
        EXPECT_EQ(live.held(), 1u);
        // The simulator takes them: the feed lets go, the echo rules again.
        for (const auto& [field, value] : c.expected) echo[field] = value;
        simulator_sends(now += 0.05);
        EXPECT_EQ(live.held(), 0u);
    }
    // Across all the cases, every one of the 29 fields was moved at least once.
    EXPECT_EQ(operated.size(), kEchoedControls);
    // A control the simulator then moves itself shows as the simulator has it.
    echo[feed::kThrottle] = 0.9;
    simulator_sends(now += 0.05);
    // With nothing held, the simulator's 0.9 sets the lever token to 0.9 × 16383.
    EXPECT_NEAR(host.variables().number(token::kThrottleLever), 0.9 * 16383, 1e-6);
}

TEST_F(ControlsOverALiveFeed, AControlTheSimulatorNeverTakesIsLetGoAfterAWhile) {
    simulator_sends(0);
    // The lever token for the echoed 0.216. One throttle increase adds 256, which is about 0.232
    // of full travel.
    const double echoed = 0.216 * 16383;
    host.send_key_event({ids::event::kThrottleIncrease, 0});
    simulator_sends(1);  // the wait starts
    // At exactly the hold time after the wait began at 1, the move is still held.
    simulator_sends(1 + feed::LiveFeed::kHoldSeconds);
    EXPECT_EQ(live.held(), 1u);
    EXPECT_NEAR(host.variables().number(token::kThrottleLever), echoed + 256, 1e-6);
    // While the move is still held, nothing is reported as not taken.
    EXPECT_TRUE(live.status(1).not_taken.empty());
    // Half a second later the hold lapses and the echoed 0.216 rules the lever again.
    simulator_sends(1.5 + feed::LiveFeed::kHoldSeconds);
    EXPECT_EQ(live.held(), 0u);
    EXPECT_NEAR(host.variables().number(token::kThrottleLever), echoed, 1e-6);
    // The pilot is told which property FlightGear kept, until it takes a move.
    const feed::FeedStatus status = live.status(2 + feed::LiveFeed::kHoldSeconds);
    ASSERT_EQ(status.not_taken.size(), 1u);
    EXPECT_EQ(status.not_taken[0],
              "FlightGear keeps /controls/engines/engine/throttle at 0.216 over the panel's 0.232");
    EXPECT_EQ(status.not_taken_count, 1u);
    host.send_key_event({ids::event::kThrottleIncrease, 0});
    // The pilot moves again, and this time the echo carries the new value, so the report clears.
    echo[feed::kThrottle] = (echoed + 256) / 16383.0;
    simulator_sends(3 + feed::LiveFeed::kHoldSeconds);
    EXPECT_TRUE(live.status(3 + feed::LiveFeed::kHoldSeconds).not_taken.empty());
}

// The key at START over an echo that keeps the starter off: the starter is
// named, not the magnetos the simulator does have at BOTH.
TEST_F(ControlsOverALiveFeed, TheNotTakenPropertyIsTheOneThatDiffers) {
    // The echo keeps magnetos at 3 and starter at 0, while the key moves forward to START.
    simulator_sends(0);
    host.send_key_event({ids::event::kIgnitionKeyForward, 0});
    simulator_sends(1);
    simulator_sends(2 + feed::LiveFeed::kHoldSeconds);
    const feed::FeedStatus status = live.status(2 + feed::LiveFeed::kHoldSeconds);
    ASSERT_EQ(status.not_taken.size(), 1u);
    EXPECT_EQ(status.not_taken[0],
              "FlightGear keeps /controls/engines/engine/starter at BOTH over the panel's START");
}

TEST_F(LiveFeedOnGauges, WithoutAReplyAddressTheSimulatorsValueStands) {
    send(datagram({{feed::kThrottle, 0.5}}));
    // Without `reply_to`, nothing is held: the next datagram's 0.5 replaces the pilot's +256 at
    // once.
    receive(1, 0);
    host.send_key_event({ids::event::kThrottleIncrease, 0});
    EXPECT_NEAR(host.variables().number(token::kThrottleLever), 0.5 * 16383 + 256, 1e-6);
    send(datagram({{feed::kThrottle, 0.5}}));
    receive(1, 0.1);
    EXPECT_EQ(live.held(), 0u);
    EXPECT_NEAR(host.variables().number(token::kThrottleLever), 0.5 * 16383, 1e-6);
}

TEST_F(LiveFeedOnGauges, TheRecordedFlightMovesThePanel) {
    const std::vector<feed::RecordedDatagram> flight =
        feed::read_recording(kFeedFolder / "sample_flight.txt");
    ASSERT_GT(flight.size(), 100u);
    host::Placement& asi = host.place("Ostrel0", "Asi");
    host::Placement& altimeter = host.place("Ostrel0", "Altimetro");
    std::vector<double> airspeeds;
    std::vector<double> altitudes;
    // A minute at a time, the panel updated after each.
    std::size_t at = 0;
    // The recording is replayed one minute at a time, for minutes 60 to 240, each part holding the
    // datagrams stamped up to that minute. The panel is updated after each part.
    for (double minute = 60; minute <= 240; minute += 60) {
        std::vector<feed::RecordedDatagram> part;
        while (at < flight.size() && flight[at].at <= minute) part.push_back(flight[at++]);
        // The last argument is a callback that does nothing.
        feed::replay(part, sender, "127.0.0.1", live.port(), 1.0, [](double) {});
        // Every datagram of the part must be read, none lost in flight.
        receive(part.size(), minute);
        host.update_all();
        airspeeds.push_back(asi.element(2).values[0]);
        altitudes.push_back(host.variables().number(token::kAltitude));
    }
    (void)altimeter;
    EXPECT_EQ(live.status(240).malformed, 0u);
    // Take-off roll, climb, turn, cruise: the airspeed rises to cruise, the
    // altimeter climbs.
    EXPECT_LT(airspeeds.front(), 65.0);
    EXPECT_GT(airspeeds.back(), 100.0);
    // Altitude rises over the first three minutes. The first airspeed is below 65 and the last
    // above 100.
    EXPECT_GT(altitudes[2], altitudes[1]);
    EXPECT_GT(altitudes[1], altitudes[0]);
    EXPECT_EQ(host.variables().whole(token::kCom1Active), 0x2250u);
    EXPECT_GT(host.variables().number(token::kDme1Distance), 0.0);
}

TEST(FeedRecording, BadLinesAreNamedWithTheirLine) {
    struct Case {
        const char* text;
        const char* problem;
    };
    for (const Case& c :
         std::vector<Case>{{"# flight\n0 1,2\nx 1,2\n", "flight.txt:3: expected SECONDS DATAGRAM"},
                           {"1 1,2\n0.5 1,2\n", "flight.txt:2: the seconds go back"},
                           {"2\n", "flight.txt:1: no datagram"},
                           {"-1 1,2\n", "flight.txt:1: expected SECONDS"},
                           {"nan 1,2\n", "flight.txt:1: expected SECONDS"}}) {
        // Each bad text must throw `runtime_error` naming the file and line. Returning without an
        // error counts as a failure.
        try {
            feed::parse_recording(c.text, "flight.txt");
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
    // Blank and `#` lines are skipped. A CRLF line comes back as its datagram text ending in a
    // single newline.
    EXPECT_EQ(feed::parse_recording("\n# nothing\n0.5 1,2\r\n", "f").front().text, "1,2\n");
}

TEST(FeedProtocol, TheShippedProtocolFileIsTheOneTheHostReads) {
    // Opened in binary so line endings are compared byte for byte with the generated protocol.
    std::ifstream in(kFeedFolder / "ostrel.xml", std::ios::binary);
    ASSERT_TRUE(in) << "flightgear/ostrel.xml";
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), feed::protocol_xml())
        << "flightgear/ostrel.xml is out of date: gaugehost feed --protocol > "
           "flightgear/ostrel.xml";
}

}  // namespace
