// ModelAircraft: a small kinematic model of the whole aircraft (not a flight
// dynamics engine) that turns the pilot's controls into coherent host
// variables, in the units the gauges read, at every step of host time.
//
// Each key event first has its effect from the host's table (key_events.h), so
// every lever, switch and knob works as with the plain effect table; the model
// then reacts where it must: primer strokes prime the engine, the clock knob
// sets the model's time of day, the gyro knob offsets the directional gyro, and
// every reading is brought up to date at once. The cockpit lives in the host
// variables; the model reads it at every advance and event and writes every
// reading back.
//
// The parts, each in its own file with its equations: engine.h (start, rpm,
// oil, fuel), electrics.h (battery, alternator, ammeter, annunciators),
// flight.h (speed, climb, bank, turn, ball), autopilot.h (heading, NAV,
// altitude and glideslope holds), navigation.h (VOR, glideslope, DME, ADF,
// markers; the stations in world.h), clock.h, instruments.h (token units) and
// presets.h (starting conditions).
//
// Time: advance(seconds) runs the model for seconds * time scale of model
// time in steps of at most 50 ms, so a long advance stays stable; at most a
// day of model time per call. Nothing runs while paused. Same inputs, same
// outputs: no wall clock, no randomness.
#pragma once

#include <string_view>

#include "aircraft.h"
#include "state.h"

namespace aircraft {

struct Preset;

class ModelAircraft final : public host::Aircraft {
  public:
    // Starts from a named preset (presets.h); throws std::invalid_argument
    // naming the presets when there is none of that name.
    explicit ModelAircraft(std::string_view preset = "parked");

    // Writes the preset's cockpit and the readings into the variables. Done by
    // the first event or advance if not called before.
    void start(host::HostVariables& variables);

    bool carry_out(const host::KeyEvent& event, host::HostVariables& variables) override;
    void advance(double seconds, host::HostVariables& variables) override;
    void steer(const host::FlightControls& controls) override;

    void set_paused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }
    // Model seconds per host second, within 1/64 to 64; false (and the scale
    // unchanged) for any other value, NaN and infinities included.
    bool set_time_scale(double scale);
    double time_scale() const { return time_scale_; }

    const AircraftState& state() const { return state_; }
    // Puts the aircraft somewhere else, as it is there (tests, set-ups; a state
    // of finite numbers); the readings follow at the next event or step.
    void set_state(const AircraftState& state) { state_ = state; }
    const host::FlightControls& controls() const { return controls_; }

    static constexpr double kStepSeconds = 0.05;

  private:
    void step(Cockpit& cockpit, double seconds);
    void write_readings(const Cockpit& cockpit, host::HostVariables& variables) const;
    // The readings brought up to date without time passing.
    void refresh(host::HostVariables& variables);

    AircraftState state_;
    Cockpit start_cockpit_;
    host::FlightControls controls_;
    bool started_ = false;
    bool paused_ = false;
    double time_scale_ = 1;
};

}  // namespace aircraft
