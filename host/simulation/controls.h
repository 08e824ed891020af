// The cockpit's controls: one table for every part of the host that reads,
// sets or sends them (the aircraft model's cockpit, the presets, the live
// feed from FlightGear and the reply to it, the scenario language). Each
// control has its host variables, the pilot's units it is read in, the key
// events that move it, and FlightGear's properties, and one rule for what a
// variable holding NaN, an infinity or a value out of range reads as:
//
//   codec        pilot's units          not a number   infinities, out of range
//   frequency    MHz, 100.00-199.99     (BCD: any bits read as their digits; a
//                                        setting out of the band is not written)
//   adf          kHz, 0.0-1999.9        (the same)
//   squawk       code 0000-7777         (the same)
//   course       degrees, [0, 360)      0              +-inf: 0; wrapped
//   altimeter    inHg, 28.00-31.00      29.92          held on the window's ends
//   lever        0 (closed) to 1        0              held on the stops
//   ignition     0 off, 1 R, 2 L,       0              any other position: 0,
//                3 both, 4 start                       as the key shows it
//   switch       0 off, 1 on            off            on: the paddle's picture
//                                                      truncates, so 0.5 is off
//   selector     0 left, 1 both,        2 (no tank)    any other: 2
//                3 right
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "flightgear_fields.h"
#include "variables.h"

namespace controls {

enum class Codec {
    kFrequency,
    kAdf,
    kSquawk,
    kCourse,
    kAltimeter,
    kLever,
    kIgnition,
    kSwitch,
    kSelector
};

enum Control : std::size_t {
    kCom1,
    kCom2,
    kNav1,
    kNav2,
    kAdf,
    kTransponder,
    kVor1Course,
    kVor2Course,
    kHeadingBug,
    kAltimeterSetting,
    kThrottle,
    kMixture,
    kPropeller,
    kFlaps,
    kIgnition,
    kBatteryMaster,
    kAlternator,
    kAvionicsMaster,
    kFuelPump,
    kCarburettorHeat,
    kPitotHeat,
    kNavigationLights,
    kBeacon,
    kStrobe,
    kLandingLight,
    kPanelLights,
    kFuelSelector,
    kControlCount
};

// Which part of a control a FlightGear property carries: the setting itself,
// or, of the key, its magnetos or starter, or, of the selector, one tank.
enum class Aspect { kSetting, kMagnetos, kStarter, kLeftTank, kRightTank };

// A property the reply sets in FlightGear. `echo` is the field FlightGear sends
// that reports it back, or kFieldCount for a property only written: the
// nodes some aircraft take their controls from (FlightGear's c172p copies
// /controls/engines/current-engine/throttle into engine[0] at every frame).
struct Port {
    std::string_view property;
    feed::FieldType type;
    Aspect aspect = Aspect::kSetting;
    feed::Field echo = feed::kFieldCount;
};

struct ControlInfo {
    std::string_view name;  // the scenario language's word
    Codec codec;
    std::uint32_t token;
    std::uint32_t second_token;           // the ADF's thousands and tenths; else kTokenNone
    std::array<std::uint32_t, 4> events;  // the key events that move it (0: none)
    std::array<Port, 4> ports;            // empty property: none
};

const ControlInfo& info(Control control);
std::optional<Control> find(std::string_view name);
// The controls a key event moves (at most one here); none for other events.
std::optional<Control> moved_by(std::uint32_t event);

// The control's setting in the pilot's units, by the table's rule.
double setting(Control control, const host::HostVariables& variables);
// Writes a setting into the control's variables, made sane by the same rule.
// False, and nothing written, for a radio setting out of its band or a
// selector position that does not exist.
bool set(Control control, double setting, host::HostVariables& variables);
// Whether two settings are the same as the reply carries them (floats with
// three decimals).
bool same(Control control, double a, double b);
// The setting in words for people: "122.80 MHz", "0.750", "on", "BOTH".
std::string describe(Control control, double setting);

// A setting written by a person: a number in the pilot's units, or a word
// describe() gives (on, off, OFF, R, L, BOTH, START, LEFT, RIGHT); the
// units describe() adds may follow the number. None for anything else.
std::optional<double> parse_setting(Control control, std::string_view text);
// Every control's name, for messages.
std::string control_names();

// FlightGear's side.
// The value of one of the control's properties for a setting.
double port_value(const Port& port, double setting);
// The setting FlightGear reports in a datagram's fields, or none when it
// reports none (no tank selected).
std::optional<double> reported(Control control, std::span<const double, feed::kFieldCount> fields);
// Every property the reply sets, in the protocol's input order.
struct ReplyPort {
    Control control;
    const Port* port;
};
std::span<const ReplyPort> reply_ports();

}  // namespace controls
