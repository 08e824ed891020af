// The aircraft model flown through the host: key events as the gauges send
// them, the flight controls, host time, and the readings the placed gauges of
// the real modules show.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host.h"
#include "ids.h"
#include "model_aircraft.h"
#include "scenario.h"
#include "test_paths.h"
#include "units.h"

namespace {

using namespace ids::token;
using namespace ids::event;
using aircraft::ModelAircraft;

constexpr double kLeverTravel = 16383;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// model_ is a non-owning pointer to the aircraft last handed to host_, which owns it.
class FlyingModel : public testing::Test {
  protected:
    void fly(const std::string& preset) {
        // The raw pointer is taken before the unique_ptr is moved into the host, which leaves
        // model empty. start binds the model to the host's variables before the handover.
        auto model = std::make_unique<ModelAircraft>(preset);
        model_ = model.get();
        model->start(host_.variables());
        host_.set_aircraft(std::move(model));
    }
    // The preset in flight by the pilot's hands: the presets in flight start
    // with the autopilot holding heading and altitude.
    void fly_by_hand(const std::string& preset) {
        fly(preset);
        // The three modes are cleared by writing their variables directly rather than by toggle
        // events, so the result does not depend on how the preset left them.
        for (std::uint32_t mode : {kAutopilot, kApHeadingHold, kApAltitudeHold}) set(mode, 0);
    }
    void send(std::uint32_t event, std::uint32_t value = 0) {
        host_.send_key_event({event, value});
    }
    void send_times(std::uint32_t event, int times) {
        for (int i = 0; i < times; ++i) send(event);
    }
    // Host time moves in whole milliseconds, rounded to nearest: 0.001 s is 1 ms and 75.5 s is
    // 75500 ms.
    void advance(double seconds) { host_.advance_time_ms(std::llround(seconds * 1000)); }
    double var(std::uint32_t token) { return host_.variables().number(token); }
    std::uint32_t whole(std::uint32_t token) { return host_.variables().whole(token); }
    void set(std::uint32_t token, double value) { host_.variables().set_number(token, value); }
    void steer(double elevator, double ailerons, double rudder) {
        host_.aircraft().steer({elevator, ailerons, rudder});
    }
    // The aircraft somewhere else, as the preset had it otherwise.
    void place(aircraft::Point at, double altitude, double heading) {
        // The function starts from the model's current state, so every field but position,
        // altitude, heading and the ground flag is kept. An altitude of 0 or below counts as on
        // the ground.
        aircraft::AircraftState state = model_->state();
        state.position = at;
        state.altitude = altitude;
        state.heading = heading;
        state.on_ground = altitude <= 0;
        model_->set_state(state);
        // One millisecond of host time lets the variables catch up with the new state before the
        // test reads them.
        advance(0.001);
    }
    // What a placed gauge's element shows after an update.
    double shown(host::Placement& placement, int element) {
        // The update comes first so that values[0] reflects the current variables, not the last
        // update.
        host_.update(placement);
        return placement.element(element).values[0];
    }

