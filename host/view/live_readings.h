// What the inspector shows: host variables by name with their live values,
// the key events sent, a gauge's element tree with what each element shows.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host.h"
#include "host_log.h"

namespace view {

struct VariableRow {
    std::uint32_t token = 0;
    std::string name;
    bool whole = false;  // an integer in the low 32 bits, shown in hex
    std::string value;
};

// Every named token, in the order of the names table.
std::vector<VariableRow> variable_rows(const host::HostVariables& variables);

// Sets a variable from text as a person types it: a number ("1.5", "nan",
// "inf") for number tokens, a whole number ("0x2250", "42") for whole-number
// ones. Returns an error naming the text and token, empty on success.
std::string set_variable(host::HostVariables& variables, std::uint32_t token,
                         std::string_view text);

struct ElementRow {
    int number = 0;
    int depth = 0;
    std::string kind;
    std::string value;    // values, text or image as the element uses them
    bool hidden = false;  // the hide bit at the last update
};

std::vector<ElementRow> element_rows(const host::Placement& placement);

// The last `count` key events sent, oldest first: "0x100AB (COM 1 set active
// frequency) 0x2250".
std::vector<std::string> recent_key_events(const host::HostLog& log, std::size_t count);

}  // namespace view
