// A connection before it is a WebSocket: requests for the page's files, one
// after another, until it asks for the WebSocket, goes quiet or breaks a rule.
// Every request goes through the hub's checks; a failure while answering one
// answers 500 and ends this connection alone.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "beast.h"
#include "panel_hub.h"

namespace web {

class PageSession : public std::enable_shared_from_this<PageSession> {
  public:
    // `address`: the peer's, as counted by PanelHub::page_connection_opened.
    PageSession(PanelHub& hub, tcp::socket&& socket, std::string address);
    ~PageSession();
    void read();

  private:
    void on_read(beast::error_code error);
    void answer(http::request<http::empty_body> request);
    void respond(http::status status, const std::string& text, bool keep_alive);
    void write(const std::shared_ptr<http::response<http::string_body>>& response);
    void hang_up();
    void finish();

    PanelHub* hub_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::empty_body>> parser_;
    std::string address_;
    std::string peer_;
    bool finished_ = false;
};

}  // namespace web
