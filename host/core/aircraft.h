// The simulated aircraft the host flies: what carries out the key events the
// gauges send and what moves the host variables on as host time passes. The
// host is given one; the plain effect table (each event's fixed effect on its
// variable, for tests and scenarios) is the default, and a model of the whole
// aircraft is another.
#pragma once

#include "key_events.h"
#include "variables.h"

namespace host {

// The pilot's hands on the flight controls, each from -1 to 1: elevator
// (positive pulls the nose up), ailerons (positive rolls right), rudder
// (positive yaws right). Throttle, mixture, propeller and flaps are levers of
// the panel and reach the aircraft as key events.
struct FlightControls {
    double elevator = 0;
    double ailerons = 0;
    double rudder = 0;
};

class Aircraft {
  public:
    virtual ~Aircraft() = default;
    // Carries the event out on the variables; false when this aircraft has no
    // effect for it (the host logs it all the same).
    virtual bool carry_out(const KeyEvent& event, HostVariables& variables) = 0;
    // Host time moved on by `seconds`; the time base has already grown.
    virtual void advance(double seconds, HostVariables& variables) = 0;
    // The flight controls as they stand from now on; an aircraft without a
    // flight model ignores them.
    virtual void steer(const FlightControls&) {}
};

// Each event's effect from the host's table (key_events.h); time changes
// nothing but the time base.
class EffectTableAircraft final : public Aircraft {
  public:
    bool carry_out(const KeyEvent& event, HostVariables& variables) override {
        return host::carry_out(event, variables);
    }
    void advance(double, HostVariables&) override {}
};

}  // namespace host
