// Accepts connections and hands each to a PageSession, within the hub's bound
// of connections that have not shown a token yet (in all and for each
// address). When accepting fails (out of descriptors, say), it waits before it
// tries again, longer each time up to a second, instead of spinning.
#pragma once

#include <boost/asio/steady_timer.hpp>
#include <chrono>
#include <memory>

#include "beast.h"
#include "panel_hub.h"

namespace web {

class Listener {
  public:
    // Listens at once; throws std::runtime_error naming the address when it cannot.
    Listener(PanelHub& hub, net::io_context& io, const tcp::endpoint& where);
    std::uint16_t port() const { return port_; }
    void start() { accept(); }
    void stop();

  private:
    void accept();
    void on_accept(beast::error_code error, tcp::socket socket);

    PanelHub* hub_ = nullptr;
    tcp::acceptor acceptor_;
    net::steady_timer pause_;
    std::chrono::milliseconds backoff_{0};
    std::uint16_t port_ = 0;
};

}  // namespace web
