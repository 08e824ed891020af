// The server's parts that need no network: the browser's messages, JSON text,
// picture headers, tokens, the message rate and the PNG rectangles.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <limits>

#include "access_token.h"
#include "message_rate.h"
#include "panel_messages.h"
#include "panel_server.h"
#include "png_rectangle.h"
#include "request_checks.h"

namespace {

using web::BrowserMessage;

// One row of the table: the message text, and the exact reason the parser must give for refusing
// it, or null when the parser must take it.
struct MessageCase {
    const char* text;
    const char* error;  // null: taken
};

// parse_browser_message returns a variant holding either a BrowserMessage or the refusal text, and
// the table marks the edges on both sides. Window numbers run from 0 to 65535, coordinates of
// magnitude 100000 are taken and 100000.5 is not, and numbers that are not finite are refused. An
// unknown first word is quoted in the reason, and a long one is cut short. A tab does not split
// words, so "down\t0" is taken as one unknown word.
TEST(BrowserMessages, AreTakenOnlyWhole) {
    const MessageCase cases[] = {
        {"down 0 12.5 30", nullptr},
        {"down 65535 -100000 100000", nullptr},  // the last window number a panel may have
        {"toggle 1000", nullptr},
        {"point 3 0 0", nullptr},
        {"move 1.25 -7", nullptr},
        {"up", nullptr},
        {"toggle 1", nullptr},
        {"  up  ", nullptr},  // spaces around words
        {"", "an empty message"},
        {"   ", "an empty message"},
        {"down 65536 0 0", "a malformed 'down' message"},  // past the last window number
        {"down -1 0 0", "a malformed 'down' message"},
        {"down 0.00 1 1", "a malformed 'down' message"},  // a window is a whole number
        {"down 0 100000.5 0", "a malformed 'down' message"},
        {"down 0 nan 0", "a malformed 'down' message"},
        {"down 0 inf 0", "a malformed 'down' message"},
        {"down 0 1e400 0", "a malformed 'down' message"},
        {"down 0 1", "a malformed 'down' message"},
        {"down 0 1 2 3", nullptr},  // a finger's reach
        {"down 0 1 2 200", nullptr},
        {"down 0 1 2 200.5", "a malformed 'down' message"},
        {"down 0 1 2 -1", "a malformed 'down' message"},
        {"down 0 1 2 3 4", "a malformed 'down' message"},
        {"point 0 1 2 3", "a malformed 'point' message"},
        {"down 0 1x 2", "a malformed 'down' message"},
        {"move 1", "a malformed 'move' message"},
        {"up now", "a malformed 'up' message"},
        {"toggle", "a malformed 'toggle' message"},
        {"toggle 0x1", "a malformed 'toggle' message"},
        {"DOWN 0 1 2", "an unknown message 'DOWN'"},
        {"drop table", "an unknown message 'drop'"},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "an unknown message 'aaaaaaaaaaaaaaaa'"},
        {"down\t0 1 2", "an unknown message 'down\t0'"},
    };
    // An accepted case only needs the BrowserMessage alternative, while a refused case must match
    // the reason word for word; a message that was taken when it should have been refused gets a
    // failure of its own.
    for (const MessageCase& c : cases) {
        const auto parsed = web::parse_browser_message(c.text);
        if (c.error == nullptr)
            EXPECT_TRUE(std::holds_alternative<BrowserMessage>(parsed)) << "'" << c.text << "'";
        else if (const auto* why = std::get_if<std::string>(&parsed))
            EXPECT_EQ(*why, c.error) << "'" << c.text << "'";
        else
            ADD_FAILURE() << "'" << c.text << "' was taken";
    }
}

// std::get throws when the parsed variant holds another alternative, so a message parsed as the
// wrong kind fails the test here instead of reading a wrong field.
TEST(BrowserMessages, CarryTheirNumbers) {
    const auto down = std::get<BrowserMessage>(web::parse_browser_message("down 2 10.5 -3"));
    const auto& pressed = std::get<web::PointerDown>(down);
    EXPECT_EQ(pressed.window, 2);
    EXPECT_DOUBLE_EQ(pressed.x, 10.5);
    EXPECT_DOUBLE_EQ(pressed.y, -3);
    const auto move = std::get<BrowserMessage>(web::parse_browser_message("move 4 5"));
    EXPECT_DOUBLE_EQ(std::get<web::PointerMove>(move).y, 5);
    const auto toggle = std::get<BrowserMessage>(web::parse_browser_message("toggle 6"));
    EXPECT_EQ(std::get<web::ToggleWindow>(toggle).window, 6);
}