    host::Host host_;
    ModelAircraft* model_ = nullptr;
};

// --- Engine ----------------------------------------------------------------

struct StartCase {
    const char* name;
    bool battery;
    double mixture;  // lever fraction
    int primer_strokes;
    bool left_tank_empty;  // with the selector on the left tank
    bool starts;
};

class EngineStart : public FlyingModel, public testing::WithParamInterface<StartCase> {};

TEST_P(EngineStart, NeedsPowerFuelMixtureAndPrimingWhenCold) {
    const StartCase& c = GetParam();
    fly("parked");
    if (c.battery) send(kBatteryMasterToggle);
    // Mixture goes in as a lever position: 1.0 sends 16383 and 0.0 sends cut-off.
    send(kMixtureSet, static_cast<std::uint32_t>(c.mixture * kLeverTravel));
    send_times(kPrimerStroke, c.primer_strokes);
    if (c.left_tank_empty) {
        send(kFuelSelectorLeft);
        set(kLeftMainTank, 0);
    }
    // Four forward steps take the switch to 4. This is asserted before any time runs, so a wrong
    // key position ends the case at once.
    send_times(kIgnitionKeyForward, 4);
    ASSERT_EQ(whole(kIgnitionSwitch), 4u);
    advance(0.5);
    // The starter turns the engine whenever the bus has power.
    EXPECT_NEAR(var(kEngineSpeed), c.battery ? 127 : 0, c.battery ? 60 : 0) << c.name;
    advance(2.5);
    send(kIgnitionKeyBack);  // the key springs back to BOTH
    advance(5);
    EXPECT_EQ(model_->state().running, c.starts) << c.name;
    if (c.starts) {
        EXPECT_NEAR(var(kEngineSpeed), 600, 5) << c.name;  // idle, throttle closed
        // The factor 144 matches the division by 144 in OilWarmsUpAfterAStart. The reading must
        // exceed 20 in those divided units.
        EXPECT_GT(var(kOilPressure), 20 * 144.0) << c.name;
    } else {
        EXPECT_EQ(var(kEngineSpeed), 0) << c.name;
        EXPECT_EQ(var(kOilPressure), 0) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Model, EngineStart,
    testing::Values(StartCase{"primed, rich, battery on", true, 1.0, 2, false, true},
                    StartCase{"not primed while cold", true, 1.0, 0, false, false},
                    StartCase{"battery off", false, 1.0, 2, false, false},
                    StartCase{"mixture at cut-off", true, 0.0, 2, false, false},
                    StartCase{"selected tank empty", true, 1.0, 2, true, false}),
    [](const auto& info) {
        // Test parameter names may hold only letters, digits and underscores, so every other
        // character becomes '_'. For example, "battery off" turns into "battery_off".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(FlyingModel, TheKeyAndTheMixtureStopTheEngineAndItRestartsWarmWithoutPriming) {
    fly("runway");
    send(kMixtureSet, 0);
    advance(5);
    EXPECT_FALSE(model_->state().running);
    EXPECT_EQ(var(kEngineSpeed), 0);
    send(kMixtureSet, 16383);
    send(kIgnitionKeyForward);  // to START: still warm, no priming needed
    advance(2);
    send(kIgnitionKeyBack);
    advance(3);
    EXPECT_TRUE(model_->state().running);
    // Three steps back from BOTH reach OFF, which must stop the engine even with the mixture still
    // rich.
    send_times(kIgnitionKeyBack, 3);  // OFF
    advance(5);
    EXPECT_FALSE(model_->state().running);
}

struct RpmCase {
    double throttle;
    double propeller;
    double expected;  // 600 + 2100 * throttle; then 1.5 per knot, within the governor
};

TEST_F(FlyingModel, RevolutionsFollowThrottleUpToThePropellerGovernor) {
    host_.load_module_named("Ostrel0", test::kModuleFolder);
    host::Placement& rpm = host_.place("Ostrel0", "Rpm");
    // Worked cases: throttle 0.5 gives 600 + 2100 × 0.5 = 1650, plus 1.5 per knot, capped at 1900
    // + 800 = 2700. With the propeller at 0 the cap is 1900, so full throttle's 2700 is held to
    // 1900.
    const RpmCase cases[] = {{0, 1, 600}, {0.5, 1, 1650}, {1, 1, 2700}, {1, 0, 2700}};
    for (const RpmCase& c : cases) {
        fly("runway");
        send(kThrottleSet, static_cast<std::uint32_t>(c.throttle * kLeverTravel));
        set(kPropellerLever, c.propeller * kLeverTravel);
        advance(6);
        // The expectation uses the airspeed reached after six seconds on the runway, so the
        // per-knot term follows whatever speed each case gained.
        const double expected =
            std::min(c.expected + 1.5 * var(kAirspeed), 1900 + 800 * c.propeller);
        EXPECT_NEAR(var(kEngineSpeed), expected, 25) << "throttle " << c.throttle;
        // The Rpm gauge's element 2 is checked against the same value capped at 3000.
        EXPECT_NEAR(shown(rpm, 2), std::min(expected, 3000.0), 25) << "throttle " << c.throttle;
    }
}

TEST_F(FlyingModel, OilWarmsUpAfterAStart) {
    fly("parked");
    const double cold = var(kOilTemperature);
    // Subtracting 459.67 turns Rankine into Fahrenheit. 59 F is the 15 C sea-level air that the
    // cruise test also uses.
    EXPECT_NEAR(cold - 459.67, 59, 0.5);  // the outside air at sea level
    send(kBatteryMasterToggle);
    send(kMixtureSet, 16383);
    send(kPrimerStroke);
    send_times(kIgnitionKeyForward, 4);
    advance(2);
    send(kIgnitionKeyBack);
    send(kThrottleSet, 4000);
    advance(300);
    EXPECT_GT(var(kOilTemperature) - 459.67, 120);
    // Divided by 144, oil pressure tracks engine speed as 10 + 50 × rpm / 2300, so 2300 rpm reads
    // 60.
    EXPECT_NEAR(var(kOilPressure) / 144, 10 + 50 * var(kEngineSpeed) / 2300, 1);
}

// --- Electrics -------------------------------------------------------------

struct ElectricsCase {
    const char* preset;
    bool battery, alternator;
    double vac, alt, oil;  // annunciators
    bool charging;         // the ammeter shows the alternator's current
};

// Each row sets the switches directly on a fresh preset. No battery means no bus and nothing lit.
// With the runway engine running, the alternator switch alone decides the ALT lamp and the charge.
TEST_F(FlyingModel, BatteryAlternatorAndAnnunciators) {
    const ElectricsCase cases[] = {
        {"parked", false, false, 0, 0, 0, false},  // no power: nothing lit
        {"parked", true, false, 1, 1, 1, false},   // engine off: all three lit
        {"parked", true, true, 1, 1, 1, false},    // no revolutions, no alternator
        {"runway", true, true, 0, 0, 0, true},    {"runway", true, false, 0, 1, 0, false},
        {"runway", false, true, 0, 0, 0, false},  // the field needs the battery: no bus
    };
    host_.load_module_named("Ostrel2", test::kModuleFolder);
    host::Placement& warning = host_.place("Ostrel2", "Warning");
    for (const ElectricsCase& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + (c.battery ? " battery" : "") +
                     (c.alternator ? " alternator" : ""));
        fly(c.preset);
        set(kBatteryMasterSwitch, c.battery);
        set(kAlternatorSwitch, c.alternator);
        advance(1);
        EXPECT_EQ(var(kVacuumWarning), c.vac);
        EXPECT_EQ(var(kAlternatorWarning), c.alt);
        EXPECT_EQ(var(kOilPressureWarning), c.oil);
        EXPECT_EQ(var(kAmmeterCurrent) > 0, c.charging);
        host_.update(warning);
        // The lamp element shows image 0 when the annunciator is 1 and -1 otherwise.
        EXPECT_EQ(warning.element(3).image, c.alt == 1 ? 0 : -1);  // the ALT lamp
        // The flag is 1 exactly when the battery switch is on, whatever the alternator or the
        // engine does.
        EXPECT_EQ(var(kTurnCoordinatorFlag), c.battery ? 1 : 0);
    }
}

TEST_F(FlyingModel, TheAmmeterCarriesTheLoadsAndTheAvionicsPowerTheRadios) {
    fly("runway");
    advance(1);
    // The runway preset starts with the avionics on, so this reading includes their load.
    // Switching them off drops it by 6, and the landing light then adds 8.
    const double with_avionics = var(kAmmeterCurrent);
    EXPECT_NEAR(var(kDme1Distance), 1.0, 0.01);  // the VOR/DME a mile east
    send(kAvionicsMasterToggle);
    advance(1);
    EXPECT_NEAR(with_avionics - var(kAmmeterCurrent), 6, 0.5);
    // With the avionics off the radios report no station: distance -1, TO/FROM 0, and the ADF
    // bearing resting at 90.
    EXPECT_EQ(var(kDme1Distance), -1);
    EXPECT_EQ(whole(kVor1ToFrom), 0u);
    EXPECT_EQ(var(kAdfBearing), 90);
    send(kLandingLightToggle);
    advance(1);
    EXPECT_NEAR(var(kAmmeterCurrent) - (with_avionics - 6), 8, 0.5);
}

TEST_F(FlyingModel, TheBatteryRunsDownWithoutTheAlternator) {
    fly("parked");
    send(kBatteryMasterToggle);
    send(kLandingLightToggle);
    const double charge = model_->state().battery_charge;
    advance(600);
    // The drop is load times hours: 11 for 600 s gives 11 × 600 / 3600 = 1.833 of charge.
    EXPECT_NEAR(charge - model_->state().battery_charge, 11.0 * 600 / 3600, 0.01);
}

// --- Flight ----------------------------------------------------------------

TEST_F(FlyingModel, TakeOffAndClimbGivePositiveVerticalSpeedAndRisingAltitude) {
    host_.load_module_named("Ostrel0", test::kModuleFolder);
    host::Placement& vsi = host_.place("Ostrel0", "Vsi");
    host::Placement& asi = host_.place("Ostrel0", "Asi");
    fly("runway");
    send(kThrottleSet, 16383);
    // At full throttle with half up elevator, 8 s is still below lift-off speed and the altitude
    // reads exactly 0. The aircraft is airborne by 38 s.
    steer(0.5, 0, 0);
    advance(8);
    EXPECT_TRUE(model_->state().on_ground);  // still below lift-off speed
    EXPECT_EQ(var(kAltitude), 0);
    advance(30);
    EXPECT_FALSE(model_->state().on_ground);
    const double altitude = var(kAltitude);
    advance(10);
    EXPECT_GT(var(kAltitude), altitude + 50);
    EXPECT_GT(shown(vsi, 2), 300);  // feet per minute on the dial
    EXPECT_NEAR(shown(vsi, 2), model_->state().vertical_speed, 1);
    // The airspeed dial must match the variable to 1e-9, so it shows the raw value with no lag.
    EXPECT_NEAR(shown(asi, 2), var(kAirspeed), 1e-9);
    EXPECT_GT(var(kAirspeed), 55);
    // Nose down: a descent.
    steer(-0.5, 0, 0);
    advance(10);
    EXPECT_LT(shown(vsi, 2), -300);
}

TEST_F(FlyingModel, TheCruiseIsLevelAndTheAltimeterFollowsItsSetting) {
    fly("cruise");
    advance(60);
    EXPECT_NEAR(var(kAirspeed), 110, 1);
    EXPECT_NEAR(var(kAltitude), 3000, 1);
    EXPECT_NEAR(var(kEngineSpeed), 2300, 20);
    EXPECT_NEAR(var(kVerticalSpeed), 0, 1);
    // Ten steps up raise the indicated altitude by 100 ft, 10 ft per step.
    send_times(kBarometricUp, 10);  // 30.02: the altimeter reads 100 ft more
    EXPECT_NEAR(var(kAltitude), 3100, 1);
    // Outside air: 15 C less 1.98 C per 1000 ft, in 1/256 degree units.
    EXPECT_NEAR(var(kOutsideAirTemperature) * 256, 15 - 1.98 * 3, 0.01);
}

struct TurnCase {
    double ailerons, rudder;
    int turn_sign;  // of the turn rate
    int ball_sign;
};

TEST_F(FlyingModel, ACoordinatedTurnCentresTheBallAndRudderAloneSkids) {
    // Ailerons alone turn with the ball centred. Rudder alone turns the same way but sends the
    // ball to the opposite sign, a skid.
    const TurnCase cases[] = {{0.4, 0, 1, 0}, {-0.4, 0, -1, 0}, {0, 0.5, 1, -1}, {0, -0.5, -1, 1}};
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ailerons " << c.ailerons << " rudder " << c.rudder);
        fly_by_hand("cruise");
        steer(0, c.ailerons, c.rudder);
        advance(10);
        const double heading = var(kCompassHeading);
        advance(10);
        const double turned = aircraft::wrap180(var(kCompassHeading) - heading);
        EXPECT_EQ(turned > 0 ? 1 : -1, c.turn_sign);
        // The turn rate counts 182 per degree per second, so 546 is 3 degrees per second and ten
        // seconds of it turn 30 degrees.
        EXPECT_NEAR(turned, var(kTurnRate) / 182 * 10, 0.5);  // the rate it showed
        // (a > 0) - (a < 0) turns the ball reading into -1, 0 or 1 to compare with ball_sign.
        EXPECT_EQ((var(kInclinometerBall) > 0) - (var(kInclinometerBall) < 0), c.ball_sign);
    }
    // 18 degrees of bank at 110 knots is about a standard-rate turn (546).
    fly_by_hand("cruise");
    steer(0, 0.4, 0);
    advance(10);
    EXPECT_NEAR(var(kTurnRate), 546, 60);
    EXPECT_EQ(var(kInclinometerBall), 0);
}

TEST_F(FlyingModel, TheDirectionalGyroKnobOffsetsItsCardFromTheHeading) {
    fly("cruise");
    EXPECT_EQ(var(kGyroHeading), 90);
    // Five knob steps offset the card by 5 degrees, and a 20-s turn must leave that offset exact
    // to 1e-9.
    send_times(kGyroHeadingUp, 5);
    steer(0, 0.4, 0);
    advance(20);
    EXPECT_NEAR(aircraft::wrap180(var(kGyroHeading) - var(kCompassHeading)), 5, 1e-9);
}

// --- Autopilot -------------------------------------------------------------

TEST_F(FlyingModel, TheCruiseStartsOnTheAutopilotHoldingItsHeadingAndAltitude) {
    fly("cruise");
    steer(-1, -1, 0);  // overruled
    advance(60);
    EXPECT_NEAR(var(kCompassHeading), 90, 1);
    EXPECT_NEAR(var(kAltitude), 3000, 20);
    EXPECT_EQ(var(kApAltitude), 3000);
}

TEST_F(FlyingModel, TheAutopilotHoldsTheHeadingMarkerAndTheAltitudeSetting) {
    fly_by_hand("cruise");
    set(kHeadingMarker, 180);
    set(kApAltitude, 4000);
    set(kApVerticalSpeed, 500);
    send(kApToggle);
    send(kApHeadingHoldToggle);
    send(kApAltitudeHoldToggle);
    steer(-1, -1, 0);  // the pilot's hands are overruled on both axes
    advance(20);
    EXPECT_GT(var(kVerticalSpeed) * 0.769, 400);  // climbing at the set rate
    EXPECT_GT(var(kTurnRate), 0);                 // turning right toward 180
    // After 300 s in all, the aircraft must have turned right to 180, climbed the 1000 ft to 4000
    // and levelled off.
    advance(280);
    EXPECT_NEAR(var(kCompassHeading), 180, 1);
    EXPECT_NEAR(var(kAltitude), 4000, 10);
    EXPECT_NEAR(var(kVerticalSpeed), 0, 20);
    // Off: the pilot's controls again.
    send(kApToggle);
    advance(10);
    // Once the autopilot is off, the full down elevator set before engagement takes effect, and
    // the aircraft descends faster than 500.
    EXPECT_LT(var(kVerticalSpeed), -500);
}

TEST_F(FlyingModel, NavHoldTracksTheVorCourseAndApproachFliesTheGlideslope) {
    fly_by_hand("approach");
    place({-8, 0.5}, 2000, 90);  // half a mile north of the final approach course
    send(kApToggle);
    send(kApApproachHoldToggle);
    advance(120);
    // After two minutes the track must lie within 0.05 of the course line y = 0, with the
    // glideslope captured and the aircraft descending on it.
    EXPECT_NEAR(model_->state().position.y, 0, 0.05);
    EXPECT_TRUE(model_->state().glideslope_captured);
    EXPECT_NEAR(var(kVor1GlideslopeDeviation), 0, 0.15);
    EXPECT_LT(var(kVerticalSpeed), 0);
}

// --- Navigation ------------------------------------------------------------

struct VorCase {
    aircraft::Point at;
    double course;
    std::uint32_t to_from;
    double deviation;  // VOR 1, -1 to 1
};

TEST_F(FlyingModel, VorDeviationAndToFromByCourse) {
    // TO/FROM reads 1 for TO, 2 for FROM and 0 for no station. VOR 2 gives the same deviation
    // scaled by 127, so 0.571 reads about 72.5.
    const VorCase cases[] = {
        {{-9, 0}, 90, 1, 0},        // on the course, inbound
        {{-9, 0}, 270, 2, 0},       // the same place, the reciprocal course: FROM
        {{-9, 1}, 90, 1, 0.571},    // north of the inbound course: steer right
        {{-9, -1}, 90, 1, -0.571},  // south: steer left
        {{11, 1}, 90, 2, 0.571},    // beyond the station, left of the outbound course
        {{-9, 5}, 90, 1, 1},        // far off: full scale
    };
    for (const VorCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "at " << c.at.x << "," << c.at.y << " course " << c.course);
        fly("cruise");
        set(kVor1CardRotation, c.course);
        set(kVor2CardRotation, c.course);
        place(c.at, 3000, 90);
        EXPECT_EQ(whole(kVor1ToFrom), c.to_from);
        EXPECT_NEAR(var(kVor1Deviation), c.deviation, 0.01);
        EXPECT_EQ(whole(kVor2ToFrom), c.to_from);
        EXPECT_NEAR(var(kVor2Deviation), c.deviation * 127, 1.5);
    }
}

