// The panel as every browser shares it: the session, the browsers that have
// it open, what changed since the last update, and the checks and bounds that
// every connection goes through. The listener, page sessions and browser
// sessions each hold it by reference; all of it runs on the server's thread.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "beast.h"
#include "panel_messages.h"
#include "panel_server.h"
#include "panel_session.h"
#include "send_queue.h"

namespace web {

class BrowserSession;

class PanelHub {
  public:
    // Keeps the references; `io` may be constructed later, before it is used.
    PanelHub(view::PanelSession& session, const ServerOptions& options, net::io_context& io);
    // The port listened on, which a request's Host must name.
    void set_port(std::uint16_t port) { port_ = port; }

    void say(const std::string& line) const;
    // The test hook of ServerOptions::fault, at the start of a handler.
    void fault(std::string_view handler) const {
        if (options_.fault) options_.fault(handler);
    }
    net::io_context& io() { return io_; }
    bool stopping() const { return stopping_; }

    // Why a request may not have what it asks for, or none: every request
    // must name this server in its Host; the page and the WebSocket need the
    // token when one is set (in the address or the cookie the page left), and
    // a WebSocket must come from the page's own origin.
    enum class Asks { file, page, socket };
    struct Refusal {
        http::status status;
        std::string reason;
    };
    std::optional<Refusal> refusal(const http::request<http::empty_body>& request,
                                   const tcp::endpoint& local, Asks what) const;
    // Set with the page when a token is needed: the script cannot read it and
    // no other site's page or link sends it.
    std::optional<std::string> token_cookie() const;

    // Connections still asking for files, before any token: bounded in all
    // and for each address.
    bool page_connection_opened(const std::string& address);
    void page_connection_closed(const std::string& address);
    bool has_room() const { return browsers_.size() < options_.max_clients; }

    void join(const std::shared_ptr<BrowserSession>& browser);
    void leave(BrowserSession& browser);
    // A browser's message, once it is within the browser's bound of cost.
    void act(BrowserSession& browser, const BrowserMessage& message);
    // What a message costs of a browser's bound: a window toggled goes whole
    // to every browser, a pointer move is a rectangle or nothing.
    static double cost(const BrowserMessage& message);
    // The whole picture of an open window as last drawn (no drawing: what
    // changed since goes to every browser at the next update).
    OutgoingPtr whole_picture(int window) const;
    const std::vector<int>& open() const { return open_; }

    // 18 times a second: time moves on and what changed goes out.
    void update(double real_milliseconds);
    void shutdown();

  private:
    void refresh();
    void refresh_soon();
    void broadcast(const OutgoingPtr& message);
    OutgoingPtr picture(int window, const render::Image& image, const render::Box& box,
                        bool whole) const;
    std::string hello() const;
    std::string cookie_name() const;

    view::PanelSession& session_;
    const ServerOptions& options_;
    net::io_context& io_;
    std::uint16_t port_ = 0;
    bool refresh_posted_ = false;
    bool stopping_ = false;
    std::map<int, std::shared_ptr<BrowserSession>> browsers_;  // by number
    int next_number_ = 1;
    std::size_t page_connections_ = 0;
    std::map<std::string, std::size_t> page_connections_from_;  // by address
    int holder_ = 0;         // the browser whose pointer holds a gauge; 0: none
    std::vector<int> open_;  // window numbers, as last sent
    std::map<int, const render::WindowFrame*> frames_;  // of the open windows, as last drawn
    bool stale_ = false;
    // The controls FlightGear did not take, as the browsers were last told.
    std::vector<std::string> not_taken_;
    std::string not_taken_message() const;
    std::string last_failure_;
};

}  // namespace web
