#include "panel_server.h"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "access_token.h"
#include "embedded_page.h"
#include "message_rate.h"
#include "panel_messages.h"
#include "png_rectangle.h"

namespace web {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kTick = 55ms;  // 18 updates a second, as the simulator
constexpr std::size_t kHeaderLimit = 8 * 1024;
constexpr std::size_t kMessageLimit = 1024;
constexpr double kMessagesPerSecond = 120;
constexpr double kMessageBurst = 240;
constexpr std::size_t kPicturesBehind = 4 * 1024 * 1024;
constexpr std::size_t kPageConnections = 64;
constexpr auto kRequestTimeout = 10s;
constexpr const char* kVersion = "1.0.0";

struct Outgoing {
    bool binary = false;
    std::vector<std::uint8_t> bytes;
};
using OutgoingPtr = std::shared_ptr<const Outgoing>;

OutgoingPtr text_message(const std::string& text) {
    return std::make_shared<const Outgoing>(Outgoing{false, {text.begin(), text.end()}});
}

std::string content_type(std::string_view name) {
    if (name.ends_with(".html")) return "text/html; charset=utf-8";
    if (name.ends_with(".js")) return "text/javascript; charset=utf-8";
    if (name.ends_with(".css")) return "text/css; charset=utf-8";
    if (name.ends_with(".svg")) return "image/svg+xml";
    return "application/octet-stream";
}

// The embedded file a request path names ("/" is the page); null for any other.
const EmbeddedFile* page_file(std::string_view target) {
    const std::string_view path = target.substr(0, target.find('?'));
    const std::string_view name = path == "/" ? "index.html" : path.substr(1);
    if (!path.starts_with('/')) return nullptr;
    for (const EmbeddedFile& file : embedded_page())
        if (file.name == name) return &file;
    return nullptr;
}

// [1,2,3]
std::string json_numbers(const std::vector<int>& numbers) {
    std::string text = "[";
    for (std::size_t at = 0; at < numbers.size(); ++at)
        text += (at > 0 ? "," : "") + std::to_string(numbers[at]);
    return text + "]";
}

// ["a","b"]
std::string json_strings(const std::vector<std::string>& texts) {
    std::string text = "[";
    for (std::size_t at = 0; at < texts.size(); ++at)
        text += (at > 0 ? "," : "") + json_string(texts[at]);
    return text + "]";
}

std::string describe(const tcp::endpoint& endpoint) {
    std::ostringstream out;
    out << endpoint;
    return out.str();
}

}  // namespace

bool is_loopback(const std::string& address) {
    boost::system::error_code error;
    const net::ip::address parsed = net::ip::make_address(address, error);
    return !error && parsed.is_loopback();
}

class Browser;
class PageConnection;

// Handlers hold the server by reference: it outlives run(), after which they
// are only destroyed, never called.
class PanelServer::Impl {
  public:
    Impl(view::PanelSession& session, ServerOptions options)
        : session_(session),
          options_(std::move(options)),
          acceptor_(io_),
          tick_(io_),
          signals_(io_, SIGINT, SIGTERM) {
        if (options_.token) {
            if (const std::string problem = token_problem(*options_.token); !problem.empty())
                throw std::invalid_argument(problem);
        } else if (!is_loopback(options_.listen.address)) {
            throw std::invalid_argument("listening on " + options_.listen.address +
                                        " needs a token");
        }
        boost::system::error_code error;
        const net::ip::address address = net::ip::make_address(options_.listen.address, error);
        if (error) throw std::runtime_error("'" + options_.listen.address + "' is not an address");
        const tcp::endpoint where{address, options_.listen.port};
        const auto fail = [&](const char* what) {
            throw std::runtime_error("cannot " + std::string(what) + " " + describe(where) + ": " +
                                     error.message());
        };
        if (acceptor_.open(where.protocol(), error)) fail("open a socket for");
        if (acceptor_.set_option(net::socket_base::reuse_address(true), error)) fail("set up");
        if (acceptor_.bind(where, error)) fail("listen on");
        if (acceptor_.listen(net::socket_base::max_listen_connections, error)) fail("listen on");
        port_ = acceptor_.local_endpoint().port();
    }

