// A UDP socket that never blocks the frame: the live feed reads what has
// arrived and sends its replies with it. POSIX sockets, or Winsock on Windows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace feed {

class UdpSocket {
  public:
    // Bound to the IPv4 address and port (0: any free port). Throws
    // std::runtime_error naming both when that is not possible.
    UdpSocket(const std::string& address, std::uint16_t port);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    std::uint16_t port() const { return port_; }
    // The next datagram that has arrived; none when none waits. `truncated`
    // says the datagram was larger than the largest the feed reads.
    std::optional<std::string> receive(bool& truncated);
    // Waits at most `milliseconds` for a datagram to arrive.
    bool wait(int milliseconds);
    // Throws std::runtime_error naming the address when it cannot be sent.
    void send_to(const std::string& address, std::uint16_t port, std::string_view data);

    static constexpr std::size_t kLargestDatagram = 8192;

  private:
    std::intptr_t handle_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace feed
