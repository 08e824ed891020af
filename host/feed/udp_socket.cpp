/*
 * Wraps one IPv4 UDP socket over POSIX sockets or Winsock so the feed can read and send without
 * blocking its frame. The constructor starts Winsock on Windows, binds, switches the socket to
 * non-blocking and reads back the bound port. receive then returns at most one datagram per call,
 * wait lets a caller sleep until one arrives, and send_to parses the address again on every call.
 */
#include "udp_socket.h"

#include <array>
#include <cstring>
#include <stdexcept>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace feed {

namespace {

#ifdef _WIN32
using Native = SOCKET;
constexpr Native kNoSocket = INVALID_SOCKET;
void close_native(Native socket) {
    closesocket(socket);
}
struct Winsock {
    Winsock() {
        WSADATA data;
        if (WSAStartup(MAKEWORD(2, 2), &data) != 0)
            throw std::runtime_error("feed: Windows sockets cannot start");
    }
    ~Winsock() { WSACleanup(); }
};
void start_sockets() {
    // A function-local static starts Winsock once for the program and cleans it up at exit; if
    // WSAStartup fails, the throw leaves it unbuilt, so the next socket tries again.
    static Winsock winsock;
}
#else
using Native = int;
constexpr Native kNoSocket = -1;
void close_native(Native socket) {
    close(socket);
}
void start_sockets() {}
#endif

Native native(std::intptr_t handle) {
    return static_cast<Native>(handle);
}

sockaddr_in address_of(const std::string& address, std::uint16_t port) {
    sockaddr_in where{};
    where.sin_family = AF_INET;
    where.sin_port = htons(port);
    // inet_pton returns 1 only for a dotted IPv4 address, so a host name such as localhost is
    // refused here.
    if (inet_pton(AF_INET, address.c_str(), &where.sin_addr) != 1)
        throw std::runtime_error("feed: '" + address + "' is not an IPv4 address");
    return where;
}

}  // namespace

UdpSocket::UdpSocket(const std::string& address, std::uint16_t port) {
    start_sockets();
    const sockaddr_in where = address_of(address, port);
    const Native socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket == kNoSocket) throw std::runtime_error("feed: no UDP socket to be had");
    handle_ = static_cast<std::intptr_t>(socket);
    const std::string named = address + ":" + std::to_string(port);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&where), sizeof where) != 0) {
        // The destructor does not run for a constructor that throws, so the socket is closed here.
        close_native(socket);
        throw std::runtime_error("feed: cannot listen on " + named + " (is it in use?)");
    }
#ifdef _WIN32
    // Without non-blocking mode, recv would wait for a datagram instead of reporting that none has
    // come.
    u_long non_blocking = 1;
    ioctlsocket(socket, FIONBIO, &non_blocking);
#else
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL, 0) | O_NONBLOCK);
#endif
    sockaddr_in bound{};
#ifdef _WIN32
    int length = sizeof bound;
#else
    socklen_t length = sizeof bound;
#endif
    // Asking for port 0 leaves the choice to the system; getsockname reads back the port it
    // picked, which port() then reports.
    getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &length);
    port_ = ntohs(bound.sin_port);
}

UdpSocket::~UdpSocket() {
    if (handle_ != -1) close_native(native(handle_));
}

std::optional<std::string> UdpSocket::receive(bool& truncated) {
    // One byte more than the largest datagram read tells a larger one apart.
    std::array<char, kLargestDatagram + 1> buffer;
    // On POSIX a larger datagram is cut to the buffer, so reading 8193 bytes means it held more
    // than kLargestDatagram; a 9000-byte one comes back as its first 8192 bytes, marked truncated.
    const auto got = recv(native(handle_), buffer.data(), static_cast<int>(buffer.size()), 0);
    if (got < 0) {
#ifdef _WIN32
        // Windows reports a datagram larger than the buffer as an error.
        if (WSAGetLastError() == WSAEMSGSIZE) {
            truncated = true;
            return std::string(buffer.data(), kLargestDatagram);
        }
#endif
        // No datagram waiting and any other failure both come back as none, and `truncated` keeps
        // whatever it held.
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(got);
    truncated = size > kLargestDatagram;
    return std::string(buffer.data(), truncated ? kLargestDatagram : size);
}

bool UdpSocket::wait(int milliseconds) {
#ifdef _WIN32
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(native(handle_), &readable);
    // Splits the milliseconds into seconds and microseconds: 1500 becomes 1 s and 500000 µs.
    timeval timeout{milliseconds / 1000, (milliseconds % 1000) * 1000};
    return select(0, &readable, nullptr, nullptr, &timeout) > 0;
#else
    pollfd waiting{native(handle_), POLLIN, 0};
    // A timeout returns 0 and an error -1, so both read as no datagram.
    return poll(&waiting, 1, milliseconds) > 0;
#endif
}

void UdpSocket::send_to(const std::string& address, std::uint16_t port, std::string_view data) {
    const sockaddr_in where = address_of(address, port);
    const auto sent = sendto(native(handle_), data.data(), static_cast<int>(data.size()), 0,
                             reinterpret_cast<const sockaddr*>(&where), sizeof where);
    // A datagram sent only in part counts as not sent.
    if (sent < 0 || static_cast<std::size_t>(sent) != data.size())
        throw std::runtime_error("feed: cannot send to " + address + ":" + std::to_string(port));
}

}  // namespace feed
