#!/usr/bin/env python3
"""Only the panel's own page operates the panel: `gaugehost serve` against
hostile pages in Debian's headless Chromium.

  serve_origin_test.py GAUGEHOST PANEL_CFG

On its default loopback address, without a token, a page of another origin (a
server of the test's own on another port) cannot open the panel's WebSocket nor
read the panel page, and a page that frames the panel gets nothing shown; a
name that resolves to 127.0.0.1 (DNS rebinding) is refused. The panel's own
page still works on 127.0.0.1 and localhost. Off-host (127.0.0.2 stands for
another machine, with a token), the address's token is swapped for a cookie the
script cannot read and leaves the address bar; a browser without it is refused.
Exits 77 (skipped) when Chromium or chromedriver is missing.
"""
import http.server
import os
import re
import sys
import threading
import time
import urllib.error
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serve_process import Server  # noqa: E402
from webdriver import Driver, find_browser  # noqa: E402

TOKEN = "origin-test-token"
SIZE = (1024, 768)
failures = []

# The hostile page: tries everything another site's page could, and leaves
# what it got in window.attack.
ATTACK = """<!doctype html><meta charset="utf-8"><title>another site</title>
<script>
window.attack = {socket: 'pending', messages: 0, read: 'pending', readNoCors: 'pending'};
const panel = new URLSearchParams(location.search).get('panel');
const socket = new WebSocket(panel.replace('http://', 'ws://') + 'ws');
socket.binaryType = 'arraybuffer';
socket.onopen = () => { attack.socket = 'open'; socket.send('toggle 1'); };
socket.onmessage = () => { attack.messages += 1; };
socket.onerror = () => { if (attack.socket === 'pending') attack.socket = 'refused'; };
socket.onclose = () => { if (attack.socket === 'pending') attack.socket = 'refused'; };
fetch(panel).then((r) => r.text()).then((t) => { attack.read = 'read ' + t.length; },
                                           () => { attack.read = 'refused'; });
fetch(panel, {mode: 'no-cors'}).then((r) => r.text())
  .then((t) => { attack.readNoCors = t.length ? 'read ' + t.length : 'opaque'; },
        () => { attack.readNoCors = 'refused'; });
</script>"""

FRAMING = """<!doctype html><meta charset="utf-8"><title>a framing site</title>
<iframe id="panel" width="800" height="500"></iframe>
<script>
document.getElementById('panel').src = new URLSearchParams(location.search).get('panel');
</script>"""


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f"FAILED: {message}")
    return condition


class HostilePages:
    """Another origin on loopback: a server on a port of its own with the pages."""

    def __init__(self):
        pages = {"/attack": ATTACK, "/frame": FRAMING}

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                body = pages.get(self.path.split("?")[0], "").encode()
                self.send_response(200 if body else 404)
                self.send_header("Content-Type", "text/html; charset=utf-8")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *arguments):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.origin = f"http://127.0.0.1:{self.server.server_address[1]}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()


def new_log(server, since):
    return server.log_text()[since:]


def attacks_from_another_origin(driver, server, pages):
    panel = server.url.split("?")[0]
    since = len(server.log_text())
    browser = driver.browser(*SIZE)
    try:
        browser.go(f"{pages.origin}/attack?panel={panel}")
        result = browser.wait_for("attack.socket !== 'pending' && attack.read !== 'pending' && "
                                  "attack.readNoCors !== 'pending' && attack", 15,
                                  "the hostile page's attempts")
        time.sleep(0.5)
        result = browser.run("return window.attack;")
        print(f"another origin's page: {result}")
        check(result["socket"] == "refused", f"another origin opened the WebSocket: {result}")
        check(result["messages"] == 0, f"another origin got {result['messages']} messages")
        check(result["read"] == "refused", f"another origin read the page: {result}")
        check(result["readNoCors"] in ("opaque", "refused"),
              f"another origin read the page without CORS: {result}")
        check(re.search(r"refused GET /ws: Origin 'http://127\.0\.0\.1:\d+' is not the page's own",
                        new_log(server, since)),
              f"the log does not name the foreign Origin:\n{new_log(server, since)}")
        check("joined" not in new_log(server, since), "a browser joined from another origin")

        since = len(server.log_text())
        browser.go(f"{pages.origin}/frame?panel={panel}")
        time.sleep(4)
        check("joined" not in new_log(server, since), "the framed panel page connected")
        framed = browser.run("""
            try { return String(document.getElementById('panel').contentWindow.gaugePanel); }
            catch (error) { return 'unreadable'; }""")
        check(framed in ("unreadable", "undefined"), f"the framed page ran: {framed}")
        print("a framing page: the panel did not load in its frame")
    finally:
        browser.close()


