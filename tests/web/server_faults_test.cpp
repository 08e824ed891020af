// One bad moment never ends the server: the real server on the default panel,
// over loopback, with each of its handlers made to throw once. The browser or
// request being served is closed or answered 500 with the cause in the log,
// and a browser that comes afterwards gets the panel as ever.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <boost/asio/connect.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "panel_server.h"
#include "panel_session.h"

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace std::chrono_literals;

// Reads time out instead of hanging a test.
void time_out_reads(tcp::socket& socket) {
    timeval limit{5, 0};
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

// A browser of the panel's own page, with the Host and Origin a browser sends.
class Browser {
  public:
    explicit Browser(std::uint16_t port) : ws_(io_) {
        tcp::resolver resolver(io_);
        net::connect(ws_.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
        time_out_reads(ws_.next_layer());
        const std::string host = "127.0.0.1:" + std::to_string(port);
        ws_.set_option(websocket::stream_base::decorator([host](websocket::request_type& request) {
            request.set(http::field::origin, "http://" + host);
        }));
        ws_.handshake(host, "/ws");
    }
    // The next message: text, or "picture" for a binary one. Throws when the
    // server closed the connection (the close code in code()).
    std::string next() {
        beast::flat_buffer buffer;
        ws_.read(buffer);
        return ws_.got_text() ? beast::buffers_to_string(buffer.data()) : "picture";
    }
    void send(const std::string& text) { ws_.write(net::buffer(text)); }
    std::uint16_t code() const { return ws_.reason().code; }

  private:
    net::io_context io_;
    websocket::stream<tcp::socket> ws_;
};

unsigned page_status(std::uint16_t port) {
    net::io_context io;
    tcp::socket socket(io);
    socket.connect({net::ip::make_address("127.0.0.1"), port});
    time_out_reads(socket);
    http::request<http::empty_body> request(http::verb::get, "/", 11);
    request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
    http::write(socket, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    return response.result_int();
}

class ServerFaults : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        view::SessionOptions options;
        options.panel = std::filesystem::path(GAUGE_PANEL_DIR) / "panel.cfg";
        options.modules = GAUGE_MODULE_DIR;
        options.aircraft = "cruise";  // pictures flow all the time
        session_ = new view::PanelSession(options);
        log_path_ = std::filesystem::temp_directory_path() /
                    ("server-faults-" + std::to_string(::getpid()) + ".log");
        log_ = new std::ofstream(log_path_);
        web::ServerOptions server;
        server.listen = {"127.0.0.1", 0};
        server.log = log_;
        server.fault = [](std::string_view handler) {
            const std::lock_guard hold(lock_);
            if (handler != armed_) return;
            armed_.clear();
            throw std::runtime_error("made to fail in " + std::string(handler));
        };
        server_ = new web::PanelServer(*session_, server);
        thread_ = new std::thread([] { server_->run(); });
    }
    static void TearDownTestSuite() {
        server_->stop();
        thread_->join();
        delete thread_;
        delete server_;
        delete session_;
        delete log_;
        std::filesystem::remove(log_path_);
    }

    static std::string log_text() {
        std::ifstream in(log_path_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Waits until the log holds `text` after `from`.
    static bool logged(const std::string& text, std::size_t from) {
        for (int tries = 0; tries < 100; ++tries) {
            if (log_text().find(text, from) != std::string::npos) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    // A newcomer gets the hello and a picture, and the page is served.
    static void still_serves(const std::string& when) {
        Browser browser(server_->port());
        EXPECT_NE(browser.next().find("\"type\":\"hello\""), std::string::npos) << when;
        std::string message;
        for (int count = 0; count < 20 && message != "picture"; ++count) message = browser.next();
        EXPECT_EQ(message, "picture") << when;
        EXPECT_EQ(page_status(server_->port()), 200u) << when;
    }

    static inline view::PanelSession* session_ = nullptr;
    static inline web::PanelServer* server_ = nullptr;
    static inline std::thread* thread_ = nullptr;
    static inline std::ofstream* log_ = nullptr;
    static inline std::filesystem::path log_path_;
    // The handler to fail once, set by a test and cleared as it fails.
    static void arm(std::string_view handler) {
        const std::lock_guard hold(lock_);
        armed_ = handler;
    }
    static std::string armed() {
        const std::lock_guard hold(lock_);
        return armed_;
    }
    static inline std::mutex lock_;
    static inline std::string armed_;
};

// Reads until the server closes; the close code, or none when it did not.
std::optional<std::uint16_t> closed(Browser& browser) {
    try {
        for (int count = 0; count < 1000; ++count) browser.next();
    } catch (const std::exception&) {
        return browser.code();
    }
    return std::nullopt;
}

TEST_F(ServerFaults, ABrowsersFailureClosesItAlone) {
    struct Case {
        std::string_view handler;
        const char* logged;
    };
    const Case cases[] = {
        {"join", "closed: a failure while joining: made to fail in join"},
        {"catch-up", "closed: a failure while sending: made to fail in catch-up"},
        {"message", "closed: a failure while acting on a message: made to fail in message"},
    };
    for (const Case& c : cases) {
        Browser watcher(server_->port());
        std::string message;
        for (int count = 0; count < 40 && message != "picture"; ++count) message = watcher.next();
        ASSERT_EQ(message, "picture") << "the watcher's first picture";
        const std::size_t from = log_text().size();
        arm(c.handler);
        Browser victim(server_->port());
        if (c.handler == "message") {
            victim.next();
            victim.send("point 0 10 10");
        }
        EXPECT_EQ(closed(victim), static_cast<std::uint16_t>(websocket::close_code::internal_error))
            << c.handler;
        EXPECT_TRUE(logged(c.logged, from)) << c.handler << ":\n" << log_text().substr(from);
        EXPECT_EQ(armed(), "") << c.handler << " was never called";
        message.clear();
        for (int count = 0; count < 40 && message != "picture"; ++count) message = watcher.next();
        EXPECT_EQ(message, "picture") << "the watcher after " << c.handler;
        still_serves(std::string("after ") + std::string(c.handler));
    }
}

TEST_F(ServerFaults, ARequestsFailureAnswers500) {
    const std::size_t from = log_text().size();
    arm("request");
    EXPECT_EQ(page_status(server_->port()), 500u);
    EXPECT_TRUE(logged("a failure answering /: made to fail in request", from)) << log_text();
    still_serves("after a request's failure");
}

TEST_F(ServerFaults, TheServersOwnFailuresAreLoggedAndPassed) {
    for (const std::string_view handler : {"update", "accept", "written"}) {
        const std::size_t from = log_text().size();
        arm(handler);
        if (handler == "accept") {
            EXPECT_ANY_THROW(page_status(server_->port()));
        } else if (handler == "written") {
            EXPECT_NO_THROW(Browser(server_->port()).next());
        }
        for (int tries = 0; tries < 100 && armed() != ""; ++tries)
            std::this_thread::sleep_for(20ms);
        EXPECT_EQ(armed(), "") << handler << " was never called";
        EXPECT_TRUE(logged("made to fail in " + std::string(handler), from)) << handler;
        still_serves("after " + std::string(handler));
    }
}

}  // namespace
