/*
 * Turns a recorded flight back into timed UDP datagrams. read_recording loads the whole file and
 * hands its text to parse_recording with the path as the label, so errors read "path:line: why".
 * parse_recording keeps one entry per data line with the times as written. replay turns the gap
 * between consecutive times into a sleep scaled by the speed, then sends that datagram from the
 * given socket.
 */
#include "recording.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace feed {

std::vector<RecordedDatagram> parse_recording(const std::string& text, const std::string& label) {
    std::vector<RecordedDatagram> recording;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Strips the carriage return a CRLF file leaves, so it is not sent as part of the
        // datagram.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(" \t");
        // Only a '#' at the first non-blank character makes a comment; blank and whitespace-only
        // lines are skipped too.
        if (first == std::string::npos || line[first] == '#') continue;
        const auto fail = [&](const std::string& why) {
            throw std::runtime_error(label + ":" + std::to_string(number) + ": " + why);
        };
        const std::size_t gap = line.find_first_of(" \t", first);
        double at = 0;
        const char* begin = line.data() + first;
        const char* end = line.data() + (gap == std::string::npos ? line.size() : gap);
        const auto [stop, error] = std::from_chars(begin, end, at);
        // stop != end rejects trailing text glued to the number, such as "1.5s".
        if (error != std::errc{} || stop != end || !std::isfinite(at) || at < 0)
            fail("expected SECONDS DATAGRAM, the seconds a number from 0 on");
        // Equal times are accepted, so two datagrams may share a second; 2.0 after 2.5 fails.
        if (!recording.empty() && at < recording.back().at)
            fail("the seconds go back (" + std::to_string(at) + " after " +
                 std::to_string(recording.back().at) + ")");
        const std::size_t datagram =
            gap == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", gap);
        if (datagram == std::string::npos) fail("no datagram after the seconds");
        // getline dropped the newline, so it is put back and each stored text ends as a line.
        recording.push_back({at, line.substr(datagram) + "\n"});
    }
    return recording;
}

std::vector<RecordedDatagram> read_recording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parse_recording(text.str(), file.string());
}

void replay(const std::vector<RecordedDatagram>& recording, UdpSocket& socket,
            const std::string& address, std::uint16_t port, double speed,
            const std::function<void(double)>& sleep) {
    if (!(speed > 0) || !std::isfinite(speed))
        throw std::invalid_argument("replay: the speed must be a positive number");
    // Starting from the first time makes the first send immediate; times 1, 3 and 4 at speed 2
    // sleep 0, 1 and 0.5 seconds.
    double previous = recording.empty() ? 0 : recording.front().at;
    for (const RecordedDatagram& datagram : recording) {
        sleep((datagram.at - previous) / speed);
        previous = datagram.at;
        socket.send_to(address, port, datagram.text);
    }
}

}  // namespace feed
