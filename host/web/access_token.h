// The token a browser on another machine must show: the server asks for it
// whenever one is set, and always when it listens beyond the loopback address.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace web {

// 32 hexadecimal digits from the system's random source.
std::string make_token();

// Empty when the token is usable in a URL as it stands (8 to 128 of
// A-Z a-z 0-9 - . _ ~), else what is wrong with it.
std::string token_problem(std::string_view token);

// The raw value of `name` in the query of a request target
// ("/ws?token=abc" gives "abc"); none when absent.
std::optional<std::string_view> query_value(std::string_view target, std::string_view name);

// Compares in time that depends on the lengths only.
bool same_token(std::string_view expected, std::string_view given);

}  // namespace web
