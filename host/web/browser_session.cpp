/*
 * Serves one browser over a WebSocket. start finishes the upgrade, joins the hub and begins the
 * read loop, in which each text message is parsed, charged against the MessageRate and handed to
 * the hub. Outgoing messages go through the SendQueue: pump writes the next one and runs again as
 * each write completes, and when nothing waits it falls back to whole window pictures. Every async
 * handler holds a shared_ptr to the session, closing_ stops new reads and writes, and gone tells
 * the hub once that the browser left.
 */
#include "browser_session.h"

#include <chrono>

namespace web {
namespace {

using namespace std::chrono_literals;
// Largest message read; a longer one fails the read and ends the session through the error path of
// on_read.
constexpr std::size_t kMessageLimit = 1024;
// Of cost (PanelHub::cost): a pointer move costs 1, a window toggled 20.
constexpr double kCostPerSecond = 120;
// At 120 a second with 240 banked, a browser can send 240 pointer moves or 12 window toggles at
// once, then keep up 120 moves or 6 toggles a second.
constexpr double kCostBurst = 240;
// Passed to the SendQueue as its bound; send closes the browser when offer reports too_far_behind.
constexpr std::size_t kPicturesBehind = 4 * 1024 * 1024;

}  // namespace

BrowserSession::BrowserSession(PanelHub& hub, beast::tcp_stream&& stream)
    : hub_(&hub),
      ws_(std::move(stream)),
      rate_(kCostPerSecond, kCostBurst),
      queue_(kPicturesBehind) {
    // remote_endpoint can fail when the peer has already gone; the error is ignored and peer_ is
    // then the text of a default endpoint.
    boost::system::error_code ignored;
    peer_ = describe(beast::get_lowest_layer(ws_).socket().remote_endpoint(ignored));
}

void BrowserSession::start(http::request<http::empty_body> request) {
    // The WebSocket stream keeps its own timeouts, set below, so the TCP stream's timer is turned
    // off and cannot cut the connection.
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout timeout{};
    timeout.handshake_timeout = 10s;
    timeout.idle_timeout = 20s;
    // With keep-alive pings, a browser that is idle but still answering stays connected past the
    // idle timeout.
    timeout.keep_alive_pings = true;
    ws_.set_option(timeout);
    ws_.read_message_max(kMessageLimit);
    ws_.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
        response.set(http::field::server, "gaugehost");
    }));
    // self keeps the session alive until the handshake completes. A failed handshake only logs, so
    // the session is freed without ever joining the hub.
    ws_.async_accept(request, [self = shared_from_this()](beast::error_code error) {
        if (error) {
            self->hub_->say(self->peer_ + ": no WebSocket: " + error.message());
            return;
        }
        try {
            self->hub_->join(self);
            self->read();
        } catch (const std::exception& failure) {
            self->fail("joining", failure);
        }
    });
}

void BrowserSession::arrive(const OutgoingPtr& hello) {
    // Windows are marked due before the hello is queued, so once the hello drains pump follows it
    // with whole windows.
    queue_.all_due();
    send(hello);
}

void BrowserSession::send(const OutgoingPtr& message) {
    // Once closing has begun, messages are dropped without a word.
    if (closing_) return;
    if (queue_.offer(message) == SendQueue::Offer::too_far_behind) {
        close(websocket::close_code::policy_error, "cannot keep up");
        return;
    }
    // A whole window that cannot be encoded for this browser ends this browser,
    // not the update that sends to all of them.
    try {
        pump();
    } catch (const std::exception& failure) {
        fail("sending", failure);
    }
}

