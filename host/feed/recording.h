// A recorded feed: the datagrams of a flight with the second at which each
// came, one per line ("SECONDS DATAGRAM"; '#' starts a comment), so that a
// flight can be replayed over UDP without FlightGear.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "udp_socket.h"

namespace feed {

struct RecordedDatagram {
    double at = 0;  // seconds from the start of the recording
    std::string text;
};

// Throws std::runtime_error naming the file and line of anything it cannot
// read: a missing or non-increasing time, an empty datagram.
std::vector<RecordedDatagram> read_recording(const std::filesystem::path& file);
std::vector<RecordedDatagram> parse_recording(const std::string& text, const std::string& label);

// Sends each datagram to address:port when its time comes, `speed` times as
// fast as recorded; `sleep` waits the given seconds (tests pass one that
// does not wait).
void replay(const std::vector<RecordedDatagram>& recording, UdpSocket& socket,
            const std::string& address, std::uint16_t port, double speed,
            const std::function<void(double)>& sleep);

}  // namespace feed