TEST(JsonText, EscapesWhatJsonAndUtf8Need) {
    // The zero byte is appended as a char, because a string literal would end at it and the case
    // would never reach json_string.
    const std::pair<std::string, std::string> cases[] = {
        {"Main panel", "\"Main panel\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {std::string("tab\tnew\nzero") + '\0', "\"tab\\u0009new\\u000azero\\u0000\""},
        {"\xC3\xA9t\xC3\xA9", "\"\xC3\xA9t\xC3\xA9\""},                // été, whole
        {"\xE2\x82\xAC", "\"\xE2\x82\xAC\""},                          // the euro sign
        {"\xF0\x9F\x9B\xA9", "\"\xF0\x9F\x9B\xA9\""},                  // a four-byte sequence
        {"caf\xE9", "\"caf\xEF\xBF\xBD\""},                            // Latin-1, not UTF-8
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                  // an overlong '/'
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"\xE2\x82", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},  // cut short at the end
    };
    for (const auto& [text, json] : cases) EXPECT_EQ(web::json_string(text), json) << text;
}

// picture_header writes its five values as 16-bit words, low byte first. For example, 0x0101 gives
// 1,1, 0x1234 gives 0x34,0x12 and 65535 gives 0xFF,0xFF, ten bytes in all, which
// kPictureHeaderBytes must equal.
TEST(PictureHeader, IsFiveLittleEndianWords) {
    const std::vector<std::uint8_t> header = web::picture_header(1, 0x0101, 2, 0x1234, 65535);
    EXPECT_EQ(header, (std::vector<std::uint8_t>{1, 0, 1, 1, 2, 0, 0x34, 0x12, 0xFF, 0xFF}));
    EXPECT_EQ(header.size(), web::kPictureHeaderBytes);
}

// token_problem returns an empty string for a usable token and a reason otherwise. Eight
// characters pass while seven and 129 are refused, and so is a space, '&' or '%'. same_token
// matches only whole, equal strings, so a prefix, a longer string or an empty one never matches.
TEST(Tokens, AreMadeUsableAndComparedWhole) {
    const std::string made = web::make_token();
    EXPECT_EQ(made.size(), 32u);
    EXPECT_EQ(web::token_problem(made), "");
    EXPECT_NE(made, web::make_token());
    EXPECT_EQ(web::token_problem("abcdefgh"), "");
    EXPECT_NE(web::token_problem("abcdefg"), "");  // 7 characters
    EXPECT_NE(web::token_problem(std::string(129, 'a')), "");
    EXPECT_NE(web::token_problem("abcd efgh"), "");
    EXPECT_NE(web::token_problem("abcd&efgh"), "");
    EXPECT_NE(web::token_problem("abcd%20efgh"), "");
    EXPECT_TRUE(web::same_token("abcdefgh", "abcdefgh"));
    EXPECT_FALSE(web::same_token("abcdefgh", "abcdefgi"));
    EXPECT_FALSE(web::same_token("abcdefgh", "abcdefg"));
    EXPECT_FALSE(web::same_token("abcdefgh", "abcdefghi"));
    EXPECT_FALSE(web::same_token("abcdefgh", ""));
}

// query_value matches the key exactly, so "tokens" is not "token". A key without '=' gives an
// empty value rather than nullopt, and nullopt means the key is absent or there is no query.
TEST(Tokens, AreFoundInTheQuery) {
    using web::query_value;
    EXPECT_EQ(query_value("/ws?token=abc", "token"), "abc");
    EXPECT_EQ(query_value("/?a=1&token=xyz&b=2", "token"), "xyz");
    EXPECT_EQ(query_value("/?token=", "token"), "");
    EXPECT_EQ(query_value("/?token", "token"), "");
    EXPECT_EQ(query_value("/?tokens=abc", "token"), std::nullopt);
    EXPECT_EQ(query_value("/ws", "token"), std::nullopt);
    EXPECT_EQ(query_value("/?&&", "token"), std::nullopt);
}

