// Where a feed listens or sends: an IPv4 address and a port, as the programs'
// command lines write them.
#pragma once

#include <cstdint>
#include <string>

namespace feed {

struct Endpoint {
    std::string address = "127.0.0.1";
    std::uint16_t port = 0;
};

// The port FlightGear's generic output is sent to by default, and the one its
// input listens on.
inline constexpr std::uint16_t kFeedPort = 5500;
inline constexpr std::uint16_t kReplyPort = 5501;

// "ADDRESS:PORT", or a port alone on the loopback address. Throws
// std::invalid_argument naming the text when it is neither.
Endpoint parse_endpoint(const std::string& text);

}  // namespace feed