    std::uint16_t port() const { return port_; }
    std::string url() const {
        const bool six = options_.listen.address.find(':') != std::string::npos;
        std::string url = "http://" +
                          (six ? "[" + options_.listen.address + "]" : options_.listen.address) +
                          ":" + std::to_string(port_) + "/";
        if (options_.token) url += "?token=" + *options_.token;
        return url;
    }

    void run() {
        signals_.async_wait([this](auto error, int) {
            if (!error) shutdown();
        });
        accept();
        last_tick_ = Clock::now();
        schedule_tick();
        io_.run();
    }
    void stop() {
        net::post(io_, [this] { shutdown(); });
    }

    void say(const std::string& line) {
        if (options_.log != nullptr) *options_.log << "serve: " << line << std::endl;
    }

    // Whether a request may have the page or the WebSocket; the refusal's
    // status and reason when not.
    std::optional<std::pair<http::status, std::string>> refusal(std::string_view target) const {
        if (!options_.token) return std::nullopt;
        const std::optional<std::string_view> given = query_value(target, "token");
        if (!given || !same_token(*options_.token, *given))
            return std::pair{http::status::forbidden, std::string("a token is needed")};
        return std::nullopt;
    }
    bool has_room() const { return browsers_.size() < options_.max_clients; }
    bool page_connection_opened() {
        if (page_connections_ >= kPageConnections) return false;
        ++page_connections_;
        return true;
    }
    void page_connection_closed() { --page_connections_; }

    void join(const std::shared_ptr<Browser>& browser);
    void leave(Browser& browser);
    void act(Browser& browser, const BrowserMessage& message);
    void send_whole_windows(Browser& browser);
    net::io_context& io() { return io_; }

  private:
    void accept();
    void schedule_tick();
    void refresh();
    void refresh_soon() {
        if (refresh_posted_) return;
        refresh_posted_ = true;
        net::post(io_, [this] {
            refresh_posted_ = false;
            refresh();
        });
    }
    void broadcast(const OutgoingPtr& message);
    OutgoingPtr picture(int window, const render::Image& image, const render::Box& box) const;
    std::string hello() const;
    std::string open_message() const;
    void shutdown();

    view::PanelSession& session_;
    ServerOptions options_;
    net::io_context io_;
    tcp::acceptor acceptor_;
    net::steady_timer tick_;
    net::signal_set signals_;
    std::uint16_t port_ = 0;
    Clock::time_point last_tick_;
    bool refresh_posted_ = false;
    bool stopping_ = false;
    std::map<int, std::shared_ptr<Browser>> browsers_;  // by number
    int next_number_ = 1;
    std::size_t page_connections_ = 0;
    int holder_ = 0;         // the browser whose pointer holds a gauge; 0: none
    std::vector<int> open_;  // window numbers, as last sent
    bool stale_ = false;
    // The controls FlightGear did not take, as the browsers were last told.
    std::vector<std::string> not_taken_;
    std::string not_taken_message() const;

    friend class Browser;
};

// One browser's WebSocket: reads its messages one at a time and writes what
// the server sends it in order, pictures dropped when it falls behind.
class Browser : public std::enable_shared_from_this<Browser> {
  public:
    Browser(PanelServer::Impl& server, beast::tcp_stream&& stream)
        : server_(&server), ws_(std::move(stream)), rate_(kMessagesPerSecond, kMessageBurst) {
        boost::system::error_code ignored;
        peer_ = describe(beast::get_lowest_layer(ws_).socket().remote_endpoint(ignored));
    }