// The numbers show the meaning of MessageRate(10, 20): 20 messages are taken at once at time 1.0,
// and 0.05 s later only half a message has come back, which is 10 per second. At 1.15 the 0.15 s
// since 1.0 give 1.5 messages, so one is taken.
TEST(MessageRate, AllowsTheBurstThenTheRate) {
    web::MessageRate rate(10, 20);
    int taken = 0;
    for (int i = 0; i < 30; ++i) taken += rate.take(1.0) ? 1 : 0;
    EXPECT_EQ(taken, 20);
    EXPECT_FALSE(rate.take(1.05));  // half a message refilled
    EXPECT_TRUE(rate.take(1.15));
    EXPECT_FALSE(rate.take(0.5));  // a clock that goes back refills nothing
    taken = 0;
    for (int i = 0; i < 100; ++i) taken += rate.take(100.0) ? 1 : 0;
    EXPECT_EQ(taken, 20);  // a long pause refills the burst, no more
}

// is_loopback accepts any 127.x.y.y address and ::1, but only as literal addresses. The
// unspecified address, a private one, a name and the empty string are refused.
TEST(Loopback, IsTheLoopbackNetworkOnly) {
    EXPECT_TRUE(web::is_loopback("127.0.0.1"));
    EXPECT_TRUE(web::is_loopback("127.1.2.3"));
    EXPECT_TRUE(web::is_loopback("::1"));
    EXPECT_FALSE(web::is_loopback("0.0.0.0"));
    EXPECT_FALSE(web::is_loopback("192.168.1.10"));
    EXPECT_FALSE(web::is_loopback("localhost"));  // a name, not an address
    EXPECT_FALSE(web::is_loopback(""));
}

// host_refusal returns empty when the Host header names this port together with a loopback
// address, "localhost" in any letter case, or one of the given own addresses, including the
// IPv4-mapped IPv6 form of one. A host without a port counts as port 80. A malformed or overlong
// port and an unbracketed IPv6 address are refused.
TEST(RequestChecks, TakeOnlyThisServersNames) {
    const std::string own[] = {"0.0.0.0", "192.168.1.20"};  // listening, and the connection's
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1:8800", true},
        {"127.9.9.9:8800", true},
        {"localhost:8800", true},
        {"LocalHost:8800", true},
        {"[::1]:8800", true},
        {"192.168.1.20:8800", true},
        {"[::ffff:192.168.1.20]:8800", true},
        {"192.168.1.21:8800", false},  // another machine's address
        {"rebind.example:8800", false},
        {"localhost.rebind.example:8800", false},
        {"127.0.0.1:8801", false},  // another port, another origin
        {"127.0.0.1", false},       // port 80
        {"127.0.0.1:", false},
        {"127.0.0.1:8800x", false},
        {"127.0.0.1:99999999999", false},
        {"::1:8800", false},  // an IPv6 address needs its brackets
        {"[::1", false},
        {":8800", false},
        {"", false},
        {"0.0.0.0:8800", true},  // the listening address itself
    };
    for (const auto& [host, taken] : cases)
        EXPECT_EQ(web::host_refusal(host, 8800, own).empty(), taken) << "'" << host << "'";
    // A refusal carries a reason, and with port 80 a bare name needs no port to be taken.
    EXPECT_TRUE(web::host_refusal("example:80", 80, {}).find("not this server's name") !=
                std::string::npos);
    EXPECT_TRUE(web::host_refusal("localhost", 80, {}).empty());
}

// origin_refusal takes an http or https origin, with the scheme in any letter case, whose host and
// port equal the given ones exactly. A trailing slash, "null", an empty or missing Origin and a ws
// scheme are refused.
TEST(RequestChecks, TakeOnlyThePagesOwnOrigin) {
    const std::pair<std::optional<std::string_view>, bool> cases[] = {
        {"http://127.0.0.1:8800", true},
        {"HTTP://127.0.0.1:8800", true},
        {"https://127.0.0.1:8800", true},
        {"http://127.0.0.1:8801", false},
        {"http://127.0.0.1:8800/", false},
        {"http://evil.example", false},
        {"null", false},
        {"", false},
        {"ws://127.0.0.1:8800", false},
        {std::nullopt, false},
    };
    for (const auto& [origin, taken] : cases)
        EXPECT_EQ(web::origin_refusal(origin, "127.0.0.1:8800").empty(), taken)
            << "'" << origin.value_or("(none)") << "'";
}

