// Fuzz target: the scenario line reader, splitting each line into words, and
// the readers of the words a scenario's values and variables are written in.
#include <cstdint>
#include <sstream>
#include <string>

#include "names.h"
#include "scenario_line.h"
#include "value_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    while (std::getline(in, line)) {
        std::string problem;
        const auto words = host::split_words(line, problem);
        if (!words) continue;
        for (const std::string& word : *words) {
            (void)host::parse_number(word);
            (void)host::parse_unsigned(word);
            if (const auto token = host::parse_token(word)) (void)host::token_label(*token);
        }
    }
    return 0;
}
