// Fuzz target: what a browser sends the panel server, its WebSocket messages,
// and the request headers the server reads before it lets a browser in
// (Host, Origin, Cookie, the query's token).
#include <cstdint>
#include <string>
#include <string_view>

#include "access_token.h"
#include "panel_messages.h"
#include "request_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)web::parse_browser_message(text);
    (void)web::json_string(text);
    const std::string own[] = {"0.0.0.0", "192.168.1.20"};
    (void)web::host_refusal(text, 8800, own);
    (void)web::origin_refusal(text, "127.0.0.1:8800");
    (void)web::origin_refusal("http://127.0.0.1:8800", text);
    (void)web::cookie_value(text, "gaugehost-8800");
    if (const auto token = web::query_value(text, "token"))
        (void)web::same_token("browser-token", *token);
    (void)web::token_problem(text);
    return 0;
}
