/*
 * Maps token, key event and help id numbers to and from their names by linear search over the ids
 * tables, and formats and parses the numbers themselves. A label joins a number with its name when
 * the table has one. Parsing tries a number first and falls back to a name, so text that reads as
 * a number never reaches the name table.
 */
#include "names.h"

#include <charconv>
#include <cstdio>
#include <iterator>

namespace host {
namespace {

constexpr auto& kTokens = ids::kTokenNames;
constexpr auto& kKeyEvents = ids::kKeyEventNames;
constexpr auto& kHelpIds = ids::kHelpIdNames;

template <typename Entry, std::size_t N>
const Entry* by_number(const Entry (&table)[N], std::uint32_t number) {
    for (const Entry& entry : table) {
        // Token entries are keyed by a token field and the other tables by id; the requires test
        // picks the field at compile time so one search serves both.
        if constexpr (requires { entry.token; }) {
            if (entry.token == number) return &entry;
        } else {
            if (entry.id == number) return &entry;
        }
    }
    return nullptr;
}

template <typename Entry, std::size_t N>
const Entry* by_name(const Entry (&table)[N], std::string_view name) {
    for (const Entry& entry : table)
        if (name == entry.name) return &entry;
    return nullptr;
}

template <typename Entry, std::size_t N>
std::optional<std::uint32_t> parse_number_or_name(const Entry (&table)[N], std::string_view text) {
    // A number above UINT32_MAX is not rejected here. It falls through to the name lookup, which
    // fails unless some name equals the text.
    if (const auto number = parse_unsigned(text); number && *number <= UINT32_MAX)
        return static_cast<std::uint32_t>(*number);
    if (const Entry* entry = by_name(table, text)) {
        if constexpr (requires { entry->token; })
            return entry->token;
        else
            return entry->id;
    }
    return std::nullopt;
}

// With a null name only the number is kept, so 23 gives "23"; with a name it gives "23 (" plus the
// name plus ")".
std::string with_name(std::string number, const char* name) {
    return name == nullptr ? number : number + " (" + name + ")";
}

}  // namespace

const TokenInfo* find_token(std::uint32_t token) {
    return by_number(kTokens, token);
}
const TokenInfo* find_token(std::string_view name) {
    return by_name(kTokens, name);
}

TokenKind token_kind(std::uint32_t token) {
    const TokenInfo* info = find_token(token);
    return info != nullptr ? info->kind : TokenKind::kNumber;
}

const NamedId* find_key_event(std::uint32_t id) {
    return by_number(kKeyEvents, id);
}
const NamedId* find_key_event(std::string_view name) {
    return by_name(kKeyEvents, name);
}
const NamedId* find_help_id(std::uint32_t id) {
    return by_number(kHelpIds, id);
}
const NamedId* find_help_id(std::string_view name) {
    return by_name(kHelpIds, name);
}

std::string token_label(std::uint32_t token) {
    const TokenInfo* info = find_token(token);
    return with_name(std::to_string(token), info != nullptr ? info->name : nullptr);
}

std::string key_event_label(std::uint32_t id) {
    const NamedId* event = find_key_event(id);
    return with_name(hex(id), event != nullptr ? event->name : nullptr);
}

std::string help_id_label(std::uint32_t id) {
    const NamedId* help = find_help_id(id);
    return with_name(hex(id), help != nullptr ? help->name : nullptr);
}

std::optional<std::uint32_t> parse_token(std::string_view text) {
    return parse_number_or_name(kTokens, text);
}
std::optional<std::uint32_t> parse_key_event(std::string_view text) {
    return parse_number_or_name(kKeyEvents, text);
}
std::optional<std::uint32_t> parse_help_id(std::string_view text) {
    return parse_number_or_name(kHelpIds, text);
}

std::optional<std::uint64_t> parse_unsigned(std::string_view text) {
    int base = 10;
    // At least one character must follow the prefix. "0x" alone stays base 10, parses the 0 and
    // then fails on the x, while "0x1F" gives 31.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Empty text, a value beyond 64 bits (from_chars reports out of range) or any trailing
    // character all give nullopt.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string hex(std::uint64_t value) {
    // 24 bytes hold "0x", sixteen hex digits and the terminator.
    char text[24];
    std::snprintf(text, sizeof text, "0x%llX", static_cast<unsigned long long>(value));
    return text;
}

const char* element_kind_name(std::uint32_t kind) {
    static const char* const kNames[] = {"static image", "needle",       "string", "slider",
                                         "icon",         "moving image", "sprite"};
    // The kind indexes the names directly, so 0 is static image and 6 is sprite; 7 and above read
    // "unknown".
    return kind < std::size(kNames) ? kNames[kind] : "unknown";
}

}  // namespace host