    void start(http::request<http::empty_body> request) {
        beast::get_lowest_layer(ws_).expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = 10s;
        timeout.idle_timeout = 20s;
        timeout.keep_alive_pings = true;
        ws_.set_option(timeout);
        ws_.read_message_max(kMessageLimit);
        ws_.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
            response.set(http::field::server, "gaugehost");
        }));
        ws_.async_accept(request, [self = shared_from_this()](beast::error_code error) {
            if (error) {
                self->server_->say(self->peer_ + ": no WebSocket: " + error.message());
                return;
            }
            self->server_->join(self);
            self->read();
        });
    }

    int number = 0;
    const std::string& peer() const { return peer_; }
    // The last cursor and help sent, so that an unchanged answer is not sent again.
    std::pair<std::int32_t, std::string> pointed{-2, ""};

    void send(const OutgoingPtr& message) {
        if (closing_) return;
        if (message->binary && queued_ + message->bytes.size() > kPicturesBehind) {
            // Fallen behind: what it has not been sent yet is old; the whole
            // windows go once the queue is empty.
            drop_pictures();
            whole_windows_due_ = true;
            return;
        }
        if (!message->binary && queued_ > 2 * kPicturesBehind) {
            close(websocket::close_code::policy_error, "cannot keep up");
            return;
        }
        queue_.push_back(message);
        queued_ += message->bytes.size();
        if (!writing_) write_next();
    }

    void close(websocket::close_code code, const std::string& reason) {
        if (closing_) return;
        closing_ = true;
        server_->say("browser " + std::to_string(number) + " (" + peer_ + ") closed: " + reason);
        ws_.async_close(websocket::close_reason(code, reason),
                        [self = shared_from_this()](beast::error_code) { self->gone(); });
    }

    void hang_up() {
        closing_ = true;
        boost::system::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).close();
    }

  private:
    void read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
            self->on_read(error);
        });
    }

    void on_read(beast::error_code error) {
        if (error) {
            if (!closing_) {
                const bool normal = error == websocket::error::closed || error == net::error::eof ||
                                    error == net::error::connection_reset ||
                                    error == net::error::not_connected;
                server_->say("browser " + std::to_string(number) + " (" + peer_ + ") " +
                             (normal ? "left" : "closed: " + error.message()));
            }
            closing_ = true;
            gone();
            return;
        }
        const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
        if (!ws_.got_text()) {
            close(websocket::close_code::unknown_data, "binary messages are not taken");
        } else if (!rate_.take(now)) {
            close(websocket::close_code::policy_error, "too many messages");
        } else {
            const std::string text = beast::buffers_to_string(buffer_.data());
            auto parsed = parse_browser_message(text);
            if (const auto* why = std::get_if<std::string>(&parsed))
                close(websocket::close_code::policy_error, *why);
            else
                server_->act(*this, std::get<BrowserMessage>(parsed));
        }
        buffer_.consume(buffer_.size());
        if (!closing_) read();
    }

    void write_next() {
        if (queue_.empty()) {
            if (whole_windows_due_ && !closing_) {
                whole_windows_due_ = false;
                server_->send_whole_windows(*this);
            }
            return;
        }
        writing_ = true;
        const OutgoingPtr& message = queue_.front();
        ws_.binary(message->binary);
        ws_.async_write(net::buffer(message->bytes),
                        [self = shared_from_this()](beast::error_code error, std::size_t) {
                            self->writing_ = false;
                            if (!self->queue_.empty()) {
                                self->queued_ -= self->queue_.front()->bytes.size();
                                self->queue_.pop_front();
                            }
                            if (error) {
                                self->closing_ = true;
                                self->gone();
                                return;
                            }
                            self->write_next();
                        });
    }

    void drop_pictures() {
        std::deque<OutgoingPtr> kept;
        queued_ = 0;
        for (std::size_t at = 0; at < queue_.size(); ++at) {
            // The one being written stays until its write ends.
            if (queue_[at]->binary && !(at == 0 && writing_)) continue;
            kept.push_back(queue_[at]);
            queued_ += queue_[at]->bytes.size();
        }
        queue_ = std::move(kept);
    }

    void gone() {
        if (left_) return;
        left_ = true;
        server_->leave(*this);
    }

    PanelServer::Impl* server_;
    websocket::stream<beast::tcp_stream> ws_;
    beast::flat_buffer buffer_;
    MessageRate rate_;
    std::string peer_;
    std::deque<OutgoingPtr> queue_;
    std::size_t queued_ = 0;
    bool writing_ = false;
    bool closing_ = false;
    bool left_ = false;
    bool whole_windows_due_ = false;
};

