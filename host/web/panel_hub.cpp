/*
 * Keeps the state every connection shares: the admission checks, the count of page connections,
 * the roster of joined browsers and what they were last told of the panel. update() advances the
 * session, then refresh() draws each open window and broadcasts whole pictures for newly opened
 * windows, damage rectangles for the rest and JSON for changes in open windows, staleness and feed
 * status. act() applies one browser's input and calls refresh_soon(), which posts at most one
 * deferred refresh. frames_ keeps the last drawn frame of each open window so whole_picture() can
 * catch a newcomer up without drawing. holder_ ties a pointer drag to the one browser that started
 * it.
 */
#include "panel_hub.h"

#include <algorithm>
#include <boost/asio/post.hpp>

#include "access_token.h"
#include "browser_session.h"
#include "hotspots.h"
#include "png_rectangle.h"
#include "request_checks.h"

namespace web {
namespace {

// In all, and at kPageConnectionsFromOneAddress for any one address.
constexpr std::size_t kPageConnections = 64;
constexpr std::size_t kPageConnectionsFromOneAddress = 16;
constexpr const char* kVersion = "1.0.0";

// Wraps text as one shared, immutable message; broadcast() hands the same pointer to every
// browser.
OutgoingPtr text_message(const std::string& text) {
    return std::make_shared<const Outgoing>(Outgoing{false, -1, false, {text.begin(), text.end()}});
}

// ["a","b"]
std::string json_strings(const std::vector<std::string>& texts) {
    // Each element goes through json_string, so quotes and control bytes are escaped; an empty
    // vector gives "[]".
    std::string text = "[";
    for (std::size_t at = 0; at < texts.size(); ++at)
        text += (at > 0 ? "," : "") + json_string(texts[at]);
    return text + "]";
}

// [1,2,3]
std::string json_numbers(const std::vector<int>& numbers) {
    // {1, 2} gives "[1,2]"; empty gives "[]".
    std::string text = "[";
    for (std::size_t at = 0; at < numbers.size(); ++at)
        text += (at > 0 ? "," : "") + std::to_string(numbers[at]);
    return text + "]";
}

}  // namespace

PanelHub::PanelHub(view::PanelSession& session, const ServerOptions& options, net::io_context& io)
    : session_(session), options_(options), io_(io) {}

void PanelHub::say(const std::string& line) const {
    // Logs only when a stream is set, each line prefixed "serve: ".
    if (options_.log != nullptr) *options_.log << "serve: " << line << std::endl;
}

std::optional<PanelHub::Refusal> PanelHub::refusal(const http::request<http::empty_body>& request,
                                                   const tcp::endpoint& local, Asks what) const {
    // A missing Host header yields an empty string, which host_refusal then judges.
    const std::string host(request[http::field::host]);
    // Host may name either the configured listen address or the address this connection reached.
    const std::string own[] = {options_.listen.address, local.address().to_string()};
    if (std::string why = host_refusal(host, port_, own); !why.empty())
        return Refusal{http::status::forbidden, std::move(why)};
    // Origin is checked only for the WebSocket; a missing header is passed as nullopt, distinct
    // from an empty one.
    if (what == Asks::socket) {
        const auto origin = request.find(http::field::origin);
        const std::optional<std::string_view> given =
            origin == request.end() ? std::nullopt
                                    : std::optional<std::string_view>(text_of(origin->value()));
        if (std::string why = origin_refusal(given, host); !why.empty())
            return Refusal{http::status::forbidden, std::move(why)};
    }
    // With no token set, or for plain files, nothing more is needed; only index.html and /ws must
    // show the token.
    if (!options_.token || what == Asks::file) return std::nullopt;
    const auto shown = [&](std::optional<std::string_view> token) {
        return token && same_token(*options_.token, *token);
    };
    // The query is tried first, then the cookie; either one matching is enough.
    if (shown(query_value(text_of(request.target()), "token")) ||
        shown(cookie_value(text_of(request[http::field::cookie]), cookie_name())))
        return std::nullopt;
    return Refusal{http::status::forbidden, "a token is needed"};
}

// One per port, as browsers keep cookies by host only.
std::string PanelHub::cookie_name() const {
    // Port 8080 gives "gaugehost-8080".
    return "gaugehost-" + std::to_string(port_);
}

std::optional<std::string> PanelHub::token_cookie() const {
    if (!options_.token) return std::nullopt;
    // HttpOnly keeps the page's script from reading it and SameSite=Strict keeps other sites from
    // sending it; Max-Age is in seconds.
    return cookie_name() + "=" + *options_.token +
           "; Path=/; HttpOnly; SameSite=Strict; Max-Age=2592000";
}

bool PanelHub::page_connection_opened(const std::string& address) {
    // operator[] inserts a zero count for a new address, so the refusal branch erases it again and
    // no empty entries pile up.
    std::size_t& from = page_connections_from_[address];
    // With 16 open from one address, a 17th is refused even while the total is under 64.
    if (page_connections_ >= kPageConnections || from >= kPageConnectionsFromOneAddress) {
        if (from == 0) page_connections_from_.erase(address);
        return false;
    }
    ++page_connections_;
    ++from;
    return true;
}

// Must pair with a true page_connection_opened for the same address; the entry goes when its count
// reaches zero.
void PanelHub::page_connection_closed(const std::string& address) {
    --page_connections_;
    if (--page_connections_from_[address] == 0) page_connections_from_.erase(address);
}

void PanelHub::update(double real_milliseconds) {
    try {
        // Advance, draw and send, then end the frame; a throw at any step skips the rest of this
        // update.
        fault("update");
        session_.advance(real_milliseconds);
        refresh();
        session_.end_frame();
        // Cleared on success, so a failure that comes back after a good update is logged again.
        last_failure_.clear();
    } catch (const std::exception& failure) {
        // The panel goes on at the next update; the same failure is said once.
        if (failure.what() != last_failure_)
            say(std::string("the panel's update failed: ") + failure.what());
        last_failure_ = failure.what();
    }
}

OutgoingPtr PanelHub::picture(int window, const render::Image& image, const render::Box& box,
                              bool whole) const {
    // The PNG is appended after the header in the same byte vector; `whole` marks a picture of the
    // full window.
    Outgoing message{true, window, whole,
                     picture_header(window, box.x0, box.y0, box.width(), box.height())};
    append_png(image, box, message.bytes);
    return std::make_shared<const Outgoing>(std::move(message));
}

OutgoingPtr PanelHub::whole_picture(int window) const {
    fault("catch-up");
    // at() throws for a window with no kept frame, i.e. one not open at the last refresh.
    const render::Image& image = frames_.at(window)->image();
    return picture(window, image, {0, 0, image.width(), image.height()}, true);
}

void PanelHub::broadcast(const OutgoingPtr& message) {
    // Iterates over a copy of the roster, so a browser leaving during a send does not disturb the
    // loop.
    for (auto& [number, browser] : std::map(browsers_)) browser->send(message);
}

void PanelHub::refresh() {
    const std::vector<const panel::Window*> windows = session_.open_windows();
    std::vector<int> open;
    for (const panel::Window* window : windows) open.push_back(window->number);
    // Order counts too: the same windows in another order is a change and is sent.
    const bool windows_changed = open != open_;
    // The previous list is kept to tell which windows opened just now.
    const std::vector<int> was_open = std::exchange(open_, open);
    if (windows_changed) {
        // Frames of closed windows are dropped, so whole_picture() never serves one.
        std::erase_if(frames_, [&](const auto& entry) {
            return std::ranges::find(open_, entry.first) == open_.end();
        });
        broadcast(text_message("{\"type\":\"open\",\"open\":" + json_numbers(open_) + "}"));
    }
    for (const panel::Window* window : windows) {
        const render::WindowFrame& frame = session_.draw_frame(*window);
        // Frames are drawn and kept even with no browsers joined; only the sending is skipped.
        frames_[window->number] = &frame;
        if (browsers_.empty()) continue;
        const render::Image& image = frame.image();
        // With open_ going from [1] to [1,3], window 3 goes whole and window 1 only as its damage
        // rectangles.
        if (std::ranges::find(was_open, window->number) == was_open.end()) {
            broadcast(picture(window->number, image, {0, 0, image.width(), image.height()}, true));
            continue;
        }
        for (const render::Box& box : frame.damage())
            broadcast(picture(window->number, image, box, false));
    }
    // stale_ follows the session's state and a message goes out only when it flips.
    if (session_.stale() != stale_) {
        stale_ = !stale_;
        broadcast(text_message(std::string("{\"type\":\"stale\",\"stale\":") +
                               (stale_ ? "true" : "false") + "}"));
    }
    // Nothing is sent when the session has no feed status or the list is unchanged.
    if (const std::optional<feed::FeedStatus> feed = session_.feed_status();
        feed && feed->not_taken != not_taken_) {
        not_taken_ = feed->not_taken;
        broadcast(text_message(not_taken_message()));
    }
}

std::string PanelHub::not_taken_message() const {
    return "{\"type\":\"feed\",\"not_taken\":" + json_strings(not_taken_) + "}";
}

void PanelHub::refresh_soon() {
    // Many act() calls before the io_context runs give one refresh.
    if (refresh_posted_) return;
    refresh_posted_ = true;
    net::post(io_, [this] {
        // Cleared first so later calls can post again; after shutdown() a posted refresh does
        // nothing.
        refresh_posted_ = false;
        if (stopping_) return;
        try {
            refresh();
        } catch (const std::exception& failure) {
            say(std::string("the panel's update failed: ") + failure.what());
        }
    });
}

std::string PanelHub::hello() const {
    // Lists every configured window with its size, not only the open ones, then the current open
    // list, staleness and feed list, so a newcomer starts from what the others were last told.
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

void PanelHub::join(const std::shared_ptr<BrowserSession>& browser) {
    // has_room() is checked again here, as browsers may have joined since the page session's
    // check.
    if (stopping_ || !has_room()) {
        browser->close(websocket::close_code::try_again_later, "as many browsers as allowed");
        return;
    }
    fault("join");
    // The others get what changed up to now, and the kept frames are what the
    // newcomer's whole windows are taken from as its queue drains.
    refresh();
    // Numbers start at 1 and only grow, which lets 0 in holder_ mean that no browser holds a
    // gauge.
    browser->number = next_number_++;
    browsers_[browser->number] = browser;
    say("browser " + std::to_string(browser->number) + " (" + browser->peer() + ") joined; " +
        std::to_string(browsers_.size()) + " browser(s)");
    browser->arrive(text_message(hello()));
}

void PanelHub::leave(BrowserSession& browser) {
    // The nonzero test keeps a browser numbered 0 from matching holder_ when no one holds a gauge.
    if (holder_ == browser.number && holder_ != 0) {
        holder_ = 0;
        // The held gauge is let go so it does not stay pressed, and the result goes out at the
        // next posted refresh.
        session_.release();
        refresh_soon();
    }
    browsers_.erase(browser.number);
}

double PanelHub::cost(const BrowserMessage& message) {
    // A toggle costs 20, a press 2, and each other message 1.
    if (std::holds_alternative<ToggleWindow>(message)) return 20;
    if (std::holds_alternative<PointerDown>(message)) return 2;
    return 1;
}

void PanelHub::act(BrowserSession& browser, const BrowserMessage& message) {
    fault("message");
    // Only what the browsers see can be pointed at: a closed window's gauges
    // take no clicks.
    const auto window_numbered = [&](int number) -> const panel::Window* {
        // A window not in open_ gives null, as does a number the configuration has no window for.
        if (std::ranges::find(open_, number) == open_.end()) return nullptr;
        return session_.config().window(number);
    };
    if (const auto* down = std::get_if<PointerDown>(&message)) {
        const panel::Window* window = window_numbered(down->window);
        if (window == nullptr) return;
        view::PicturePoint at{down->x, down->y};
        // With a reach, the point moves to a click area nearby; when none is within reach the
        // press stays where it was.
        if (down->reach > 0)
            at = view::within_reach(session_, *window, at, down->reach).value_or(at);
        // press()'s result decides the holder: this browser if it pressed something, otherwise no
        // one.
        holder_ = session_.press(*window, at) ? browser.number : 0;
    } else if (const auto* move = std::get_if<PointerMove>(&message)) {
        // Moves and ups from a browser that holds nothing are dropped.
        if (holder_ != browser.number) return;
        session_.move({move->x, move->y});
    } else if (std::holds_alternative<PointerUp>(message)) {
        if (holder_ != browser.number) return;
        holder_ = 0;
        session_.release();
    } else if (const auto* rest = std::get_if<PointerRest>(&message)) {
        const panel::Window* window = window_numbered(rest->window);
        if (window == nullptr) return;
        const view::PointInfo info = session_.info_at(*window, {rest->x, rest->y});
        std::pair<std::int32_t, std::string> pointed{info.cursor, info.help};
        // A point answer goes out only when this browser's cursor or help text changes.
        if (pointed == browser.pointed) return;
        browser.pointed = pointed;
        browser.send(text_message("{\"type\":\"point\",\"cursor\":" + std::to_string(info.cursor) +
                                  ",\"help\":" + json_string(info.help) + "}"));
        // Returns without refreshing, as resting the pointer changes nothing on the panel.
        return;
    } else if (const auto* toggle = std::get_if<ToggleWindow>(&message)) {
        const panel::Window* window = session_.config().window(toggle->window);
        // Windows without an ident cannot be toggled.
        if (window == nullptr || !window->ident) return;
        session_.host().toggle_panel_window(*window->ident);
    }
    refresh_soon();
}

void PanelHub::shutdown() {
    // Set first, so join() refuses and posted refreshes stop from here on.
    stopping_ = true;
    for (auto& [number, browser] : std::map(browsers_)) browser->hang_up();
    browsers_.clear();
}

}  // namespace web
