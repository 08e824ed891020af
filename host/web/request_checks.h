// Whether a request comes from the panel's own page: any page of any site can
// make a browser send requests to a loopback address, and a name that a
// hostile DNS server points at 127.0.0.1 reaches the panel too. So every
// request must name this server in its Host, and a WebSocket's Origin must be
// the page's own.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace web {

// Empty when `host` (a request's Host header) names this server: "localhost",
// a loopback address, or one of `own` (the listening address and the one the
// connection came to), with the server's `port` (80 when none is written);
// else why not, for the log.
std::string host_refusal(std::string_view host, std::uint16_t port,
                         std::span<const std::string> own);

// Empty when `origin` (a WebSocket request's Origin) is the page's own, that is
// http:// (or https://) and the request's own Host; else why not. A browser
// always sends an Origin with a WebSocket: one without is refused too.
std::string origin_refusal(std::optional<std::string_view> origin, std::string_view host);

// The value of cookie `name` in a request's Cookie header; none when absent.
std::optional<std::string_view> cookie_value(std::string_view cookies, std::string_view name);

}  // namespace web
