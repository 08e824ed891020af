/*
 * Serves one TCP connection's plain HTTP requests for the embedded page files, one after another,
 * until the connection asks for the WebSocket and its stream is handed to a BrowserSession. read()
 * sets up a fresh header-only parser and a timeout, on_read separates a quiet end from a bad
 * request, answer runs the hub's refusal checks and picks the file, and write sends the response
 * and loops back to read() while keep-alive holds. Each async handler captures shared_from_this,
 * so the session lives while an operation is pending. finish() returns the connection to the hub's
 * count once, whether it closes, is handed on or is destroyed.
 */
#include "page_session.h"

#include <chrono>

#include "browser_session.h"
#include "embedded_page.h"

namespace web {
namespace {

using namespace std::chrono_literals;
// Also the flat_buffer's maximum size, so headers past 8 KiB fail the read and get a 400.
constexpr std::size_t kHeaderLimit = 8 * 1024;
// Set again before every read and every write, so it bounds each step and not the whole
// connection.
constexpr auto kRequestTimeout = 10s;

// Picks the type by suffix alone: "app.js" gives text/javascript, and an unlisted suffix gives
// octet-stream, which nosniff keeps the browser from treating as script or style.
std::string content_type(std::string_view name) {
    if (name.ends_with(".html")) return "text/html; charset=utf-8";
    if (name.ends_with(".js")) return "text/javascript; charset=utf-8";
    if (name.ends_with(".css")) return "text/css; charset=utf-8";
    if (name.ends_with(".svg")) return "image/svg+xml";
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".webmanifest")) return "application/manifest+json";
    return "application/octet-stream";
}

// The embedded file a request path names ("/" is the page); null for any other.
const EmbeddedFile* page_file(std::string_view target) {
    // Drops the query, so "/app.js?token=x" becomes "/app.js".
    const std::string_view path = target.substr(0, target.find('?'));
    // "/" names index.html, and "/style.css" names "style.css"; the rest of the path is compared
    // as it stands, so "/sub/a.css" only matches an entry named "sub/a.css".
    const std::string_view name = path == "/" ? "index.html" : path.substr(1);
    // Targets not starting with '/', such as an absolute URL or "*", match no file.
    if (!path.starts_with('/')) return nullptr;
    for (const EmbeddedFile& file : embedded_page())
        if (file.name == name) return &file;
    return nullptr;
}

// What every answer carries: no other page may frame it, load its parts or
// learn its address (the token may be in it), and the browser takes each file
// for what it is said to be. `host`, the request's own (checked), is where the
// page's WebSocket goes.
void protect(http::response<http::string_body>& response, std::string_view host) {
    // Only same-origin scripts, styles and connections are allowed, images may also be blob: or
    // data:, and no page may frame this one or receive a form or base URL from it.
    std::string policy =
        "default-src 'self'; img-src 'self' blob: data:; frame-ancestors 'none'; "
        "base-uri 'none'; form-action 'none'; connect-src 'self'";
    // An empty host, as respond() passes, adds no WebSocket sources; a plain-text error answer
    // opens no socket.
    if (!host.empty()) policy += " ws://" + std::string(host) + " wss://" + std::string(host);
    response.set("Content-Security-Policy", policy);
    response.set("X-Frame-Options", "DENY");
    response.set("Referrer-Policy", "no-referrer");
    response.set("X-Content-Type-Options", "nosniff");
    response.set("Cross-Origin-Resource-Policy", "same-origin");
}

}  // namespace

// `address_` must be the string counted by page_connection_opened, since finish() gives it back.
// The remote-endpoint error is ignored so a peer that is already gone still yields a session.
PageSession::PageSession(PanelHub& hub, tcp::socket&& socket, std::string address)
    : hub_(&hub), stream_(std::move(socket)), buffer_(kHeaderLimit), address_(std::move(address)) {
    boost::system::error_code ignored;
    peer_ = describe(stream_.socket().remote_endpoint(ignored));
}

// Gives the hub's count back even when the session ends without hang_up(); finished_ keeps this
// from counting twice.
PageSession::~PageSession() {
    finish();
}

void PageSession::read() {
    // A request_parser parses one message, so each request on a kept-alive connection gets a new
    // one.
    parser_.emplace();
    parser_->header_limit(kHeaderLimit);
    // A zero body limit makes any request that carries a body fail to parse, and it is answered
    // 400.
    parser_->body_limit(0);
    stream_.expires_after(kRequestTimeout);
    http::async_read(stream_, buffer_, *parser_,
                     [self = shared_from_this()](beast::error_code error, std::size_t) {
                         self->on_read(error);
                     });
}

void PageSession::on_read(beast::error_code error) {
    // An orderly end, an idle timeout, a cancel or a reset is an ordinary end: close without
    // answering.
    if (error == http::error::end_of_stream || error == beast::error::timeout ||
        error == net::error::operation_aborted || error == net::error::connection_reset) {
        hang_up();
        return;
    }
    if (error) {
        hub_->say(peer_ + ": a request refused: " + error.message());
        // Not kept alive, so the connection ends after the 400.
        respond(http::status::bad_request, "a malformed request\n", false);
        return;
    }
    // The target is copied before the request is moved into answer(), so the log line can still
    // name it.
    http::request<http::empty_body> request = parser_->release();
    const std::string target(request.target());
    try {
        // The test hook may throw; it then takes the same path as a failure inside answer().
        hub_->fault("request");
        answer(std::move(request));
    } catch (const std::exception& failure) {
        hub_->say(peer_ + ": a failure answering " +
                  target.substr(0, target.find('?')).substr(0, 64) + ": " + failure.what());
        // After a handoff the stream was moved to the BrowserSession and this socket is no longer
        // open, so no 500 is written then.
        if (stream_.socket().is_open())
            respond(http::status::internal_server_error, "the server failed to answer\n", false);
    }
}

