/*
 * Makes, checks, finds and compares the access tokens a browser presents. Tokens made here are 32
 * lowercase hex digits, token_problem limits any token to URL-safe characters, query_value pulls
 * one out of a request target and same_token compares it.
 */
#include "access_token.h"

#include <random>

namespace web {

std::string make_token() {
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string token;
    for (int word = 0; word < 4; ++word) {
        std::uint32_t bits = source();
        // Each of the four 32-bit draws gives eight hex digits, lowest four bits first, for 32
        // digits in all.
        for (int digit = 0; digit < 8; ++digit, bits >>= 4) token += kHex[bits & 0xF];
    }
    return token;
}

std::string token_problem(std::string_view token) {
    // Length is checked before characters, so a token that is too long reports only its length.
    if (token.size() < 8 || token.size() > 128)
        return "a token has 8 to 128 characters, this one " + std::to_string(token.size());
    for (const char c : token) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (!plain) return "a token holds only A-Z a-z 0-9 - . _ ~";
    }
    return {};
}

std::optional<std::string_view> query_value(std::string_view target, std::string_view name) {
    // Splits the query at & and each pair at its first =, then returns the first pair whose name
    // matches exactly. "token" with no = and "token=" both give an empty value. Nothing is
    // percent-decoded: "/ws?a=1&token=x%41" gives "x%41".
    const std::size_t mark = target.find('?');
    if (mark == std::string_view::npos) return std::nullopt;
    std::string_view query = target.substr(mark + 1);
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const std::size_t equals = pair.find('=');
        if (pair.substr(0, equals) == name)
            return equals == std::string_view::npos ? std::string_view{} : pair.substr(equals + 1);
        query = end < query.size() ? query.substr(end + 1) : std::string_view{};
    }
    return std::nullopt;
}

bool same_token(std::string_view expected, std::string_view given) {
    // A length mismatch is kept in difference and does not return early. The loop always runs over
    // expected's length and reads 0 past the end of a shorter given, so its time follows
    // expected's length only.
    unsigned difference = expected.size() == given.size() ? 0 : 1;
    for (std::size_t at = 0; at < expected.size(); ++at)
        difference |= static_cast<unsigned char>(expected[at]) ^
                      static_cast<unsigned char>(at < given.size() ? given[at] : 0);
    return difference == 0;
}

}  // namespace web
