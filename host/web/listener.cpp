/*
 * Listens on one TCP address and keeps one accept pending. Each accepted socket is checked against
 * the hub's bound on connections without a token, then either handed to a new PageSession, which
 * starts reading, or closed, after which the next accept begins. A failed accept waits on pause_
 * with a doubling backoff before it tries again, and stop ends both the pending accept and the
 * wait.
 */
#include "listener.h"

#include <stdexcept>

#include "page_session.h"

namespace web {
namespace {

using namespace std::chrono_literals;
// Waits after accept failures in a row run 10, 20, 40 and so on up to 640 ms, then stay at 1000
// ms; one success resets them to none.
constexpr auto kFirstPause = 10ms;
constexpr auto kLongestPause = 1000ms;

}  // namespace

Listener::Listener(PanelHub& hub, net::io_context& io, const tcp::endpoint& where)
    : hub_(&hub), acceptor_(io), pause_(io) {
    boost::system::error_code error;
    const auto fail = [&](const char* what) {
        throw std::runtime_error("cannot " + std::string(what) + " " + describe(where) + ": " +
                                 error.message());
    };
    if (acceptor_.open(where.protocol(), error)) fail("open a socket for");
    if (acceptor_.set_option(net::socket_base::reuse_address(true), error)) fail("set up");
    if (acceptor_.bind(where, error)) fail("listen on");
    if (acceptor_.listen(net::socket_base::max_listen_connections, error)) fail("listen on");
    // Read back from the socket, so binding port 0 reports the port the system chose.
    port_ = acceptor_.local_endpoint().port();
}

void Listener::stop() {
    boost::system::error_code ignored;
    // Closing the acceptor ends the pending accept with operation_aborted, and cancelling the
    // timer ends a pending wait, so neither one restarts.
    acceptor_.close(ignored);
    pause_.cancel();
}

void Listener::accept() {
    acceptor_.async_accept([this](beast::error_code error, tcp::socket socket) {
        on_accept(error, std::move(socket));
    });
}

void Listener::on_accept(beast::error_code error, tcp::socket socket) {
    // When stopping, no new accept is started, and that ends the loop.
    if (hub_->stopping() || error == net::error::operation_aborted) return;
    if (error) {
        backoff_ = std::min<std::chrono::milliseconds>(backoff_ == 0ms ? kFirstPause : 2 * backoff_,
                                                       kLongestPause);
        hub_->say("cannot take a connection: " + error.message() + "; trying again in " +
                  std::to_string(backoff_.count()) + " ms");
        pause_.expires_after(backoff_);
        pause_.async_wait([this](beast::error_code waited) {
            // A wait cancelled by stop arrives with waited set, so accepting does not resume.
            if (!waited && !hub_->stopping()) accept();
        });
        return;
    }
    backoff_ = 0ms;
    try {
        hub_->fault("accept");
        boost::system::error_code unknown;
        // If the peer has already left, the error is ignored and the address is that of a default
        // endpoint.
        const std::string address = socket.remote_endpoint(unknown).address().to_string();
        if (hub_->page_connection_opened(address)) {
            std::make_shared<PageSession>(*hub_, std::move(socket), address)->read();
        } else {
            hub_->say(address + ": refused: too many connections before a token");
            socket.close(unknown);
        }
    } catch (const std::exception& failure) {
        hub_->say(std::string("a failure taking a connection: ") + failure.what());
    }
    // This is reached after a success, a refusal or a caught failure, so one bad connection does
    // not stop accepting.
    accept();
}

}  // namespace web
