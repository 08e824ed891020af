/*
 * Checks whether a request's Host and Origin headers name this server, and finds a cookie in a
 * Cookie header. Host names are compared ignoring ASCII case, and addresses are compared after
 * parsing. The refusal strings are built only for the log, so they cut the quoted header short.
 */
#include "request_checks.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <charconv>

namespace web {
namespace {

// An ASCII-only case fold, so "LocalHost" matches "localhost"; strings of different lengths never
// match.
bool same_letters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// An address as written in a Host ("[::1]" or "127.0.0.1"); none for a name.
std::optional<boost::asio::ip::address> address_of(std::string_view name) {
    if (name.starts_with('[') && name.ends_with(']')) name = name.substr(1, name.size() - 2);
    boost::system::error_code error;
    auto address = boost::asio::ip::make_address(std::string(name), error);
    // A name that is not a literal address, such as "example.test", parses with an error and
    // yields nothing.
    if (error) return std::nullopt;
    // A dual-stack socket reports an IPv4 peer as ::ffff:a.b.c.d.
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6());
    return address;
}

}  // namespace

std::string host_refusal(std::string_view host, std::uint16_t port,
                         std::span<const std::string> own) {
    const std::string quoted = "Host '" + std::string(host.substr(0, 64)) + "'";
    if (host.empty()) return "no Host";
    // The name, and the port after the last colon that is not inside [::1].
    const std::size_t bracket = host.rfind(']');
    // For "[::1]:8800" the last colon follows the bracket, so the name is "[::1]" and the port
    // 8800. For "[::1]" the last colon lies inside the brackets, so no port is read and 80 is
    // assumed.
    const std::size_t colon = host.rfind(':');
    const bool has_port =
        colon != std::string_view::npos && (bracket == std::string_view::npos || colon > bracket);
    const std::string_view name = has_port ? host.substr(0, colon) : host;
    unsigned written = 80;
    if (has_port) {
        const std::string_view digits = host.substr(colon + 1);
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), written);
        // "localhost:" (no digits), "localhost:+80" and "localhost:80x" are all refused; a number
        // too large for a port parses but then fails the comparison below.
        if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
            return quoted + " has no port number";
    }
    if (written != port) return quoted + " is not this server's port";
    if (same_letters(name, "localhost")) return {};
    // An IPv6 address is written in brackets, else its colons read as the port's.
    if (name.find(':') != std::string_view::npos && !name.starts_with('['))
        return quoted + " is not this server's name";
    const auto address = address_of(name);
    if (!address) return quoted + " is not this server's name";
    if (address->is_loopback()) return {};
    for (const std::string& mine : own)
        if (const auto own_address = address_of(mine); own_address && *own_address == *address)
            return {};
    return quoted + " is not this server's address";
}

std::string origin_refusal(std::optional<std::string_view> origin, std::string_view host) {
    if (!origin) return "a WebSocket without an Origin";
    for (const std::string_view scheme : {"http://", "https://"})
        if (origin->size() == scheme.size() + host.size() &&
            same_letters(origin->substr(0, scheme.size()), scheme) &&
            same_letters(origin->substr(scheme.size()), host))
            return {};
    return "Origin '" + std::string(origin->substr(0, 80)) + "' is not the page's own";
}

// The name is matched exactly, case included, and the first match wins. Leading spaces of a pair
// and trailing spaces of its value are trimmed, and a pair without '=' is skipped. For "a=1;
// token=xyz", asking for "token" gives "xyz", a view into `cookies`.
std::optional<std::string_view> cookie_value(std::string_view cookies, std::string_view name) {
    while (!cookies.empty()) {
        const std::size_t end = std::min(cookies.find(';'), cookies.size());
        std::string_view pair = cookies.substr(0, end);
        while (pair.starts_with(' ')) pair.remove_prefix(1);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos && pair.substr(0, equals) == name) {
            std::string_view value = pair.substr(equals + 1);
            while (value.ends_with(' ')) value.remove_suffix(1);
            return value;
        }
        cookies = end < cookies.size() ? cookies.substr(end + 1) : std::string_view{};
    }
    return std::nullopt;
}

}  // namespace web