void PageSession::answer(http::request<http::empty_body> request) {
    const std::string target(request.target());
    const bool upgrade = websocket::is_upgrade(request);
    const EmbeddedFile* file = upgrade ? nullptr : page_file(target);
    using Asks = PanelHub::Asks;
    // An upgrade asks for the socket, index.html asks for the page, and everything else, unknown
    // paths included, counts as a file, which needs no token but still passes the Host check.
    const Asks asks = upgrade                                         ? Asks::socket
                      : file != nullptr && file->name == "index.html" ? Asks::page
                                                                      : Asks::file;
    boost::system::error_code ignored;
    if (const auto refused =
            hub_->refusal(request, stream_.socket().local_endpoint(ignored), asks)) {
        hub_->say(peer_ + ": refused " + std::string(request.method_string()) + " " +
                  target.substr(0, target.find('?')).substr(0, 64) + ": " + refused->reason);
        respond(refused->status, refused->reason + "\n", false);
        return;
    }
    // Only upgrades that passed the token and Origin checks get here.
    if (upgrade) {
        // The query is ignored, so "/ws?token=..." is the WebSocket.
        if (target.substr(0, target.find('?')) != "/ws") {
            respond(http::status::not_found, "no such WebSocket\n", false);
        } else if (!hub_->has_room()) {
            hub_->say(peer_ + ": refused: as many browsers as allowed");
            respond(http::status::service_unavailable, "as many browsers as allowed\n", false);
        } else {
            // Released first, so the hub stops counting this as a page connection before the
            // BrowserSession joins; no further read is queued, so this session ends when its last
            // shared_ptr goes.
            finish();
            std::make_shared<BrowserSession>(*hub_, std::move(stream_))->start(std::move(request));
        }
        return;
    }
    // Checked after the refusal, so a refused request gets 403 rather than 405.
    if (request.method() != http::verb::get && request.method() != http::verb::head) {
        respond(http::status::method_not_allowed, "only GET and HEAD\n", false);
        return;
    }
    if (file == nullptr) {
        // Unlike the other errors, a 404 keeps the connection if the client asked.
        respond(http::status::not_found, "not found\n", request.keep_alive());
        return;
    }
    auto response =
        std::make_shared<http::response<http::string_body>>(http::status::ok, request.version());
    response->set(http::field::content_type, content_type(file->name));
    response->set(http::field::cache_control, "no-cache");
    // The request's own Host, already accepted by the hub, becomes the WebSocket source in the
    // policy.
    protect(*response, text_of(request[http::field::host]));
    // The cookie goes only with index.html, so later page loads and the WebSocket can show the
    // token without the query.
    if (asks == Asks::page)
        if (const auto cookie = hub_->token_cookie())
            response->set(http::field::set_cookie, *cookie);
    if (request.method() == http::verb::get)
        response->body().assign(file->bytes.begin(), file->bytes.end());
    // For HEAD the empty body gives Content-Length 0 here; the next line replaces it with the
    // file's size, e.g. 5000 for a 5000-byte file, while still sending no body.
    response->prepare_payload();
    if (request.method() == http::verb::head) response->content_length(file->bytes.size());
    response->keep_alive(request.keep_alive());
    write(response);
}

void PageSession::respond(http::status status, const std::string& text, bool keep_alive) {
    // 11 is HTTP/1.1.
    auto response = std::make_shared<http::response<http::string_body>>(status, 11);
    response->set(http::field::content_type, "text/plain; charset=utf-8");
    response->body() = text;
    protect(*response, {});
    response->prepare_payload();
    response->keep_alive(keep_alive);
    write(response);
}

// The response shared_ptr is captured so the message outlives the asynchronous write.
void PageSession::write(const std::shared_ptr<http::response<http::string_body>>& response) {
    stream_.expires_after(kRequestTimeout);
    http::async_write(stream_, *response,
                      [self = shared_from_this(), response](beast::error_code error, std::size_t) {
                          // A failed write or a response not kept alive ends the connection;
                          // otherwise the next request is read.
                          if (!error && response->keep_alive())
                              self->read();
                          else
                              self->hang_up();
                      });
}

void PageSession::hang_up() {
    boost::system::error_code ignored;
    // Sends the end of the stream before closing so the peer sees an orderly close; errors are
    // ignored as the socket may already be gone.
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream_.close();
    finish();
}

// No longer a page connection: closed, or handed on as a WebSocket.
void PageSession::finish() {
    // hang_up(), the WebSocket handoff and the destructor can each reach here; the flag makes the
    // hub's count fall once.
    if (finished_) return;
    finished_ = true;
    hub_->page_connection_closed(address_);
}

}  // namespace web
