#include "live_feed.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <exception>

#include "feed_record.h"
#include "ids.h"
#include "key_events.h"
#include "radio_units.h"
#include "units.h"

namespace feed {

namespace {

namespace token = ids::token;

// The controls sent back, in order: the field each mirrors (its chunk name and
// type), the property FlightGear sets from it and the host variables it is
// read from (a second token, or kTokenNone).
struct InputField {
    Field field;
    std::string_view property;
    std::uint32_t token;
    std::uint32_t second_token = host::kTokenNone;
};

constexpr std::array<InputField, kControlCount> kInputFields = {{
    {kCom1Mhz, "/instrumentation/comm[0]/frequencies/selected-mhz", token::kCom1Active},
    {kCom2Mhz, "/instrumentation/comm[1]/frequencies/selected-mhz", token::kCom2Active},
    {kNav1Mhz, "/instrumentation/nav[0]/frequencies/selected-mhz", token::kNav1Active},
    {kNav2Mhz, "/instrumentation/nav[1]/frequencies/selected-mhz", token::kNav2Active},
    {kAdfKhz, "/instrumentation/adf/frequencies/selected-khz", token::kAdfFrequency,
     token::kAdfExtraDigits},
    {kTransponderCode, "/instrumentation/transponder/id-code", token::kTransponderCode},
    {kNav1CourseDeg, "/instrumentation/nav[0]/radials/selected-deg", token::kVor1CardRotation},
    {kNav2CourseDeg, "/instrumentation/nav[1]/radials/selected-deg", token::kVor2CardRotation},
    {kHeadingBugDeg, "/autopilot/settings/heading-bug-deg", token::kHeadingMarker},
    {kAltimeterSettingInhg, "/instrumentation/altimeter/setting-inhg", token::kBarometricSetting},
    {kThrottle, "/controls/engines/engine/throttle", token::kThrottleLever},
    {kMixture, "/controls/engines/engine/mixture", token::kMixtureLever},
    {kPropeller, "/controls/engines/engine/propeller-pitch", token::kPropellerLever},
    {kFlapsNorm, "/controls/flight/flaps", token::kFlapPosition},
    {kMagnetos, "/controls/engines/engine/magnetos", token::kIgnitionSwitch},
    {kStarter, "/controls/engines/engine/starter", token::kIgnitionSwitch},
    {kMasterBattery, "/controls/switches/master-bat", token::kBatteryMasterSwitch},
    {kMasterAlternator, "/controls/switches/master-alt", token::kAlternatorSwitch},
    {kMasterAvionics, "/controls/switches/master-avionics", token::kAvionicsMasterSwitch},
    {kFuelPump, "/controls/engines/engine/fuel-pump", token::kFuelPumpSwitch},
    {kCarburettorHeat, "/controls/anti-ice/engine/carb-heat", token::kCarburettorHeat},
    {kPitotHeat, "/controls/anti-ice/pitot-heat", token::kPitotHeatSwitch},
    {kNavLights, "/controls/lighting/nav-lights", token::kNavigationLightsSwitch},
    {kBeacon, "/controls/lighting/beacon", token::kAntiCollisionLightSwitch},
    {kStrobe, "/controls/lighting/strobe", token::kStrobeLightsSwitch},
    {kLandingLights, "/controls/lighting/landing-lights", token::kLandingLightSwitch},
    {kPanelLightsNorm, "/controls/lighting/instruments-norm", token::kPanelLightsSwitch},
    {kLeftTankSelected, "/consumables/fuel/tank[0]/selected", token::kFuelTankSelector},
    {kRightTankSelected, "/consumables/fuel/tank[1]/selected", token::kFuelTankSelector},
}};
static_assert(!kInputFields.back().property.empty(), "a control for every reply field");

// The reply writes floats with three decimals: a value the simulator reports
// back within one unit of the last one is the value sent.
constexpr double kFloatSent = 0.001;

// Whether the simulator reports a control back as the reply sent it.
bool reported(Field field, double reported_value, double sent) {
    if (kFields[field].type == FieldType::kFloat)
        return std::fabs(reported_value - sent) < kFloatSent;
    return static_cast<int>(reported_value) == static_cast<int>(sent);
}

const char* format_of(FieldType type) {
    return type == FieldType::kFloat ? "%.3f" : "%d";
}
const char* type_name(FieldType type) {
    return type == FieldType::kFloat ? "float" : type == FieldType::kInt ? "int" : "bool";
}

// A control's value in FlightGear's units, from the host variables.
double control_value(Field field, const host::HostVariables& v) {
    const auto on = [&](std::uint32_t t) { return v.number(t) != 0 ? 1.0 : 0.0; };
    const auto lever = [&](std::uint32_t t) {
        const double value = v.number(t) / aircraft::kLeverTravel;
        return std::isfinite(value) ? std::fmin(1.0, std::fmax(0.0, value)) : 0.0;
    };
    const std::uint32_t ignition = v.whole(token::kIgnitionSwitch);
    const std::uint32_t selector = v.whole(token::kFuelTankSelector);
    switch (field) {
        case kCom1Mhz:
            return host::megahertz_of(v.whole(token::kCom1Active));
        case kCom2Mhz:
            return host::megahertz_of(v.whole(token::kCom2Active));
        case kNav1Mhz:
            return host::megahertz_of(v.whole(token::kNav1Active));
        case kNav2Mhz:
            return host::megahertz_of(v.whole(token::kNav2Active));
        case kAdfKhz:
            return host::kilohertz_of(
                {v.whole(token::kAdfFrequency), v.whole(token::kAdfExtraDigits)});
        case kTransponderCode:
            return host::code_of(v.whole(token::kTransponderCode));
        case kNav1CourseDeg:
            return v.number(token::kVor1CardRotation);
        case kNav2CourseDeg:
            return v.number(token::kVor2CardRotation);
        case kHeadingBugDeg:
            return v.number(token::kHeadingMarker);
        case kAltimeterSettingInhg:
            return v.number(token::kBarometricSetting);
        case kThrottle:
            return lever(token::kThrottleLever);
        case kMixture:
            return lever(token::kMixtureLever);
        case kPropeller:
            return lever(token::kPropellerLever);
        case kFlapsNorm:
            return lever(token::kFlapPosition);
        case kMagnetos:
            return ignition >= 4 ? 3 : ignition;
        case kStarter:
            return ignition >= 4 ? 1 : 0;
        case kMasterBattery:
            return on(token::kBatteryMasterSwitch);
        case kMasterAlternator:
            return on(token::kAlternatorSwitch);
        case kMasterAvionics:
            return on(token::kAvionicsMasterSwitch);
        case kFuelPump:
            return on(token::kFuelPumpSwitch);
        case kCarburettorHeat:
            return on(token::kCarburettorHeat);
        case kPitotHeat:
            return on(token::kPitotHeatSwitch);
        case kNavLights:
            return on(token::kNavigationLightsSwitch);
        case kBeacon:
            return on(token::kAntiCollisionLightSwitch);
        case kStrobe:
            return on(token::kStrobeLightsSwitch);
        case kLandingLights:
            return on(token::kLandingLightSwitch);
        case kPanelLightsNorm:
            return on(token::kPanelLightsSwitch);
        case kLeftTankSelected:
            return selector == 0 || selector == 1 ? 1 : 0;
        case kRightTankSelected:
            return selector == 3 || selector == 1 ? 1 : 0;
        default:
            return 0;
    }
}

}  // namespace

LiveFeed::LiveFeed(const std::string& address, std::uint16_t port, double stale_after)
    : socket_(address, port), stale_after_(stale_after) {}

std::size_t LiveFeed::poll(host::HostVariables& variables, double now) {
    std::size_t read = 0;
    std::optional<Record> newest;
    bool truncated = false;
    while (const std::optional<std::string> datagram = socket_.receive(truncated)) {
        ++read;
        ++counts_.datagrams;
        std::string problem;
        std::optional<Record> record;
        if (truncated)
            problem = "larger than " + std::to_string(UdpSocket::kLargestDatagram) + " bytes";
        else
            record = parse_datagram(*datagram, problem);
        if (!record) {
            ++counts_.malformed;
            counts_.last_problem = problem;
            continue;
        }
        newest = *record;
    }
    if (newest) {
        apply(*newest, variables);
        ++counts_.applied;
        last_good_ = now;
        if (keep_held(variables, now)) send_reply(variables);
    }
    return read;
}

bool LiveFeed::keep_held(host::HostVariables& variables, double now) {
    // Each control against the record as it came, before any is written back
    // (controls may share a variable).
    for (std::size_t at = 0; at < kControlCount; ++at) {
        std::optional<Held>& held = held_[at];
        const Field field = kInputFields[at].field;
        if (held && (reported(field, control_value(field, variables), held->value) ||
                     (held->since && now - *held->since > kHoldSeconds)))
            held.reset();
    }
    bool holding = false;
    for (std::size_t at = 0; at < kControlCount; ++at) {
        std::optional<Held>& held = held_[at];
        if (!held) continue;
        const InputField& input = kInputFields[at];
        if (!held->since) held->since = now;
        variables.set_bits(input.token, held->bits[0]);
        if (input.second_token != host::kTokenNone)
            variables.set_bits(input.second_token, held->bits[1]);
        holding = true;
    }
    return holding;
}

bool LiveFeed::carry_out(const host::KeyEvent& event, host::HostVariables& variables) {
    std::array<double, kControlCount> before{};
    for (std::size_t at = 0; at < kControlCount; ++at)
        before[at] = control_value(kInputFields[at].field, variables);
    const bool known = host::carry_out(event, variables);
    if (!reply_) return known;
    bool moved = false;
    for (std::size_t at = 0; at < kControlCount; ++at) {
        const double value = control_value(kInputFields[at].field, variables);
        if (value == before[at] || (std::isnan(value) && std::isnan(before[at]))) continue;
        held_[at] = Held{value, {}, std::nullopt};
        moved = true;
    }
    if (!moved) return known;
    // Every held control keeps its variables as they stand now: controls that
    // share a variable (the key's magnetos and starter) hold the same value.
    for (std::size_t at = 0; at < kControlCount; ++at)
        if (held_[at])
            held_[at]->bits = {variables.bits(kInputFields[at].token),
                               variables.bits(kInputFields[at].second_token)};
    send_reply(variables);
    return known;
}

std::size_t LiveFeed::held() const {
    std::size_t count = 0;
    for (const std::optional<Held>& held : held_) count += held ? 1 : 0;
    return count;
}

FeedStatus LiveFeed::status(double now) const {
    FeedStatus status = counts_;
    if (last_good_) status.age = now - *last_good_;
    status.stale = !status.age || *status.age > stale_after_;
    return status;
}

void LiveFeed::send_reply(const host::HostVariables& variables) {
    if (!reply_) return;
    // Called while a gauge's event is carried out: a reply that cannot go is
    // noted, never thrown through the module.
    try {
        socket_.send_to(reply_->address, reply_->port, reply_datagram(variables));
        ++replies_;
    } catch (const std::exception& error) {
        reply_problem_ = error.what();
    }
}

std::string reply_datagram(const host::HostVariables& variables) {
    std::string text;
    for (const InputField& input : kInputFields) {
        if (!text.empty()) text += ',';
        const double value = control_value(input.field, variables);
        std::array<char, 64> buffer{};
        if (kFields[input.field].type == FieldType::kFloat)
            std::snprintf(buffer.data(), buffer.size(), "%.3f", std::isfinite(value) ? value : 0.0);
        else
            std::snprintf(buffer.data(), buffer.size(), "%d", static_cast<int>(value));
        text += buffer.data();
    }
    return text + '\n';
}

std::array<Field, kControlCount> control_fields() {
    std::array<Field, kControlCount> fields{};
    for (std::size_t at = 0; at < kControlCount; ++at) fields[at] = kInputFields[at].field;
    return fields;
}

std::string protocol_xml() {
    std::string xml =
        "<?xml version=\"1.0\"?>\n"
        "<!-- The Ostrel panel's live feed in FlightGear's generic protocol. Copy this\n"
        "     file into FlightGear's Protocol folder and start FlightGear with the generic\n"
        "     options socket,out,20,127.0.0.1,5500,udp,ostrel (the feed) and\n"
        "     socket,in,20,127.0.0.1,5501,udp,ostrel (the controls the panel sets).\n"
        "     Written by gaugehost feed with the protocol option; not edited by hand. -->\n"
        "<PropertyList>\n <generic>\n";
    const auto chunk = [&](std::string_view name, std::string_view property, FieldType type) {
        xml += "   <chunk>\n    <name>" + std::string(name) + "</name>\n    <type>" +
               type_name(type) + "</type>\n    <format>" + format_of(type) +
               "</format>\n    <node>" + std::string(property) + "</node>\n   </chunk>\n";
    };
    xml +=
        "  <output>\n   <line_separator>newline</line_separator>\n"
        "   <var_separator>,</var_separator>\n";
    for (const FieldInfo& field : kFields) chunk(field.chunk, field.property, field.type);
    xml +=
        "  </output>\n  <input>\n   <line_separator>newline</line_separator>\n"
        "   <var_separator>,</var_separator>\n";
    for (const InputField& input : kInputFields)
        chunk(kFields[input.field].chunk, input.property, kFields[input.field].type);
    xml += "  </input>\n </generic>\n</PropertyList>\n";
    return xml;
}

}  // namespace feed
