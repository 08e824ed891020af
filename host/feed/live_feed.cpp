#include "live_feed.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <exception>

#include "feed_record.h"
#include "ids.h"
#include "key_events.h"

namespace feed {

namespace {

namespace token = ids::token;

// The controls sent back, in order: the field each mirrors (its chunk name and
// type) and the property FlightGear sets from it.
struct InputField {
    Field field;
    std::string_view property;
};

constexpr std::array kInputFields = {
    InputField{kCom1Mhz, "/instrumentation/comm[0]/frequencies/selected-mhz"},
    InputField{kCom2Mhz, "/instrumentation/comm[1]/frequencies/selected-mhz"},
    InputField{kNav1Mhz, "/instrumentation/nav[0]/frequencies/selected-mhz"},
    InputField{kNav2Mhz, "/instrumentation/nav[1]/frequencies/selected-mhz"},
    InputField{kAdfKhz, "/instrumentation/adf/frequencies/selected-khz"},
    InputField{kTransponderCode, "/instrumentation/transponder/id-code"},
    InputField{kNav1CourseDeg, "/instrumentation/nav[0]/radials/selected-deg"},
    InputField{kNav2CourseDeg, "/instrumentation/nav[1]/radials/selected-deg"},
    InputField{kHeadingBugDeg, "/autopilot/settings/heading-bug-deg"},
    InputField{kAltimeterSettingInhg, "/instrumentation/altimeter/setting-inhg"},
    InputField{kThrottle, "/controls/engines/engine/throttle"},
    InputField{kMixture, "/controls/engines/engine/mixture"},
    InputField{kPropeller, "/controls/engines/engine/propeller-pitch"},
    InputField{kFlapsNorm, "/controls/flight/flaps"},
    InputField{kMagnetos, "/controls/engines/engine/magnetos"},
    InputField{kStarter, "/controls/engines/engine/starter"},
    InputField{kMasterBattery, "/controls/switches/master-bat"},
    InputField{kMasterAlternator, "/controls/switches/master-alt"},
    InputField{kMasterAvionics, "/controls/switches/master-avionics"},
    InputField{kFuelPump, "/controls/engines/engine/fuel-pump"},
    InputField{kCarburettorHeat, "/controls/anti-ice/engine/carb-heat"},
    InputField{kPitotHeat, "/controls/anti-ice/pitot-heat"},
    InputField{kNavLights, "/controls/lighting/nav-lights"},
    InputField{kBeacon, "/controls/lighting/beacon"},
    InputField{kStrobe, "/controls/lighting/strobe"},
    InputField{kLandingLights, "/controls/lighting/landing-lights"},
    InputField{kPanelLightsNorm, "/controls/lighting/instruments-norm"},
    InputField{kLeftTankSelected, "/consumables/fuel/tank[0]/selected"},
    InputField{kRightTankSelected, "/consumables/fuel/tank[1]/selected"},
};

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
        const double value = v.number(t) / 16383.0;
        return std::isfinite(value) ? std::fmin(1.0, std::fmax(0.0, value)) : 0.0;
    };
    const std::uint32_t ignition = v.whole(token::kIgnitionSwitch);
    const std::uint32_t selector = v.whole(token::kFuelTankSelector);
    switch (field) {
        case kCom1Mhz:
            return megahertz_of(v.whole(token::kCom1Active));
        case kCom2Mhz:
            return megahertz_of(v.whole(token::kCom2Active));
        case kNav1Mhz:
            return megahertz_of(v.whole(token::kNav1Active));
        case kNav2Mhz:
            return megahertz_of(v.whole(token::kNav2Active));
        case kAdfKhz:
            return kilohertz_of(v.whole(token::kAdfFrequency), v.whole(token::kAdfExtraDigits));
        case kTransponderCode:
            return code_of(v.whole(token::kTransponderCode));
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
    }
    return read;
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

bool FeedAircraft::carry_out(const host::KeyEvent& event, host::HostVariables& variables) {
    const bool known = host::carry_out(event, variables);
    feed_.send_reply(variables);
    return known;
}

}  // namespace feed