TEST_F(FlyingModel, ToFlipsToFromOverTheStation) {
    fly("cruise");
    place({0, 0}, 3000, 90);
    EXPECT_EQ(whole(kVor1ToFrom), 1u);
    // At 110 knots, sixty seconds cover 110 / 60 ≈ 1.83 miles, enough to pass the station and flip
    // TO to FROM.
    advance(60);  // 110 knots: two miles on, past the station a mile east
    EXPECT_GT(model_->state().position.x, 1.5);
    EXPECT_EQ(whole(kVor1ToFrom), 2u);
    EXPECT_NEAR(var(kVor1Deviation), 0, 1e-9);
}

struct DmeCase {
    aircraft::Point at;
    double altitude;
    double distance;
};

TEST_F(FlyingModel, DmeGivesTheSlantDistanceAndTheSpeedAlongIt) {
    // Distances are slant distances from the station at (1, 0). From (-9, 0) at 3000 ft it is
    // √(10² + (3000 / 6076.12)²) = 10.01218, with 6076.12 ft to the mile. Directly above at
    // 6076.12 ft it is exactly 1, and 3 miles north on the ground it is 3.
    const DmeCase cases[] = {{{-9, 0}, 3000, 10.01218}, {{1, 0}, 6076.12, 1.0}, {{1, 3}, 0, 3}};
    for (const DmeCase& c : cases) {
        fly("cruise");
        place(c.at, c.altitude, 90);
        EXPECT_NEAR(var(kDme1Distance), c.distance, 1e-3);
        EXPECT_NEAR(var(kDme2Distance), c.distance, 1e-3);
    }
    fly("cruise");  // straight at the station: the ground speed is the true airspeed
    advance(1);
    // The check takes the true airspeed as 1.06 times the indicated 110 knots, that is 116.6.
    EXPECT_NEAR(var(kDme1Speed), 110 * 1.06, 0.5);
    set(kNav1Active, 0x1030);  // another station: no distance
    advance(0.1);
    EXPECT_EQ(var(kDme1Distance), -1);
    EXPECT_EQ(whole(kVor1ToFrom), 0u);
    EXPECT_EQ(var(kVor1GlideslopeReceived), 0);
}