// A connection before it is a WebSocket: requests for the page's files, one
// after another, until it asks for the WebSocket, goes quiet or breaks a rule.
class PageConnection : public std::enable_shared_from_this<PageConnection> {
  public:
    PageConnection(PanelServer::Impl& server, tcp::socket&& socket)
        : server_(&server), stream_(std::move(socket)), buffer_(kHeaderLimit) {
        boost::system::error_code ignored;
        peer_ = describe(stream_.socket().remote_endpoint(ignored));
    }

    void read() {
        parser_.emplace();
        parser_->header_limit(kHeaderLimit);
        parser_->body_limit(0);
        stream_.expires_after(kRequestTimeout);
        http::async_read(stream_, buffer_, *parser_,
                         [self = shared_from_this()](beast::error_code error, std::size_t) {
                             self->on_read(error);
                         });
    }

  private:
    void on_read(beast::error_code error) {
        if (error == http::error::end_of_stream || error == beast::error::timeout ||
            error == net::error::operation_aborted || error == net::error::connection_reset) {
            hang_up();
            return;
        }
        if (error) {
            server_->say(peer_ + ": a request refused: " + error.message());
            respond(http::status::bad_request, "a malformed request\n", false);
            return;
        }
        http::request<http::empty_body> request = parser_->release();
        const std::string target(request.target());
        if (websocket::is_upgrade(request)) {
            if (target.substr(0, target.find('?')) != "/ws") {
                respond(http::status::not_found, "no such WebSocket\n", false);
            } else if (const auto refused = server_->refusal(target)) {
                server_->say(peer_ + ": refused: " + refused->second);
                respond(refused->first, refused->second + "\n", false);
            } else if (!server_->has_room()) {
                server_->say(peer_ + ": refused: as many browsers as allowed");
                respond(http::status::service_unavailable, "as many browsers as allowed\n", false);
            } else {
                finish();
                std::make_shared<Browser>(*server_, std::move(stream_))->start(std::move(request));
            }
            return;
        }
        if (request.method() != http::verb::get && request.method() != http::verb::head) {
            respond(http::status::method_not_allowed, "only GET and HEAD\n", false);
            return;
        }
        const EmbeddedFile* file = page_file(target);
        if (file == nullptr) {
            respond(http::status::not_found, "not found\n", request.keep_alive());
            return;
        }
        // The page itself needs the token; its script and style are the same
        // for everyone and hold nothing of the panel.
        const auto refused = file->name == "index.html" ? server_->refusal(target) : std::nullopt;
        if (refused) {
            server_->say(peer_ + ": refused: " + refused->second);
            respond(refused->first, refused->second + "\n", false);
            return;
        }
        auto response = std::make_shared<http::response<http::string_body>>(http::status::ok,
                                                                            request.version());
        response->set(http::field::content_type, content_type(file->name));
        response->set(http::field::cache_control, "no-cache");
        response->set("X-Content-Type-Options", "nosniff");
        response->set("Content-Security-Policy",
                      "default-src 'self'; connect-src 'self'; img-src 'self' blob: data:");
        if (request.method() == http::verb::get)
            response->body().assign(file->bytes.begin(), file->bytes.end());
        response->prepare_payload();
        if (request.method() == http::verb::head) response->content_length(file->bytes.size());
        response->keep_alive(request.keep_alive());
        write(response);
    }

    void respond(http::status status, const std::string& text, bool keep_alive) {
        auto response = std::make_shared<http::response<http::string_body>>(status, 11);
        response->set(http::field::content_type, "text/plain; charset=utf-8");
        response->body() = text;
        response->prepare_payload();
        response->keep_alive(keep_alive);
        write(response);
    }

