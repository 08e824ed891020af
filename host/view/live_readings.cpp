/*
 * Builds the inspector's text rows from live host state: every named token with its current value,
 * the elements of a placed gauge, and the tail of the key event log. set_variable goes the other
 * way: it parses typed text and stores it under a token according to that token's kind.
 */
#include "live_readings.h"

#include <algorithm>

#include "names.h"
#include "value_text.h"

namespace view {

std::vector<VariableRow> variable_rows(const host::HostVariables& variables) {
    std::vector<VariableRow> rows;
    for (const ids::TokenName& token : ids::kTokenNames) {
        const bool whole = token.kind == ids::TokenKind::kWhole;
        // Whole tokens show their 32-bit value in hex and other tokens go through format_number,
        // so the value column is text either way.
        rows.push_back({token.token, token.name, whole,
                        whole ? host::hex(variables.whole(token.token))
                              : host::format_number(variables.number(token.token))});
    }
    return rows;
}

std::string set_variable(host::HostVariables& variables, std::uint32_t token,
                         std::string_view text) {
    const std::string label = host::token_label(token);
    if (host::token_kind(token) == ids::TokenKind::kWhole) {
        const std::optional<std::uint64_t> value = host::parse_unsigned(text);
        // The parse yields 64 bits, so values above 0xFFFFFFFF are rejected instead of being
        // truncated.
        if (!value || *value > 0xFFFFFFFFu)
            return "'" + std::string(text) + "' is no 32-bit whole number for token " + label;
        variables.set_whole(token, static_cast<std::uint32_t>(*value));
        // An empty string signals success.
        return {};
    }
    const std::optional<double> value = host::parse_number(text);
    if (!value) return "'" + std::string(text) + "' is no number for token " + label;
    variables.set_number(token, *value);
    return {};
}

std::vector<ElementRow> element_rows(const host::Placement& placement) {
    std::vector<ElementRow> rows;
    for (const host::ElementState& state : placement.elements()) {
        ElementRow row{state.number,
                       state.depth,
                       host::element_kind_name(state.element->kind),
                       {},
                       state.hidden};
        // Strings are quoted and icons are named by image number; either may still be followed by
        // numeric values.
        if (state.element->kind == gauge::kString) {
            row.value = "\"" + state.text + "\"";
        } else if (state.element->kind == gauge::kIcon) {
            row.value = "image " + std::to_string(state.image);
        }
        // value_count is clamped to 0..3, so at most three values are appended and a negative
        // count appends none.
        const int count = std::clamp(state.value_count, 0, 3);
        for (int at = 0; at < count; ++at)
            row.value += (row.value.empty() ? "" : " ") + host::format_number(state.values[at]);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> recent_key_events(const host::HostLog& log, std::size_t count) {
    const auto& events = log.key_events();
    std::vector<std::string> lines;
    // Reading starts count entries from the end, or at 0 when the log is shorter; a count of 0
    // yields no lines.
    for (std::size_t at = events.size() > count ? events.size() - count : 0; at < events.size();
         ++at)
        lines.push_back(host::key_event_label(events[at].id) + " " + host::hex(events[at].value));
    return lines;
}

}  // namespace view