struct NdbCase {
    aircraft::Point at;
    double heading;
    double bearing;
};

TEST_F(FlyingModel, TheAdfPointsAtTheNdbRelativeToTheNose) {
    host_.load_module_named("Ostrel1", test::kModuleFolder);
    host::Placement& adf = host_.place("Ostrel1", "Adf");
    // Relative bearing is the station's bearing less the heading, wrapped to 0-360. From (-10, 0)
    // the station lies east, so at heading 135 it reads 90 − 135 = −45, shown as 315. The needle's
    // angle is that bearing less 90.
    const NdbCase cases[] = {{{-10, 0}, 90, 0},
                             {{-10, 0}, 0, 90},
                             {{-4.5, 5}, 90, 90},
                             {{0, 0}, 90, 180},
                             {{-10, 0}, 135, 315}};
    for (const NdbCase& c : cases) {
        fly("cruise");
        place(c.at, 3000, c.heading);
        EXPECT_NEAR(var(kAdfBearing), c.bearing, 0.01);
        EXPECT_NEAR(shown(adf, 3), c.bearing - 90, 0.01);  // the needle's angle
    }
    fly("cruise");
    // One units step moves the ADF off the station, and with no station the bearing rests at 90,
    // as it does with the avionics off.
    send(kAdfUnits);  // 370 kHz: no station
    advance(0.1);
    EXPECT_EQ(var(kAdfBearing), 90);
}

