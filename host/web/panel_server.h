// The panel in a browser: an HTTP and WebSocket server (Boost.Beast) that
// serves the page built into the program and shows every browser that opens
// it the panel of one view::PanelSession, live, and lets each operate it.
//
// All of it runs on the thread that calls run(): the panel is updated 18
// times a second (the simulator's rate) and drawn into its kept frames; what
// changed goes to every browser as PNG rectangles, the whole window only when
// a browser arrives, a window opens or a slow browser has fallen behind. A
// browser's pointer is acted on at once and the change drawn right after.
//
// To a browser, after the WebSocket opens:
//   {"type":"hello","version":"1.0.0","windows":[{"number":0,"title":"Main panel",
//     "width":1600,"height":900,"position":7,"ident":1,"visible":true},...],"open":[0]}
//   {"type":"open","open":[0,1]}            the windows open now, when that changes
//   {"type":"point","cursor":-1,"help":""}  the answer to "point" (panel_messages.h)
//   {"type":"stale","stale":true}           the live feed stopped (or came back)
//   {"type":"feed","not_taken":["..."]}     the controls FlightGear keeps at its own values
//   binary: a picture rectangle (panel_messages.h)
// The server pings an idle browser and closes one that stops answering.
//
// Who may ask: every request must name this server in its Host, a WebSocket
// must come from the page's own origin, and with a token the page and the
// WebSocket need it, in the address or in the cookie the page left
// (panel_hub.h, request_checks.h).
//
// Bounds: at most `max_clients` browsers; 64 connections before a token, 16
// from one address; a request's header of 8 KiB; a browser's message of 1
// KiB, within 120 units of cost a second over a burst of 240 (a move 1, a
// toggle 20); a browser that falls 4 MiB of pictures behind gets them dropped
// and its windows whole again as it drains (send_queue.h). A browser that
// breaks a bound, sends what is not a message, or whose serving fails is
// closed with the reason in the log; the others go on.
//
// The parts: the listener (listener.h), a page request's HTTP session
// (page_session.h), a browser's WebSocket session (browser_session.h), and the
// panel they share (panel_hub.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "endpoint.h"
#include "panel_session.h"

namespace web {

struct ServerOptions {
    feed::Endpoint listen{"127.0.0.1", 8800};  // port 0: one the system picks
    // Required of every browser when set. run_server refuses to listen beyond
    // the loopback address without one.
    std::optional<std::string> token;
    std::size_t max_clients = 16;
    // One line per browser that comes, goes or is refused, and why.
    std::ostream* log = nullptr;
    // Called at the start of each handler with its name ("accept", "request",
    // "join", "message", "written", "catch-up", "update"), for tests that make
    // one throw; null in the program.
    std::function<void(std::string_view handler)> fault;
};

class PanelServer {
  public:
    // Listens at once. Throws std::runtime_error naming the address when it
    // cannot, and std::invalid_argument for a token that cannot be used or a
    // non-loopback address without one.
    PanelServer(view::PanelSession& session, ServerOptions options);
    ~PanelServer();
    PanelServer(const PanelServer&) = delete;
    PanelServer& operator=(const PanelServer&) = delete;

    std::uint16_t port() const;
    // The page's address, token included.
    std::string url() const;

    // Serves until stop() (from any thread) or SIGINT/SIGTERM.
    void run();
    void stop();

  private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// True for 127.0.0.0/8 and ::1.
bool is_loopback(const std::string& address);

}  // namespace web
