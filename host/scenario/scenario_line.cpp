/*
 * Splits one scenario line into words in a single left-to-right pass, skipping blanks and stopping
 * at a '#' that lies outside quotes; `problem` is written only when the result is nullopt.
 */
#include "scenario_line.h"

namespace host {

std::optional<std::vector<std::string>> split_words(const std::string& line, std::string& problem) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            ++at;
            while (at < line.size() && line[at] != '"') {
                // A backslash takes the next character as it is, so \" stays inside the word and
                // \n gives just n.
                if (line[at] == '\\' && at + 1 < line.size()) ++at;
                word += line[at++];
            }
            // The line ended before a closing quote.
            if (at >= line.size()) {
                problem = "unterminated quoted text";
                return std::nullopt;
            }
            ++at;
            words.push_back(word);
        } else {
            // A bare word also ends at '#' or '"', so a#b gives a and then a comment, and ab"c d"
            // gives ab and "c d".
            const std::size_t end = line.find_first_of(" \t\r#\"", at);
            words.push_back(line.substr(at, end == std::string::npos ? end : end - at));
            at = end == std::string::npos ? line.size() : end;
        }
    }
    return words;
}

}  // namespace host