struct MarkerCase {
    double x, altitude;
    double lamp;
};

TEST_F(FlyingModel, MarkerBeaconsLightTheirLampOverhead) {
    host_.load_module_named("Radios", test::kModuleFolder);
    host::Placement& audio = host_.place("Radios", "RadioAudio");
    // The audio panel's image is lamp − 1, so lamp 0 gives −1. The rows mark the cone's edges: at
    // 1400 ft the lamp is lit at x = −4.3 but not at −4.0, and at 6000 ft it is not lit at all.
    const MarkerCase cases[] = {{-4.5, 1400, 1}, {-4.3, 1400, 1}, {-4.0, 1400, 0}, {-0.55, 200, 2},
                                {-0.1, 50, 3},   {-2, 800, 0},    {-4.5, 6000, 0}};
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " at " << c.altitude << " ft");
        fly("approach");
        place({c.x, 0}, c.altitude, 90);
        EXPECT_EQ(var(kMarkerBeacon), c.lamp);
        host_.update(audio);
        EXPECT_EQ(audio.element(2).image, static_cast<int>(c.lamp) - 1);
    }
}

// --- Fuel ------------------------------------------------------------------

struct FuelCase {
    std::uint32_t selector_event;
    bool left_drains, right_drains;
};

TEST_F(FlyingModel, FuelDrainsOnlyFromTheSelectedTank) {
    const FuelCase cases[] = {{kFuelSelectorLeft, true, false},
                              {kFuelSelectorUp, true, true},
                              {kFuelSelectorRight, false, true}};
    for (const FuelCase& c : cases) {
        fly("cruise");
        send(c.selector_event);
        advance(600);
        EXPECT_EQ(var(kLeftMainTank) < 20, c.left_drains);
        EXPECT_EQ(var(kRightMainTank) < 20, c.right_drains);
        // Both tanks start at 20, so 40 less what remains is the fuel burnt. Ten minutes at
        // fuel_flow per hour is fuel_flow / 6.
        const double burnt = 40 - var(kLeftMainTank) - var(kRightMainTank);
        EXPECT_NEAR(burnt, model_->state().fuel_flow / 6, 0.05);  // ten minutes
    }
    fly("cruise");  // both, one of them dry: all from the other, and the engine runs on
    set(kLeftMainTank, 0);
    advance(60);
    EXPECT_LT(var(kRightMainTank), 20);
    EXPECT_TRUE(model_->state().running);
    send(kFuelSelectorLeft);  // the dry tank: the engine stops
    advance(5);
    EXPECT_FALSE(model_->state().running);
    EXPECT_EQ(var(kFuelPressure), 0);
}

