/*
 * Splits command-line endpoint text into an address and a port.
 */
#include "endpoint.h"

#include <charconv>
#include <stdexcept>

namespace feed {

Endpoint parse_endpoint(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    Endpoint endpoint;
    if (colon != std::string::npos) endpoint.address = text.substr(0, colon);
    const std::string port = colon == std::string::npos ? text : text.substr(colon + 1);
    unsigned number = 0;
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
    if (port.empty() || endpoint.address.empty() || error != std::errc{} ||
        end != port.data() + port.size() || number > 65535)
        throw std::invalid_argument("'" + text + "' is not ADDRESS:PORT or PORT");
    endpoint.port = static_cast<std::uint16_t>(number);
    return endpoint;
}

}  // namespace feed
