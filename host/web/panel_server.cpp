/*
 * Runs the browser panel's server on one Boost.Asio event loop. The constructor checks the options
 * and starts listening, and run() arms the signal wait, the listener and a 55 ms timer before
 * driving io_, which the hub, listener, timer and signal set all share. stop() only posts
 * shutdown() onto that loop, where shutdown() stops each part in turn.
 */
#include "panel_server.h"

#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <stdexcept>

#include "access_token.h"
#include "beast.h"
#include "listener.h"
#include "panel_hub.h"

namespace web {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTick = std::chrono::milliseconds(55);  // 18 updates a second, as the simulator

// Refuses before anything binds. A token that token_problem objects to, or no token with a
// non-loopback address, throws std::invalid_argument. A name such as localhost is not an address:
// without a token it is refused as non-loopback, and with one as not an address.
tcp::endpoint endpoint_of(const ServerOptions& options) {
    if (options.token) {
        if (const std::string problem = token_problem(*options.token); !problem.empty())
            throw std::invalid_argument(problem);
    } else if (!is_loopback(options.listen.address)) {
        throw std::invalid_argument("listening on " + options.listen.address + " needs a token");
    }
    boost::system::error_code error;
    const net::ip::address address = net::ip::make_address(options.listen.address, error);
    if (error) throw std::runtime_error("'" + options.listen.address + "' is not an address");
    return {address, options.listen.port};
}

}  // namespace

bool is_loopback(const std::string& address) {
    boost::system::error_code error;
    const net::ip::address parsed = net::ip::make_address(address, error);
    return !error && parsed.is_loopback();
}

// The hub is declared before the event loop: connections still pending when
// the loop goes give their count back to it.
class PanelServer::Impl {
  public:
    Impl(view::PanelSession& session, ServerOptions options)
        : options_(std::move(options)),
          hub_(session, options_, io_),
          listener_(hub_, io_, endpoint_of(options_)),
          tick_(io_),
          signals_(io_, SIGINT, SIGTERM) {
        // The hub can only learn the port once the listener is built, which matters when the
        // option asked for port 0.
        hub_.set_port(listener_.port());
    }
    ~Impl() { hub_.shutdown(); }

    std::uint16_t port() const { return listener_.port(); }
    std::string url() const {
        const bool six = options_.listen.address.find(':') != std::string::npos;
        std::string url = "http://" +
                          (six ? "[" + options_.listen.address + "]" : options_.listen.address) +
                          ":" + std::to_string(port()) + "/";
        if (options_.token) url += "?token=" + *options_.token;
        return url;
    }

    void run() {
        signals_.async_wait([this](auto error, int) {
            if (!error) shutdown();
        });
        listener_.start();
        last_tick_ = Clock::now();
        schedule_tick();
        // A handler's failure is caught where it happens; one that escapes is
        // logged here and the loop goes on for everyone else.
        while (true) {
            try {
                io_.run();
                return;
            } catch (const std::exception& failure) {
                hub_.say(std::string("a failure in the server: ") + failure.what());
            }
        }
    }
    void stop() {
        // Posted rather than called, so shutdown() touches the hub, listener and timer only on the
        // loop's thread, whichever thread calls stop().
        net::post(io_, [this] { shutdown(); });
    }

  private:
    // The timer is re-armed from its own handler, so ticks fall 55 ms plus the handler's time
    // apart. Passing the measured gap (say 61.3 ms) rather than kTick lets the hub allow for that
    // drift. A cancelled timer or a stopping hub ends the chain.
    void schedule_tick() {
        tick_.expires_after(kTick);
        tick_.async_wait([this](boost::system::error_code error) {
            if (error || hub_.stopping()) return;
            const Clock::time_point now = Clock::now();
            hub_.update(std::chrono::duration<double, std::milli>(now - last_tick_).count());
            last_tick_ = now;
            schedule_tick();
        });
    }

    // The stopping() test makes a second signal or a second stop() do nothing. The hub goes first,
    // so a tick already queued sees stopping(). Then the waits are cancelled and io_.stop() lets
    // run() return.
    void shutdown() {
        if (hub_.stopping()) return;
        hub_.say("stopping");
        hub_.shutdown();
        listener_.stop();
        tick_.cancel();
        boost::system::error_code ignored;
        // The error_code overload is used so that a failed cancel cannot throw out of shutdown.
        signals_.cancel(ignored);
        io_.stop();
    }

    ServerOptions options_;
    PanelHub hub_;
    net::io_context io_;
    Listener listener_;
    net::steady_timer tick_;
    net::signal_set signals_;
    Clock::time_point last_tick_;
};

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