// --- Time ------------------------------------------------------------------

TEST_F(FlyingModel, TheClockRunsFromDuskAndItsKnobSetsTheModelsTime) {
    fly("parked");
    // The parked preset starts at 18:30:00. 75.5 s later the clock reads 31 minutes 15 seconds,
    // the half second dropped. One minute forward plus one more second then gives 32 and 16.
    EXPECT_EQ(var(kClockHour), 18);
    EXPECT_EQ(var(kClockMinute), 30);
    advance(75.5);
    EXPECT_EQ(var(kClockMinute), 31);
    EXPECT_EQ(var(kClockSecond), 15);
    send(kClockMinuteForward);
    advance(1);
    EXPECT_EQ(var(kClockMinute), 32);
    EXPECT_EQ(var(kClockSecond), 16);
}

TEST_F(FlyingModel, PauseStopsTheModelAndTheTimeScaleRunsItFaster) {
    fly("cruise");
    // While paused, 30 s of host time must move neither the position nor the time of day, and the
    // clock seconds stay at 0.
    model_->set_paused(true);
    const aircraft::AircraftState before = model_->state();
    advance(30);
    EXPECT_EQ(model_->state().position.x, before.position.x);
    EXPECT_EQ(model_->state().time_of_day, before.time_of_day);
    EXPECT_EQ(var(kClockSecond), 0);
    model_->set_paused(false);

    // Four times as fast: ten host seconds are forty of the model's, step for step.
    ASSERT_TRUE(model_->set_time_scale(4));
    advance(10);
    host::Host other;
    auto reference = std::make_unique<ModelAircraft>("cruise");
    ModelAircraft& plain = *reference;
    plain.start(other.variables());
    other.set_aircraft(std::move(reference));
    other.advance_time_ms(40000);
    EXPECT_DOUBLE_EQ(model_->state().position.x, plain.state().position.x);
    EXPECT_EQ(var(kClockSecond), 40);

    // Scales of 0, −1, 100, NaN and infinity are all refused and leave the scale at 4. The
    // scenario cases give the accepted range as 1/64 to 64.
    for (double bad : {0.0, -1.0, 100.0, kNaN, kInf}) EXPECT_FALSE(model_->set_time_scale(bad));
    EXPECT_EQ(model_->time_scale(), 4);
}