// cookie_value splits the header on ';', skipping spaces, and matches the name exactly. Unlike
// query_value, a bare name with no '=' gives nullopt, not an empty value.
TEST(RequestChecks, FindTheTokensCookie) {
    using web::cookie_value;
    EXPECT_EQ(cookie_value("gaugehost-8800=abc", "gaugehost-8800"), "abc");
    EXPECT_EQ(cookie_value("a=1; gaugehost-8800=abc; b=2", "gaugehost-8800"), "abc");
    EXPECT_EQ(cookie_value("a=1;gaugehost-8800=", "gaugehost-8800"), "");
    EXPECT_EQ(cookie_value("gaugehost-8801=abc", "gaugehost-8800"), std::nullopt);
    EXPECT_EQ(cookie_value("xgaugehost-8800=abc", "gaugehost-8800"), std::nullopt);
    EXPECT_EQ(cookie_value("gaugehost-8800", "gaugehost-8800"), std::nullopt);
    EXPECT_EQ(cookie_value(";;; ", "gaugehost-8800"), std::nullopt);
    EXPECT_EQ(cookie_value("", "gaugehost-8800"), std::nullopt);
}

// Reads a PNG back with libpng, as RGB.
std::vector<std::uint8_t> read_rgb(const std::vector<std::uint8_t>& bytes, int& width,
                                   int& height) {
    // libpng's simplified API needs a zeroed png_image with version set before begin_read fills in
    // the width and height.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_NE(png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()), 0);
    // The format is set after the header is read, so finish_read converts to 8-bit RGB, and
    // PNG_IMAGE_SIZE sizes the buffer for three bytes a pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed with no padding, which the index arithmetic below relies
    // on.
    EXPECT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0);
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

// Red is x*30 and green is y*50, so a pixel taken from the wrong place shows up as a mismatch.
TEST(PngRectangle, HoldsExactlyTheBoxsPixels) {
    render::Image picture(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            picture.set_pixel(
                x, y,
                {static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 50), 200, 255});
    // The boxes read as left, top, right, bottom with the ends excluded. For example, {2,1,5,4}
    // gives 5-2=3 by 4-1=3 from (2,1), and {5,3,90,90} clips to 7-5=2 by 5-3=2.
    struct Case {
        render::Box box;
        int width, height, x0, y0;
    };
    const Case cases[] = {
        {{0, 0, 7, 5}, 7, 5, 0, 0},   {{2, 1, 5, 4}, 3, 3, 2, 1},
        {{6, 4, 7, 5}, 1, 1, 6, 4},    // the last pixel
        {{-3, -3, 2, 2}, 2, 2, 0, 0},  // clipped at the top left
        {{5, 3, 90, 90}, 2, 2, 5, 3},  // and at the bottom right
    };
    for (const Case& c : cases) {
        // Two bytes are placed in front so the test can check that append_png adds after existing
        // content rather than replacing it.
        std::vector<std::uint8_t> bytes{9, 9};  // appended after what is there
        web::append_png(picture, c.box, bytes);
        ASSERT_EQ(bytes[0], 9);
        const std::vector<std::uint8_t> png(bytes.begin() + 2, bytes.end());
        int width = 0;
        int height = 0;
        const std::vector<std::uint8_t> rgb = read_rgb(png, width, height);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Only red, green and blue are compared, because the PNG is read back as RGB.
                const render::Rgba want = picture.pixel(c.x0 + x, c.y0 + y);
                const std::uint8_t* got = &rgb[(y * width + x) * 3];
                EXPECT_EQ(got[0], want.r);
                EXPECT_EQ(got[1], want.g);
                EXPECT_EQ(got[2], want.b);
            }
    }
    std::vector<std::uint8_t> empty;
    // A box with no width still gives a valid PNG of one pixel; only the product is checked,
    // leaving open which side is 1.
    web::append_png(picture, {4, 4, 4, 9}, empty);  // an empty box: one pixel
    int width = 0;
    int height = 0;
    read_rgb(empty, width, height);
    EXPECT_EQ(width * height, 1);
}

// A browser's picture queue is bounded by the pictures' bytes: a picture must
// not keep the room of its raw pixels (a whole window's is megabytes).
TEST(PngRectangle, KeepsNoRoomBeyondThePng) {
    // A uniform grey of 800 x 600 = 480000 pixels compresses to a small PNG. A capacity within 64
    // bytes of the size shows that no pixel-sized reserve is left behind in the vector.
    render::Image picture(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) picture.set_pixel(x, y, {40, 40, 40, 255});
    for (const render::Box& box : {render::Box{0, 0, 800, 600}, render::Box{10, 10, 90, 40}}) {
        std::vector<std::uint8_t> bytes{1, 2, 3};
        web::append_png(picture, box, bytes);
        EXPECT_LE(bytes.capacity(), bytes.size() + 64) << box.width() << "x" << box.height();
    }
}

}  // namespace
