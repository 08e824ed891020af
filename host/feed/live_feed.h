// Host variables live from an open FlightGear over UDP, in its generic
// protocol (flightgear/ostrel.xml). The feed reads every datagram that has arrived
// at each frame and writes the newest good one into the host variables; a
// malformed, short or oversized datagram is counted and skipped. The key
// events the gauges send are carried out on the host's variables as usual and,
// when a reply address is given, the controls they change are sent back in
// the protocol's input direction. A control the pilot has moved keeps the
// pilot's value over the incoming datagrams until the simulator reports it
// back (or kHoldSeconds pass without it), and the reply goes out again with
// each datagram meanwhile: the echo of the old value never undoes the move.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "aircraft.h"
#include "controls.h"
#include "feed_record.h"
#include "flightgear_fields.h"
#include "udp_socket.h"
#include "variables.h"

namespace feed {

struct FeedStatus {
    std::uint64_t datagrams = 0;  // every datagram read
    std::uint64_t applied = 0;    // those written into the host variables
    std::uint64_t malformed = 0;  // short, long, oversized or with a bad value
    std::string last_problem;     // why the last malformed one was skipped
    std::optional<double> age;    // seconds since the last good datagram
    bool stale = true;            // no good datagram, or none for stale_after
    // The controls the simulator did not take: each names the property that
    // kept its own value over the panel's for kHoldSeconds, until the control
    // is next moved and reported back.
    std::vector<std::string> not_taken;
    std::uint64_t not_taken_count = 0;  // grows with each one, for a log
};

struct ReplyAddress {
    std::string address;
    std::uint16_t port = 0;
};

class LiveFeed {
  public:
    // Listens on the IPv4 address and port (0: any free port). Throws
    // std::runtime_error naming both when it cannot.
    LiveFeed(const std::string& address, std::uint16_t port, double stale_after = 2.0);

    std::uint16_t port() const { return socket_.port(); }
    // Reads every datagram that has arrived; `now` is in seconds on the
    // caller's clock. Returns how many were read.
    std::size_t poll(host::HostVariables& variables, double now);
    // Waits at most `milliseconds` for a datagram (programs that only feed).
    bool wait(int milliseconds) { return socket_.wait(milliseconds); }
    FeedStatus status(double now) const;

    void reply_to(ReplyAddress address) { reply_ = std::move(address); }
    // Sends the controls the gauges set to the reply address, if there is one.
    void send_reply(const host::HostVariables& variables);
    // Carries a gauge's key event out with the host's effect table; when it
    // moves a control and there is a reply address, holds the control and
    // sends the reply. False when the table has no effect for the event.
    bool carry_out(const host::KeyEvent& event, host::HostVariables& variables);
    // How long a moved control waits for the simulator, in the seconds of
    // poll's clock from the first datagram that did not report it.
    static constexpr double kHoldSeconds = 5;
    // The controls held for the simulator now.
    std::size_t held() const;
    std::uint64_t replies() const { return replies_; }
    // How many controls have been noted as not taken so far (status() lists
    // the current ones); cheap enough to ask at every frame.
    std::uint64_t not_taken_count() const { return counts_.not_taken_count; }
    // Why the last reply could not be sent; empty when every one went.
    const std::string& reply_problem() const { return reply_problem_; }

  private:
    // A control the pilot moved: its setting, the raw values of its host
    // variables, and since when it has waited.
    struct Held {
        double setting = 0;
        std::array<std::uint64_t, 2> bits{};
        std::optional<double> since;
    };
    // Releases the controls the record reported back or that waited too long
    // (noting those as not taken); writes the others' values back over the
    // record's. True when any is held.
    bool keep_held(const Record& record, host::HostVariables& variables, double now);

    UdpSocket socket_;
    double stale_after_;
    FeedStatus counts_;
    std::optional<double> last_good_;
    std::optional<ReplyAddress> reply_;
    std::uint64_t replies_ = 0;
    std::string reply_problem_;
    std::array<std::optional<Held>, controls::kControlCount> held_{};
    std::array<std::string, controls::kControlCount> not_taken_{};
};

// The input direction's record: every property of the controls the gauges set
// (controls::reply_ports), in the order and units flightgear/ostrel.xml
// declares for input.
std::string reply_datagram(const host::HostVariables& variables);

// The protocol file FlightGear users install (flightgear/ostrel.xml), from the
// fields the host reads and writes.
std::string protocol_xml();

// Carries key events out through the feed (LiveFeed::carry_out); host time
// moves nothing (the feed does).
class FeedAircraft final : public host::Aircraft {
  public:
    explicit FeedAircraft(LiveFeed& feed) : feed_(feed) {}
    bool carry_out(const host::KeyEvent& event, host::HostVariables& variables) override {
        return feed_.carry_out(event, variables);
    }
    void advance(double, host::HostVariables&) override {}

  private:
    LiveFeed& feed_;
};

}  // namespace feed
