/*
 * Runs the scenario commands that drive the host's aircraft: "aircraft ..." installs, pauses,
 * speeds up or prints a ModelAircraft, "cockpit" sets one named control through controls.h, and
 * "controls" sets the flight controls. run_aircraft_command checks only the first word and returns
 * false for any other command, so the runner can try its own commands next. Every problem becomes
 * a std::runtime_error carrying a usage line or a reason. Pause, time-scale and show reach the
 * model through model_of, which fails until an "aircraft model" line has installed one, while
 * "controls" steers whatever aircraft the host has.
 */
#include "scenario_aircraft.h"

#include <iomanip>
#include <memory>
#include <stdexcept>

#include "controls.h"
#include "host.h"
#include "model_aircraft.h"
#include "value_text.h"

namespace host {
namespace {

using Words = std::vector<std::string>;

// The count includes the command words, so "aircraft show" needs exactly 2 and "aircraft pause on"
// exactly 3.
void need(const Words& w, std::size_t count, const std::string& usage) {
    if (w.size() != count) throw std::runtime_error("usage: " + usage);
}

// parse_number gives an empty optional for a word it cannot read; `what` names the field, as in
// "bad elevator 'x'".
double number(const std::string& word, const char* what) {
    const auto value = parse_number(word);
    if (!value) throw std::runtime_error(std::string("bad ") + what + " '" + word + "'");
    return *value;
}

::aircraft::ModelAircraft& model_of(Host& host) {
    // The host may fly another kind of aircraft, and dynamic_cast tells whether it is the model,
    // so these commands fail with a hint instead of acting on something else.
    auto* model = dynamic_cast<::aircraft::ModelAircraft*>(&host.aircraft());
    if (model == nullptr)
        throw std::runtime_error("the host flies no aircraft model (use: aircraft model [PRESET])");
    return *model;
}

void show(const ::aircraft::ModelAircraft& model, std::ostream& out) {
    const ::aircraft::AircraftState& s = model.state();
    // The flags are saved here and restored at the end, so std::fixed does not stay switched on
    // for the caller's later output.
    const auto flags = out.flags();
    out << std::fixed << std::setprecision(2) << "aircraft at (" << s.position.x << ", "
        << s.position.y << ") NM, " << s.altitude << " ft" << (s.on_ground ? " on the ground" : "")
        << ", " << s.airspeed << " kt, " << s.vertical_speed << " ft/min, heading " << s.heading
        << ", bank " << s.bank << ", turn " << s.turn_rate << " deg/s; engine "
        << (s.running ? "running" : "stopped") << " " << s.rpm << " rpm, oil " << s.oil_temperature
        << " F " << s.oil_pressure << " psi; bus " << (s.bus_powered ? "on" : "off")
        << ", alternator " << s.alternator_current << " A" << (model.paused() ? "; paused" : "")
        << "\n";
    out.flags(flags);
}

void run_model_command(Host& host, const Words& w, std::ostream& out) {
    const std::string usage =
        "aircraft model [PRESET] | aircraft pause on|off | aircraft time-scale FACTOR | "
        "aircraft show";
    if (w.size() < 2) throw std::runtime_error("usage: " + usage);
    const std::string& what = w[1];
    if (what == "model") {
        if (w.size() > 3) throw std::runtime_error("usage: aircraft model [PRESET]");
        // The model is built in a local first, so a preset that fails leaves the host's current
        // aircraft in place; the constructor's std::invalid_argument is rethrown as runtime_error
        // so the runner reports it like every other command problem.
        std::unique_ptr<::aircraft::ModelAircraft> model;
        try {
            // A plain "aircraft model" with no third word gets the "parked" preset.
            model = std::make_unique<::aircraft::ModelAircraft>(w.size() == 3 ? w[2] : "parked");
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(error.what());
        }
        // The starting state goes into the host's variables before the host takes ownership; after
        // the move `model` is empty.
        model->start(host.variables());
        host.set_aircraft(std::move(model));
    } else if (what == "pause") {
        need(w, 3, "aircraft pause on|off");
        if (w[2] != "on" && w[2] != "off")
            throw std::runtime_error("expected on or off, got " + w[2]);
        model_of(host).set_paused(w[2] == "on");
    } else if (what == "time-scale") {
        need(w, 3, "aircraft time-scale FACTOR");
        // set_time_scale reports false for a factor it refuses, and the message names the accepted
        // range.
        if (!model_of(host).set_time_scale(number(w[2], "time scale")))
            throw std::runtime_error("time scale '" + w[2] + "' is not within 1/64 to 64");
    } else if (what == "show") {
        need(w, 2, "aircraft show");
        show(model_of(host), out);
    } else {
        throw std::runtime_error("unknown aircraft command '" + what + "'; usage: " + usage);
    }
}

}  // namespace

// The error lists every known name from control_names, so a misspelt control shows what would have
// worked.
controls::Control cockpit_control(const std::string& name) {
    const std::optional<controls::Control> control = controls::find(name);
    if (!control)
        throw std::runtime_error("unknown control '" + name +
                                 "' (known: " + controls::control_names() + ")");
    return *control;
}

bool run_aircraft_command(Host& host, const Words& w, std::ostream& out) {
    if (w.empty()) return false;
    if (w[0] == "aircraft") {
        run_model_command(host, w, out);
        return true;
    }
    if (w[0] == "cockpit") {
        need(w, 3, "cockpit CONTROL SETTING");
        const controls::Control control = cockpit_control(w[1]);
        // The setting is read in the control's own units (com1 "122.80"); a word that does not
        // parse and a value set refuses give the same error.
        const std::optional<double> setting = controls::parse_setting(control, w[2]);
        if (!setting || !controls::set(control, *setting, host.variables()))
            throw std::runtime_error("bad setting '" + w[2] + "' for " + w[1]);
        return true;
    }
    if (w[0] == "controls") {
        need(w, 4, "controls ELEVATOR AILERONS RUDDER");
        FlightControls controls{number(w[1], "elevator"), number(w[2], "ailerons"),
                                number(w[3], "rudder")};
        // Written as a negated range check so NaN, which fails both comparisons, is rejected too:
        // 1.5 and nan throw, while -1 and 1 pass.
        for (double each : {controls.elevator, controls.ailerons, controls.rudder})
            if (!(each >= -1 && each <= 1))
                throw std::runtime_error("flight controls go from -1 to 1");
        host.aircraft().steer(controls);
        return true;
    }
    // Not one of these commands; the caller goes on to its own.
    return false;
}

}  // namespace host
