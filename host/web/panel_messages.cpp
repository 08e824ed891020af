/*
 * Turns a browser's text command into a BrowserMessage and builds two pieces of what the server
 * sends: the binary picture header and JSON string literals. Parsing splits the text into
 * space-separated words, then each verb checks its word count and reads each field with
 * from_chars, accepting only whole words within range. json_string copies ASCII with escapes and
 * valid UTF-8 sequences as they are, replacing anything else byte by byte.
 */
#include "panel_messages.h"

#include <charconv>
#include <cmath>

#include "panel_config.h"

namespace web {
namespace {

// The largest magnitude a coordinate may have.
constexpr double kFarthest = 100000;

// The message's words; at most `limit` + 1, so that one too many is seen.
std::vector<std::string_view> split_words(std::string_view text, std::size_t limit) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    // Only spaces separate words, so a tab stays inside one; runs of spaces are skipped. Stopping
    // after limit + 1 words bounds the work on a long message.
    while (at < text.size() && words.size() <= limit) {
        while (at < text.size() && text[at] == ' ') ++at;
        if (at == text.size()) break;
        // find returns npos for the last word; min turns that into the text's end.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

bool read_window(std::string_view word, int& window) {
    // The whole word must be consumed, so "3x", "+3" or " 3" fail, as do numbers outside 0 to
    // kLastWindowNumber.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), window);
    return error == std::errc{} && end == word.data() + word.size() && window >= 0 &&
           window <= panel::kLastWindowNumber;
}

bool read_coordinate(std::string_view word, double& value) {
    // from_chars accepts "inf" and "nan", which isfinite then rejects; e.g. "1e6" parses but fails
    // the 100000 bound.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc{} && end == word.data() + word.size() && std::isfinite(value) &&
           std::abs(value) <= kFarthest;
}

}  // namespace

std::variant<BrowserMessage, std::string> parse_browser_message(std::string_view text) {
    // The longest command, "down W X Y R", has five words; a sixth word read makes every count
    // check fail.
    const std::vector<std::string_view> words = split_words(text, 5);
    if (words.empty()) return std::string("an empty message");
    const std::string_view verb = words[0];
    // wants(n) is true when exactly n arguments follow the verb.
    const auto wants = [&](std::size_t count) { return words.size() == count + 1; };
    // At most 16 characters of the verb go into the reason.
    const std::string bad = "a malformed '" + std::string(verb.substr(0, 16)) + "' message";
    if (verb == "down" || verb == "point") {
        int window = 0;
        double x = 0;
        double y = 0;
        double reach = 0;
        // "down" takes three or four arguments, the fourth a reach; "point" takes exactly three.
        const bool reaching = verb == "down" && wants(4);
        if ((!wants(3) && !reaching) || !read_window(words[1], window) ||
            !read_coordinate(words[2], x) || !read_coordinate(words[3], y) ||
            (reaching && (!read_coordinate(words[4], reach) || reach < 0 || reach > kLongestReach)))
            return bad;
        if (verb == "down") return PointerDown{window, x, y, reach};
        return PointerRest{window, x, y};
    }
    if (verb == "move") {
        double x = 0;
        double y = 0;
        if (!wants(2) || !read_coordinate(words[1], x) || !read_coordinate(words[2], y)) return bad;
        return PointerMove{x, y};
    }
    if (verb == "up") {
        if (!wants(0)) return bad;
        return PointerUp{};
    }
    if (verb == "toggle") {
        int window = 0;
        if (!wants(1) || !read_window(words[1], window)) return bad;
        return ToggleWindow{window};
    }
    // Any other verb, capped to 16 characters, is reported as unknown.
    return "an unknown message '" + std::string(verb.substr(0, 16)) + "'";
}

std::vector<std::uint8_t> picture_header(int window, int x, int y, int width, int height) {
    std::vector<std::uint8_t> header;
    header.reserve(kPictureHeaderBytes);
    for (const int number : {window, x, y, width, height}) {
        // Each number is cut to 16 bits and written low byte first: 300 gives 0x2C, 0x01, and -1
        // gives 0xFF, 0xFF.
        const auto value = static_cast<std::uint16_t>(number);
        header.push_back(static_cast<std::uint8_t>(value & 0xFF));
        header.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return header;
}

std::string json_string(std::string_view text) {
    std::string out = "\"";
    static constexpr char kHex[] = "0123456789abcdef";
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            if (byte == '"' || byte == '\\') {
                out += '\\';
                out += static_cast<char>(byte);
            } else if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += static_cast<char>(byte);
            }
            ++at;
            continue;
        }
        // A whole UTF-8 sequence goes through as it is; anything else is U+FFFD.
        const std::size_t length = byte >= 0xF0 && byte < 0xF5   ? 4
                                   : byte >= 0xE0                ? 3
                                   : byte >= 0xC2 && byte < 0xE0 ? 2
                                                                 : 0;
        // The byte < 0xF5 test rejects the leads past 0xF4 that the previous line gave length 3.
        bool whole = length > 0 && at + length <= text.size() && byte < 0xF5;
        // Each following byte must have the form 10xxxxxx.
        for (std::size_t next = 1; whole && next < length; ++next)
            whole = (static_cast<unsigned char>(text[at + next]) & 0xC0) == 0x80;
        if (whole && length > 2) {
            // No overlong forms, surrogates or code points past U+10FFFF.
            const auto second = static_cast<unsigned char>(text[at + 1]);
            // "\xED\xA0\x80", a surrogate, fails here and is replaced.
            whole = !(byte == 0xE0 && second < 0xA0) && !(byte == 0xED && second >= 0xA0) &&
                    !(byte == 0xF0 && second < 0x90) && !(byte == 0xF4 && second >= 0x90);
        }
        if (whole) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            // Only one byte is consumed, so each stray continuation byte after a bad lead gets its
            // own U+FFFD.
            out += "\xEF\xBF\xBD";
            ++at;
        }
    }
    out += '"';
    return out;
}

}  // namespace web