// --- Bad values ------------------------------------------------------------

TEST_F(FlyingModel, NotANumberInAControlOrAVariableDoesNotPoisonTheModel) {
    fly("cruise");
    // Controls are clamped to −1..1, with NaN taken as 0.
    steer(kNaN, kInf, -kInf);
    EXPECT_EQ(model_->controls().elevator, 0);
    EXPECT_EQ(model_->controls().ailerons, 1);
    EXPECT_EQ(model_->controls().rudder, -1);
    const std::uint32_t inputs[] = {
        kThrottleLever,     kMixtureLever,  kPropellerLever,   kFlapPosition,        kTrimPosition,
        kBarometricSetting, kHeadingMarker, kVor1CardRotation, kVor2CardRotation,    kApAltitude,
        kApVerticalSpeed,   kLeftMainTank,  kRightMainTank,    kBatteryMasterSwitch, kClockHour};
    // Each bad value, including the finite but huge 1e308, goes into every input at once, along
    // with an all-ones ignition switch and a NaN-patterned fuel selector. Five seconds later every
    // state field and reading must still be finite.
    for (const double bad : {kNaN, kInf, -kInf, 1e308}) {
        for (std::uint32_t token : inputs) set(token, bad);
        host_.variables().set_bits(kIgnitionSwitch, 0xFFFFFFFF);
        host_.variables().set_bits(kFuelTankSelector, std::bit_cast<std::uint64_t>(kNaN));
        send(kApToggle);
        send(kClockMinuteForward);
        advance(5);
        const aircraft::AircraftState& s = model_->state();
        for (double value : {s.position.x, s.position.y, s.altitude, s.airspeed, s.heading,
                             s.vertical_speed, s.rpm, s.oil_temperature, s.time_of_day})
            EXPECT_TRUE(std::isfinite(value)) << "after " << bad;
        for (std::uint32_t token : {kAirspeed, kAltitude, kVerticalSpeed, kTurnRate, kGyroHeading,
                                    kEngineSpeed, kOilTemperature, kAmmeterCurrent, kDme1Distance,
                                    kAdfBearing, kVor1Deviation, kClockHour, kLeftMainTank})
            EXPECT_TRUE(std::isfinite(var(token))) << "token " << token << " after " << bad;
    }
    // A bad step of time changes nothing.
    const aircraft::AircraftState before = model_->state();
    // Steps of NaN and minus infinity must leave the aircraft where it was.
    model_->advance(kNaN, host_.variables());
    model_->advance(-kInf, host_.variables());
    EXPECT_EQ(model_->state().position.x, before.position.x);
}

