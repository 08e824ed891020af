// One browser's WebSocket: reads its messages one at a time, each within the
// browser's bound of cost, and writes what the panel sends it in order through
// its SendQueue, whole windows as it drains after falling behind. A failure
// while serving it closes it alone, with the cause in the log.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "beast.h"
#include "message_rate.h"
#include "panel_hub.h"
#include "send_queue.h"

namespace web {

class BrowserSession : public std::enable_shared_from_this<BrowserSession> {
  public:
    BrowserSession(PanelHub& hub, beast::tcp_stream&& stream);

    // Takes the upgrade request the page session read.
    void start(http::request<http::empty_body> request);

    int number = 0;
    const std::string& peer() const { return peer_; }
    // The last cursor and help sent, so that an unchanged answer is not sent again.
    std::pair<std::int32_t, std::string> pointed{-2, ""};

    // Joined: the hello first, then every open window whole as the queue drains.
    void arrive(const OutgoingPtr& hello);
    void send(const OutgoingPtr& message);
    void close(websocket::close_code code, const std::string& reason);
    void hang_up();

  private:
    void read();
    void on_read(beast::error_code error);
    void pump();
    void fail(const char* when, const std::exception& failure);
    void gone();

    PanelHub* hub_;
    websocket::stream<beast::tcp_stream> ws_;
    beast::flat_buffer buffer_;
    MessageRate rate_;
    std::string peer_;
    SendQueue queue_;
    bool closing_ = false;
    bool left_ = false;
};

}  // namespace web
