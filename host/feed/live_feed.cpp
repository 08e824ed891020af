/*
 * Receives the live feed over UDP, applies the newest good datagram to the host variables, and
 * sends controls the panel moves back to FlightGear as reply datagrams. carry_out marks each moved
 * control as held and sends a reply. Each poll that applies a datagram then rewrites the held
 * controls' values until the feed reports them taken or kHoldSeconds pass, in which case it notes
 * the refusing property. protocol_xml writes the input chunks in reply_ports() order, which is the
 * order reply_datagram writes its values in.
 */
#include "live_feed.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <exception>

#include "feed_record.h"
#include "key_events.h"

namespace feed {

namespace {

const char* format_of(FieldType type) {
    // Floats get three decimals; int and bool are written as whole numbers.
    return type == FieldType::kFloat ? "%.3f" : "%d";
}
const char* type_name(FieldType type) {
    return type == FieldType::kFloat ? "float" : type == FieldType::kInt ? "int" : "bool";
}

// The property that did not take the control's setting: the first reported
// one that differs from what the reply set (the key's starter, not its
// magnetos), else the first reported one.
std::string_view refusing_property(controls::Control control, double setting,
                                   const Record& record) {
    std::string_view first;
    for (const controls::Port& port : controls::info(control).ports) {
        if (port.echo == kFieldCount) continue;
        if (first.empty()) first = kFields[port.echo].property;
        // A difference of 0.0005 or more counts as refused, matching the three decimals the
        // replies carry.
        if (std::fabs(record[port.echo] - controls::port_value(port, setting)) >= 0.0005)
            return kFields[port.echo].property;
    }
    return first;
}

// A reply property's name in the protocol file: the field that reports it
// back, or, for a node only written, the control's name and the node's last
// two parts ("throttle-current-engine-throttle").
std::string chunk_name(const controls::ReplyPort& each) {
    const controls::Port& port = *each.port;
    if (port.echo != kFieldCount) return std::string(kFields[port.echo].chunk);
    const std::string_view property = port.property;
    const std::size_t last = property.rfind('/');
    // For a property ending in "/current-engine/throttle", substr(before + 1) is
    // "current-engine/throttle", and a control named throttle gets
    // "throttle-current-engine-throttle".
    const std::size_t before = last == 0 ? 0 : property.rfind('/', last - 1);
    std::string name = std::string(controls::info(each.control).name) + "-" +
                       std::string(property.substr(before + 1));
    for (char& c : name)
        if (c == '/') c = '-';
    return name;
}

}  // namespace

LiveFeed::LiveFeed(const std::string& address, std::uint16_t port, double stale_after)
    : socket_(address, port), stale_after_(stale_after) {}

std::size_t LiveFeed::poll(host::HostVariables& variables, double now) {
    std::size_t read = 0;
    std::optional<Record> newest;
    bool truncated = false;
    // Every waiting datagram is drained, but only the last good one is applied, so a backlog costs
    // one apply.
    while (const std::optional<std::string> datagram = socket_.receive(truncated)) {
        ++read;
        ++counts_.datagrams;
        std::string problem;
        std::optional<Record> record;
        // A truncated datagram is counted as malformed without being parsed.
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
        // Held controls are rewritten after apply, so the feed's older value cannot undo a panel
        // change, and a reply goes out again while any control stays held.
        if (keep_held(*newest, variables, now)) send_reply(variables);
    }
    return read;
}

bool LiveFeed::keep_held(const Record& record, host::HostVariables& variables, double now) {
    bool holding = false;
    for (std::size_t at = 0; at < controls::kControlCount; ++at) {
        std::optional<Held>& held = held_[at];
        if (!held) continue;
        const auto control = static_cast<controls::Control>(at);
        const std::optional<double> reported = controls::reported(control, record.values);
        // Once the feed reports the held setting, holding ends and any earlier refusal note is
        // cleared.
        if (reported && controls::same(control, *reported, held->setting)) {
            held.reset();
            not_taken_[at].clear();
            continue;
        }
        // The timer starts at the first poll after the change, so a control gets kHoldSeconds from
        // then before it is declared not taken.
        if (held->since && now - *held->since > kHoldSeconds) {
            not_taken_[at] = "FlightGear keeps " +
                             std::string(refusing_property(control, held->setting, record)) +
                             " at " + (reported ? controls::describe(control, *reported) : "none") +
                             " over the panel's " + controls::describe(control, held->setting);
            ++counts_.not_taken_count;
            held.reset();
            continue;
        }
        if (!held->since) held->since = now;
        const controls::ControlInfo& info = controls::info(control);
        // Restores the raw bits saved at the change, overriding what apply just wrote to the
        // control's tokens.
        variables.set_bits(info.token, held->bits[0]);
        if (info.second_token != host::kTokenNone)
            variables.set_bits(info.second_token, held->bits[1]);
        holding = true;
    }
    return holding;
}

bool LiveFeed::carry_out(const host::KeyEvent& event, host::HostVariables& variables) {
    const bool known = host::carry_out(event, variables);
    const std::optional<controls::Control> moved = controls::moved_by(event.id);
    // Without a reply address, or for an event that moves no control, nothing is held or sent.
    if (!reply_ || !moved) return known;
    const controls::ControlInfo& info = controls::info(*moved);
    // since stays unset until the next poll starts the hold timer.
    held_[*moved] = Held{controls::setting(*moved, variables),
                         {variables.bits(info.token), variables.bits(info.second_token)},
                         std::nullopt};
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
    // age stays empty until a datagram has been applied, and status reports stale until then.
    if (last_good_) status.age = now - *last_good_;
    for (const std::string& each : not_taken_)
        if (!each.empty()) status.not_taken.push_back(each);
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
    for (const controls::ReplyPort& each : controls::reply_ports()) {
        if (!text.empty()) text += ',';
        const double value =
            controls::port_value(*each.port, controls::setting(each.control, variables));
        std::array<char, 64> buffer{};
        // Non-finite float settings go out as 0; int and bool values are truncated toward zero.
        if (each.port->type == FieldType::kFloat)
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
    // The output chunks follow the order of kFields, which is the order parse_datagram reads
    // fields in.
    for (const FieldInfo& field : kFields) chunk(field.chunk, field.property, field.type);
    xml +=
        "  </output>\n  <input>\n   <line_separator>newline</line_separator>\n"
        "   <var_separator>,</var_separator>\n";
    // The input chunks follow reply_ports(), the same order reply_datagram writes its values in.
    for (const controls::ReplyPort& each : controls::reply_ports()) {
        const controls::Port& port = *each.port;
        const std::string name = chunk_name(each);
        chunk(name, port.property, port.type);
    }
    xml += "  </input>\n </generic>\n</PropertyList>\n";
    return xml;
}

}  // namespace feed
