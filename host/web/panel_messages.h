// What a browser and the panel server say to each other over the WebSocket.
//
// The browser sends short text messages, one command each, words apart:
//   down W X Y    the pointer pressed on window W at picture point (X, Y)
//   down W X Y R  a finger pressed there: a click area within R picture
//                 units of it is pressed when none is under it
//   move X Y      the pressed pointer moved (picture point of the same window)
//   up            the pointer let go
//   point W X Y   the pointer rests there: the server answers with a "point"
//   toggle W      open or close window W, as its close box or button would
// Window numbers are those of the panel configuration; picture points are in
// the window's own pixels.
//
// The server sends JSON text ("hello", "open", "point", "stale", see
// panel_server.h) and binary pictures: a header of five little-endian 16-bit
// numbers (window, x, y, width, height) and then the PNG of that rectangle.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace web {

struct PointerDown {
    int window = 0;
    double x = 0;
    double y = 0;
    double reach = 0;  // 0 to kLongestReach
};
inline constexpr double kLongestReach = 200;
struct PointerMove {
    double x = 0;
    double y = 0;
};
struct PointerUp {};
struct PointerRest {
    int window = 0;
    double x = 0;
    double y = 0;
};
struct ToggleWindow {
    int window = 0;
};

using BrowserMessage = std::variant<PointerDown, PointerMove, PointerUp, PointerRest, ToggleWindow>;

// The message, or why it is not one (for the log and the close reason).
// Window numbers run 0 to panel::kLastWindowNumber, as in a panel
// configuration, and coordinates within +/- 100000.
std::variant<BrowserMessage, std::string> parse_browser_message(std::string_view text);

// The header of a binary picture message, followed by `png`.
inline constexpr std::size_t kPictureHeaderBytes = 10;
std::vector<std::uint8_t> picture_header(int window, int x, int y, int width, int height);

// `text` as a JSON string, quotes included; bytes below 0x20, quotes and
// backslashes escaped, anything that is not UTF-8 replaced by U+FFFD.
std::string json_string(std::string_view text);

}  // namespace web