    void write(const std::shared_ptr<http::response<http::string_body>>& response) {
        stream_.expires_after(kRequestTimeout);
        http::async_write(
            stream_, *response,
            [self = shared_from_this(), response](beast::error_code error, std::size_t) {
                if (!error && response->keep_alive())
                    self->read();
                else
                    self->hang_up();
            });
    }

    void hang_up() {
        boost::system::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        stream_.close();
        finish();
    }

    // No longer a page connection: closed, or handed on as a WebSocket.
    void finish() {
        if (finished_) return;
        finished_ = true;
        server_->page_connection_closed();
    }

    PanelServer::Impl* server_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::empty_body>> parser_;
    std::string peer_;
    bool finished_ = false;
};

void PanelServer::Impl::accept() {
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
        if (stopping_) return;
        if (!error) {
            if (page_connection_opened())
                std::make_shared<PageConnection>(*this, std::move(socket))->read();
            else
                socket.close(error);
        }
        accept();
    });
}

void PanelServer::Impl::schedule_tick() {
    tick_.expires_after(kTick);
    tick_.async_wait([this](beast::error_code error) {
        if (error || stopping_) return;
        const Clock::time_point now = Clock::now();
        session_.advance(std::chrono::duration<double, std::milli>(now - last_tick_).count());
        last_tick_ = now;
        refresh();
        session_.end_frame();
        schedule_tick();
    });
}

OutgoingPtr PanelServer::Impl::picture(int window, const render::Image& image,
                                       const render::Box& box) const {
    Outgoing message{true, picture_header(window, box.x0, box.y0, box.width(), box.height())};
    append_png(image, box, message.bytes);
    return std::make_shared<const Outgoing>(std::move(message));
}

void PanelServer::Impl::broadcast(const OutgoingPtr& message) {
    for (auto& [number, browser] : browsers_) browser->send(message);
}

void PanelServer::Impl::refresh() {
    const std::vector<const panel::Window*> windows = session_.open_windows();
    std::vector<int> open;
    for (const panel::Window* window : windows) open.push_back(window->number);
    const bool windows_changed = open != open_;
    const std::vector<int> was_open = std::exchange(open_, open);
    if (windows_changed) broadcast(text_message(open_message()));
    for (const panel::Window* window : windows) {
        const render::WindowFrame& frame = session_.draw_frame(*window);
        if (browsers_.empty()) continue;
        const render::Image& image = frame.image();
        if (std::ranges::find(was_open, window->number) == was_open.end()) {
            broadcast(picture(window->number, image, {0, 0, image.width(), image.height()}));
            continue;
        }
        for (const render::Box& box : frame.damage())
            broadcast(picture(window->number, image, box));
    }
    if (session_.stale() != stale_) {
        stale_ = !stale_;
        broadcast(text_message(std::string("{\"type\":\"stale\",\"stale\":") +
                               (stale_ ? "true" : "false") + "}"));
    }
    if (const std::optional<feed::FeedStatus> feed = session_.feed_status();
        feed && feed->not_taken != not_taken_) {
        not_taken_ = feed->not_taken;
        broadcast(text_message(not_taken_message()));
    }
}

std::string PanelServer::Impl::not_taken_message() const {
    return "{\"type\":\"feed\",\"not_taken\":" + json_strings(not_taken_) + "}";
}

std::string PanelServer::Impl::hello() const {
    std::string text =
        std::string("{\"type\":\"hello\",\"version\":\"") + kVersion + "\",\"windows\":[";
    bool first = true;
    for (const panel::Window& window : session_.config().windows) {
        const panel::Size size = session_.window_size(window);
        text += first ? "" : ",";
        first = false;
        text += "{\"number\":" + std::to_string(window.number) +
                ",\"title\":" + json_string(window.title) +
                ",\"width\":" + std::to_string(size.width) +
                ",\"height\":" + std::to_string(size.height) +
                ",\"position\":" + std::to_string(window.position) +
                ",\"ident\":" + (window.ident ? std::to_string(*window.ident) : "null") +
                ",\"visible\":" + (window.visible ? "true" : "false") + "}";
    }
    text += "],\"open\":" + json_numbers(open_);
    text += std::string(",\"stale\":") + (stale_ ? "true" : "false");
    return text + ",\"not_taken\":" + json_strings(not_taken_) + "}";
}