void BrowserSession::pump() {
    if (closing_) return;
    OutgoingPtr next = queue_.start_write();
    if (!next) {
        // Nothing waits: the next window due whole, drawn as it was last sent.
        const std::optional<int> window = queue_.due(hub_->open());
        if (!window) return;
        queue_.catch_up(hub_->whole_picture(*window));
        next = queue_.start_write();
    }
    // catch_up can still leave nothing to write, and then pumping stops until the next send.
    if (!next) return;
    ws_.binary(next->binary);
    // The handler holds next so the bytes net::buffer points at stay alive until the write ends.
    // written is called before the error check, so the queue is released on failure as well.
    ws_.async_write(net::buffer(next->bytes),
                    [self = shared_from_this(), next](beast::error_code error, std::size_t) {
                        self->queue_.written();
                        if (error) {
                            self->closing_ = true;
                            self->gone();
                            return;
                        }
                        try {
                            self->hub_->fault("written");
                            self->pump();
                        } catch (const std::exception& failure) {
                            self->fail("sending", failure);
                        }
                    });
}

void BrowserSession::close(websocket::close_code code, const std::string& reason) {
    if (closing_) return;
    // closing_ is set first so that a second close, a send or a pump does nothing.
    closing_ = true;
    hub_->say("browser " + std::to_string(number) + " (" + peer_ + ") closed: " + reason);
    // A close frame's reason holds 123 bytes at most; printable ASCII keeps it UTF-8.
    std::string said = reason.substr(0, 120);
    // char may be signed, so bytes of 0x80 and above fail the first test there and the second
    // otherwise; either way they become ?.
    for (char& c : said)
        if (c < 0x20 || c > 0x7E) c = '?';
    // gone runs when the close completes, whatever its outcome.
    ws_.async_close(websocket::close_reason(code, said),
                    [self = shared_from_this()](beast::error_code) { self->gone(); });
}

void BrowserSession::hang_up() {
    // Cuts the socket with no close frame; hang_up itself does not call gone.
    closing_ = true;
    boost::system::error_code ignored;
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).close();
}

void BrowserSession::read() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code error, std::size_t) {
        try {
            self->on_read(error);
        } catch (const std::exception& failure) {
            self->fail("acting on a message", failure);
        }
    });
}

void BrowserSession::on_read(beast::error_code error) {
    if (error) {
        if (!closing_) {
            // These errors mean the browser left normally and are logged as such; any other is
            // logged with its message. A session that is already closing logs nothing more,
            // because its close was logged.
            const bool normal = error == websocket::error::closed || error == net::error::eof ||
                                error == net::error::connection_reset ||
                                error == net::error::not_connected;
            hub_->say("browser " + std::to_string(number) + " (" + peer_ + ") " +
                      (normal ? "left" : "closed: " + error.message()));
        }
        closing_ = true;
        gone();
        return;
    }
    // Seconds on the steady clock, so wall-clock changes never push the bucket's refill backwards.
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    if (!ws_.got_text()) {
        close(websocket::close_code::unknown_data, "binary messages are not taken");
    } else {
        const std::string text = beast::buffers_to_string(buffer_.data());
        auto parsed = parse_browser_message(text);
        if (const auto* why = std::get_if<std::string>(&parsed))
            close(websocket::close_code::policy_error, *why);
        else if (const auto& message = std::get<BrowserMessage>(parsed);
                 !rate_.take(now, PanelHub::cost(message)))
            close(websocket::close_code::policy_error, "too many messages");
        else
            hub_->act(*this, message);
    }
    // The buffer is emptied after each message so the next read does not append to this one.
    buffer_.consume(buffer_.size());
    // Once closing, no read is started, and the completion of the pending close calls gone.
    if (!closing_) read();
}

// What failed while serving this browser ends it alone.
void BrowserSession::fail(const char* when, const std::exception& failure) {
    // The buffer is dropped in case the failure came in the middle of a message.
    buffer_.consume(buffer_.size());
    try {
        close(websocket::close_code::internal_error,
              std::string("a failure while ") + when + ": " + failure.what());
    } catch (const std::exception&) {
        // If even starting a close throws, the socket is cut at once.
        hang_up();
    }
    // After hang_up, or a close that never started, no handler is left to call gone, so it is
    // called here.
    if (closing_ && !left_ && !ws_.is_open()) gone();
}

void BrowserSession::gone() {
    // on_read, a failed write, a completed close and fail can each reach this point; left_ makes
    // sure the hub sees a single leave.
    if (left_) return;
    left_ = true;
    hub_->leave(*this);
}

}  // namespace web
