#include "model_aircraft.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "autopilot.h"
#include "clock.h"
#include "cockpit.h"
#include "electrics.h"
#include "engine.h"
#include "flight.h"
#include "ids.h"
#include "instruments.h"
#include "navigation.h"
#include "presets.h"
#include "units.h"

namespace aircraft {
namespace {

constexpr double kMostSecondsPerAdvance = kSecondsPerDay;

Preset preset_named(std::string_view name) {
    if (auto preset = find_preset(name)) return *preset;
    std::string known;
    for (const std::string& each : preset_names()) known += (known.empty() ? "" : ", ") + each;
    throw std::invalid_argument("no aircraft preset '" + std::string(name) + "' (known: " + known +
                                ")");
}

}  // namespace

ModelAircraft::ModelAircraft(std::string_view preset_name) {
    const Preset preset = preset_named(preset_name);
    state_ = preset.state;
    start_cockpit_ = preset.cockpit;
}

void ModelAircraft::start(host::HostVariables& variables) {
    started_ = true;
    write_cockpit(start_cockpit_, variables);
    refresh(variables);
}

bool ModelAircraft::carry_out(const host::KeyEvent& event, host::HostVariables& variables) {
    if (!started_) start(variables);
    const bool known = host::carry_out(event, variables);
    using namespace ids::event;
    switch (event.id) {
        case kPrimerStroke:
            ++state_.primer_strokes;
            break;
        case kClockMinuteBack:
        case kClockMinuteForward:
            state_.time_of_day = read_clock(state_.time_of_day, variables);
            break;
        case kGyroHeadingUp:
        case kGyroHeadingDown: {
            const double gyro = variables.number(ids::token::kGyroHeading);
            if (std::isfinite(gyro)) state_.gyro_offset = wrap180(gyro - state_.heading);
            break;
        }
        default:
            break;
    }
    refresh(variables);  // switches and knobs show at once
    return known;
}

void ModelAircraft::advance(double seconds, host::HostVariables& variables) {
    if (!started_) start(variables);
    if (paused_ || !std::isfinite(seconds) || seconds <= 0) return;
    // Equal steps of at most 50 ms: one long advance and many short ones agree.
    const double model_seconds = std::min(seconds * time_scale_, kMostSecondsPerAdvance);
    const double steps = std::ceil(model_seconds / kStepSeconds - 1e-9);
    const auto count = static_cast<long>(std::max(steps, 1.0));
    // No event comes between the steps of one advance: the cockpit read once
    // stands for all of them (the tanks it holds drain step by step).
    Cockpit cockpit = read_cockpit(variables, controls_);
    for (long done = 0; done < count; ++done) step(cockpit, model_seconds / count);
    write_readings(cockpit, variables);
}

void ModelAircraft::steer(const host::FlightControls& controls) {
    controls_ = sane_controls(controls);
}

bool ModelAircraft::set_time_scale(double scale) {
    if (!std::isfinite(scale) || scale < 1.0 / 64 || scale > 64) return false;
    time_scale_ = scale;
    return true;
}

// One step of model time: each part in the order its inputs need (the bus
// before the starter, the engine before the flight). A zero step only brings
// the derived states (bus, alternator) up to date.
void ModelAircraft::step(Cockpit& cockpit, double seconds) {
    step_electrics(state_, cockpit, seconds);
    step_engine(state_, cockpit, seconds);
    const FlightCommand command = autopilot_command(state_, cockpit, pilot_command(cockpit));
    step_flight(state_, command, engine_power(state_, cockpit), cockpit.flaps, seconds);
    // Kept on a microsecond grid, so that adding steps does not drift.
    state_.time_of_day =
        std::fmod(std::round((state_.time_of_day + seconds) * 1e6) / 1e6, kSecondsPerDay);
}

void ModelAircraft::write_readings(const Cockpit& cockpit, host::HostVariables& variables) const {
    write_instruments(state_, cockpit, variables);
    write_navigation(state_, cockpit, variables);
    write_clock(state_.time_of_day, variables);
}

void ModelAircraft::refresh(host::HostVariables& variables) {
    Cockpit cockpit = read_cockpit(variables, controls_);
    step(cockpit, 0);
    write_readings(cockpit, variables);
}

}  // namespace aircraft