TEST_F(FlyingModel, SameInputsGiveTheSameReadingsAndLongAdvancesStayStable) {
    // The lambda's deduced return type is a value, so the variables it returns are a copy that
    // outlives the local host.
    auto run = [](double step_seconds) {
        host::Host host;
        auto model = std::make_unique<ModelAircraft>("runway");
        model->start(host.variables());
        host.set_aircraft(std::move(model));
        host.send_key_event({kThrottleSet, 16383});
        host.aircraft().steer({0.4, 0.2, 0});
        // For 0.05-s steps the loop runs lround(120 / 0.05) = 2400 times, covering the same 120 s
        // as the single step.
        for (int step = 0; step < std::lround(120 / step_seconds); ++step)
            host.advance_time_ms(std::llround(step_seconds * 1000));
        return host.variables();
    };
    const host::HostVariables once = run(120), again = run(120), steps = run(0.05);
    for (std::uint32_t token : {kAirspeed, kAltitude, kGyroHeading, kEngineSpeed, kDme1Distance}) {
        // Repeat runs must match bit for bit, while one 120-s step and 2400 short ones need only
        // agree to 1e-6.
        EXPECT_EQ(once.bits(token), again.bits(token)) << token;
        EXPECT_NEAR(once.number(token), steps.number(token), 1e-6) << token;
    }
    EXPECT_GT(once.number(kAltitude), 500);
}

// --- Scenario commands -------------------------------------------------------

struct ScenarioCase {
    const char* text;
    int failures;
    const char* output;  // a part of what the runner prints
};

TEST(ModelAircraftScenario, CommandsFlyTheModelAndTolerancesCompare) {
    const ScenarioCase cases[] = {
        {"aircraft model cruise\nadvance 10\nexpect var airspeed 110 within 0.5\n"
         "expect var altitude 3000 within 1\n",
         0, ""},
        {"aircraft model cruise\nexpect var airspeed 100 within 5\n", 1,
         "check.scn:2: variable 61 (airspeed): expected 100 within 5, got 110"},
        {"aircraft model cruise\nexpect var airspeed nan within 5\n", 1, "expected nan"},
        {"load Ostrel0\nplace Ostrel0!Asi as asi\naircraft model runway\n"
         "set \"throttle lever position\" 16383\ncontrols 0.5 0 0\nadvance 40\nupdate\n"
         "expect value asi 2 99 within 2\nexpect value asi 2 90 within 2\n",
         1, "check.scn:9: value of asi element 2: expected 90 within 2, got 98.49"},
        {"aircraft model cruise\naircraft pause on\nadvance 60\nexpect var \"clock minute\" 30\n"
         "aircraft pause off\naircraft time-scale 2\nadvance 60\n"
         "expect var \"clock minute\" 32\naircraft show\n",
         0, "aircraft at ("},
        {"aircraft model hangar\n", 1,
         "check.scn:1: error: no aircraft preset 'hangar' (known: parked, runway, cruise, "
         "approach)"},
        {"aircraft pause on\n", 1, "error: the host flies no aircraft model"},
        {"aircraft model\naircraft time-scale 100\n", 1, "not within 1/64 to 64"},
        {"aircraft model\naircraft time-scale nan\n", 1, "not within 1/64 to 64"},
        {"controls 2 0 0\n", 1, "error: flight controls go from -1 to 1"},
        {"controls nan 0 0\n", 1, "error: flight controls go from -1 to 1"},
        {"controls 0 0\n", 1, "usage: controls ELEVATOR AILERONS RUDDER"},
        {"aircraft fly\n", 1, "unknown aircraft command 'fly'"},
        {"aircraft model\nexpect var altitude 0 within -1\n", 1, "bad tolerance '-1'"},
        {"expect var \"NAV 1 active frequency\" 0x1390 within 1\n", 1,
         "a tolerance needs a number variable"},
    };
    for (const ScenarioCase& c : cases) {
        std::ostringstream out;
        // Every script runs under the name check.scn, so failures are reported as check.scn
        // followed by the line.
        const int failures = host::run_scenario_text(c.text, "check.scn",
                                                     {.module_folder = test::kModuleFolder}, out);
        EXPECT_EQ(failures, c.failures) << c.text << out.str();
        // An empty expected part always matches, because finding an empty string returns position
        // 0.
        EXPECT_NE(out.str().find(c.output), std::string::npos) << c.text << out.str();
    }
}

TEST(ModelAircraftPresets, AnUnknownPresetIsNamedWithTheKnownOnes) {
    // An unknown preset must throw std::invalid_argument, and FAIL() is reached only if the
    // constructor returns.
    try {
        ModelAircraft model("hangar");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "no aircraft preset 'hangar' (known: parked, runway, cruise, approach)");
    }
}

}  // namespace