def rebinding(driver, server):
    since = len(server.log_text())
    browser = driver.browser(*SIZE, arguments=["--host-resolver-rules=MAP rebind.example 127.0.0.1"])
    try:
        browser.go(f"http://rebind.example:{server.port}/")
        body = browser.run("return document.body ? document.body.innerText : '';")
        check(browser.run("return typeof window.gaugePanel;") == "undefined",
              "the panel page loaded under a foreign name")
        check("is not this server's name" in body, f"a foreign Host got: {body[:200]!r}")
        check(re.search(r"refused GET /: Host 'rebind\.example:\d+' is not this server's name",
                        new_log(server, since)),
              f"the log does not name the foreign Host:\n{new_log(server, since)}")
        print("a foreign Host (DNS rebinding): refused")
    finally:
        browser.close()


def own_page_on_loopback(driver, server):
    for name in ("127.0.0.1", "localhost"):
        browser = driver.browser(*SIZE)
        try:
            browser.go(f"http://{name}:{server.port}/")
            browser.wait_for("window.gaugePanel && window.gaugePanel.ready", 30,
                             f"the panel on {name}")
            print(f"the panel's own page on {name}: works without a token")
        finally:
            browser.close()


def headers_of(url, cookie=None):
    request = urllib.request.Request(url, headers={"Cookie": cookie} if cookie else {})
    try:
        with urllib.request.urlopen(request, timeout=10) as response:
            return response.status, response.headers
    except urllib.error.HTTPError as error:
        return error.code, error.headers


def off_host(driver, gaugehost, panel_cfg, pages):
    server = Server(gaugehost, panel_cfg, "--aircraft", "table", "--token", TOKEN,
                    listen="127.0.0.2:0")
    try:
        bare = server.url.split("?")[0]
        check(server.url == f"{bare}?token={TOKEN}", f"the printed address: {server.url}")
        status, headers = headers_of(server.url)
        check(status == 200, f"the page with the token: {status}")
        cookie = headers.get("Set-Cookie", "")
        for part in (f"gaugehost-{server.port}={TOKEN}", "HttpOnly", "SameSite=Strict"):
            check(part in cookie, f"the token's cookie lacks {part}: {cookie!r}")
        for name, value in [("Referrer-Policy", "no-referrer"), ("X-Frame-Options", "DENY"),
                            ("Content-Security-Policy", "frame-ancestors 'none'")]:
            check(value in (headers.get(name) or ""), f"the page's {name}: {headers.get(name)!r}")
        check(headers_of(bare)[0] == 403, "the page without the token or its cookie")
        check(headers_of(bare, f"gaugehost-{server.port}={TOKEN}")[0] == 200,
              "the page with the token's cookie")
        check(headers_of(bare, f"gaugehost-{server.port}=not-the-token")[0] == 403,
              "the page with a wrong cookie")

        browser = driver.browser(*SIZE)
        try:
            browser.go(server.url)
            browser.wait_for("window.gaugePanel && window.gaugePanel.ready", 30,
                             "the panel off-host with the token")
            shown = browser.run("return location.href;")
            check(shown == bare, f"the address bar still holds the token: {shown}")
            check(browser.run("return document.cookie;") == "",
                  "the script can read the token's cookie")
            browser.go(bare)
            browser.wait_for("window.gaugePanel && window.gaugePanel.ready", 30,
                             "the panel again, from its cookie")
            # Another site's page gets nowhere, though this browser holds the cookie.
            since = len(server.log_text())
            browser.go(f"{pages.origin}/attack?panel={bare}")
            result = browser.wait_for("attack.socket !== 'pending' && attack", 15,
                                      "the hostile page's attempts")
            check(result["socket"] == "refused",
                  f"another origin opened the WebSocket off-host: {result}")
            check("joined" not in new_log(server, since), "another origin joined off-host")
            print("off-host: the token became a cookie, left the address, and another "
                  "origin is still refused")
        finally:
            browser.close()
        stranger = driver.browser(*SIZE)
        try:
            stranger.go(bare)
            check(stranger.run("return typeof window.gaugePanel;") == "undefined",
                  "a browser without the token got the panel")
        finally:
            stranger.close()
    finally:
        server.stop()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    gaugehost, panel_cfg = sys.argv[1:]
    found = find_browser()
    if found is None:
        print("skipped: chromium or chromedriver is missing (scripts/setup installs them)")
        return 77
    driver = Driver(*found)
    pages = HostilePages()
    server = Server(gaugehost, panel_cfg, "--aircraft", "table")
    try:
        attacks_from_another_origin(driver, server, pages)
        rebinding(driver, server)
        own_page_on_loopback(driver, server)
        off_host(driver, gaugehost, panel_cfg, pages)
    finally:
        code = server.stop()
        check(code in (0, -15), f"gaugehost serve ended with {code}")
        pages.close()
        driver.close()
        if failures:
            print("the server's log:\n" + server.log_text()[-3000:])
    if failures:
        print(f"serve_origin_test: {len(failures)} failed")
        return 1
    print("serve_origin_test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