std::string PanelServer::Impl::open_message() const {
    return "{\"type\":\"open\",\"open\":" + json_numbers(open_) + "}";
}

void PanelServer::Impl::join(const std::shared_ptr<Browser>& browser) {
    if (stopping_ || !has_room()) {
        browser->close(websocket::close_code::try_again_later, "as many browsers as allowed");
        return;
    }
    // The others get what changed up to now; the newcomer, the whole windows.
    refresh();
    browser->number = next_number_++;
    browsers_[browser->number] = browser;
    say("browser " + std::to_string(browser->number) + " (" + browser->peer() + ") joined; " +
        std::to_string(browsers_.size()) + " browser(s)");
    browser->send(text_message(hello()));
    send_whole_windows(*browser);
}

void PanelServer::Impl::send_whole_windows(Browser& browser) {
    for (const panel::Window* window : session_.open_windows()) {
        const render::Image& image = session_.draw_frame(*window).image();
        browser.send(picture(window->number, image, {0, 0, image.width(), image.height()}));
    }
}

void PanelServer::Impl::leave(Browser& browser) {
    if (holder_ == browser.number && holder_ != 0) {
        session_.release();
        holder_ = 0;
        refresh_soon();
    }
    browsers_.erase(browser.number);
}

void PanelServer::Impl::act(Browser& browser, const BrowserMessage& message) {
    // Only what the browsers see can be pointed at: a closed window's gauges
    // take no clicks.
    const auto window_numbered = [&](int number) -> const panel::Window* {
        if (std::ranges::find(open_, number) == open_.end()) return nullptr;
        return session_.config().window(number);
    };
    if (const auto* down = std::get_if<PointerDown>(&message)) {
        const panel::Window* window = window_numbered(down->window);
        if (window == nullptr) return;
        holder_ = session_.press(*window, {down->x, down->y}) ? browser.number : 0;
    } else if (const auto* move = std::get_if<PointerMove>(&message)) {
        if (holder_ != browser.number) return;
        session_.move({move->x, move->y});
    } else if (std::holds_alternative<PointerUp>(message)) {
        if (holder_ != browser.number) return;
        session_.release();
        holder_ = 0;
    } else if (const auto* rest = std::get_if<PointerRest>(&message)) {
        const panel::Window* window = window_numbered(rest->window);
        if (window == nullptr) return;
        const view::PointInfo info = session_.info_at(*window, {rest->x, rest->y});
        std::pair<std::int32_t, std::string> pointed{info.cursor, info.help};
        if (pointed == browser.pointed) return;
        browser.pointed = pointed;
        browser.send(text_message("{\"type\":\"point\",\"cursor\":" + std::to_string(info.cursor) +
                                  ",\"help\":" + json_string(info.help) + "}"));
        return;
    } else if (const auto* toggle = std::get_if<ToggleWindow>(&message)) {
        const panel::Window* window = session_.config().window(toggle->window);
        if (window == nullptr || !window->ident) return;
        session_.host().toggle_panel_window(*window->ident);
    }
    refresh_soon();
}

void PanelServer::Impl::shutdown() {
    if (stopping_) return;
    stopping_ = true;
    say("stopping");
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    tick_.cancel();
    signals_.cancel(ignored);
    for (auto& [number, browser] : std::map(browsers_)) browser->hang_up();
    io_.stop();
}

PanelServer::PanelServer(view::PanelSession& session, ServerOptions options)
    : impl_(std::make_unique<Impl>(session, std::move(options))) {}

PanelServer::~PanelServer() = default;

std::uint16_t PanelServer::port() const {
    return impl_->port();
}
std::string PanelServer::url() const {
    return impl_->url();
}
void PanelServer::run() {
    impl_->run();
}
void PanelServer::stop() {
    impl_->stop();
}

}  // namespace web
