#!/usr/bin/env python3
"""`gaugehost serve` against hostile clients over loopback, while a
well-behaved one watches the panel fly.

  hostile_clients_test.py GAUGEHOST PANEL_CFG [--sanitized]

--sanitized: the program is built with the sanitizers, whose bookkeeping of
freed memory makes the resident size no measure; it is printed, not checked.

The server serves the complete panel with the aircraft model flying (pictures
flow all the time) and a token. A well-behaved WebSocket client keeps reading
pictures; meanwhile clients send malformed HTTP, ask for files outside the
page, send frames and messages the server must refuse, flood it, connect and
never read, connect and say nothing, take every browser place, and come
without the token. After each case the server is alive, the well-behaved
client still gets pictures, and the server's log names the reason.
"""
import os
import re
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from serve_process import LargestResident, Server  # noqa: E402
from painted_windows import PaintedWindows  # noqa: E402
from ws_client import (BINARY, TEXT, Closed, HandshakeRefused, Watcher,  # noqa: E402
                       WebSocket, frame)

TOKEN = "hostile-test-token"
MAX_BROWSERS = 16
IDLE_TIMEOUT = 20         # seconds without a word from a browser, pings unanswered
REQUEST_TIMEOUT = 10      # seconds for a request to come whole
# Two clients that never read hold at most 4 MiB of pictures each, the bytes
# that go out; the rest is slack.
RESIDENT_MARGIN_KIB = 20 * 1024
WINDOWS = [1, 2, 3, 5]    # opened and closed while clients sit without reading
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f"FAILED: {message}")
    return condition


def exchange(port, data, seconds=5):
    """Sends raw bytes and reads until the server closes (or the time is up).
    Returns (status or None, whole answer, how the connection ended)."""
    answer = b""
    ended = "timeout"
    with socket.create_connection(("127.0.0.1", port), timeout=seconds) as sock:
        try:
            sock.sendall(data)
            while True:
                chunk = sock.recv(65536)
                if not chunk:
                    ended = "closed"
                    break
                answer += chunk
        except ConnectionResetError:
            ended = "reset"
        except socket.timeout:
            pass
    found = re.match(rb"HTTP/1\.[01] (\d{3})", answer)
    return (int(found.group(1)) if found else None), answer, ended


class Case:
    """One hostile case: afterwards the server lives, the watcher still gets
    pictures and the new part of the log names the reason."""

    def __init__(self, server, watcher, name, log_says):
        self.server, self.watcher, self.name, self.log_says = server, watcher, name, log_says

    def __enter__(self):
        self.log_from = len(self.server.log_text())
        return self

    def __exit__(self, kind, value, traceback):
        if kind is not None:
            check(False, f"{self.name}: {kind.__name__}: {value}")
        self.after()
        return True

    def after(self):
        name = self.name
        check(self.server.alive(), f"{name}: the server died")
        seen = self.watcher.pictures
        check(self.watcher.wait_for(lambda: self.watcher.pictures > seen + 5, 5),
              f"{name}: the well-behaved client stopped getting pictures")
        check(self.watcher.closed is None, f"{name}: the well-behaved client was closed")
        if self.log_says is not None:
            deadline = time.time() + 3
            while time.time() < deadline and not self.logged():
                time.sleep(0.05)
            check(self.logged(), f"{name}: the log does not say '{self.log_says}':\n"
                                 f"{self.server.log_text()[self.log_from:][-1500:]}")
        print(f"ok: {name}")

    def logged(self):
        return re.search(self.log_says, self.server.log_text()[self.log_from:]) is not None


def malformed_http(server, watcher):
    big_header = b"GET / HTTP/1.1\r\nHost: x\r\nX-Filler: " + b"a" * 9000 + b"\r\n\r\n"
    cases = [
        # name, bytes, statuses accepted, log
        ("a garbage request line", b"\x16\x03\x01 hello there\r\n\r\n", {400},
         "a request refused"),
        ("a header over 8 KiB", big_header, {400, None}, "a request refused"),
        ("a request with a body", b"GET / HTTP/1.1\r\nHost: x\r\nContent-Length: 11\r\n\r\n"
         b"hello world", {400}, "a request refused: body limit"),
        ("a WebSocket upgrade with a body", b"GET /ws?token=" + TOKEN.encode() +
         b" HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
         b"Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n"
         b"Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", {400},
         "a request refused: body limit"),
    ]
    for name, data, statuses, log in cases:
        with Case(server, watcher, name, log):
            status, _, ended = exchange(server.port, data)
            check(status in statuses, f"{name}: answered {status}, not one of {statuses}")
            check(ended != "timeout", f"{name}: the connection stayed open")


def paths_outside_the_page(server, watcher, panel):
    with open(panel, "rb") as source:
        panel_text = source.read().strip().splitlines()[0]
    secrets = [b"root:", panel_text]
    for path in ["/../etc/passwd", "/%2e%2e/", "/%2e%2e/%2e%2e/etc/passwd", "/panel.cfg",
                 "/..%2fpanel.cfg", "//etc/passwd", "/index.html/../../panel.cfg",
                 "/.%2e/.%2e/etc/passwd", "/\\..\\..\\etc\\passwd"]:
        with Case(server, watcher, f"GET {path}", None):
            status, answer, _ = exchange(
                server.port, f"GET {path} HTTP/1.1\r\nHost: 127.0.0.1:{server.port}\r\n"
                "Connection: close\r\n\r\n"
                .encode(), seconds=5)
            check(status == 404, f"GET {path}: answered {status}, not 404")
            check(not any(secret in answer for secret in secrets),
                  f"GET {path}: the answer holds a file's content")


def refused_messages(server, watcher):
    path = f"/ws?token={TOKEN}"
    cases = [
        # name, frames (opcode, payload), close code, reason, log
        ("a 2 KiB text frame", [(TEXT, b"point 0 1 1" + b" " * 2037)], 1009, "",
         r"closed: .*(too big|message)"),
        ("a binary message", [(BINARY, b"down 0 10 10")], 1003, "binary",
         "closed: binary messages are not taken"),
        ("a malformed message", [(TEXT, b"fly 0 10 10")], 1008, ".", "closed: .+"),
        ("a message out of bounds", [(TEXT, b"down 5 1e300 -1e300")], 1008, ".", "closed: .+"),
        ("a flood of 5000 messages", [(TEXT, b"move 1 1")] * 5000, 1008, "too many messages",
         "closed: too many messages"),
    ]
    for name, frames, code, reason, log in cases:
        with Case(server, watcher, name, log):
            client = WebSocket(server.port, path)
            try:
                client.send_raw(b"".join(frame(opcode, payload) for opcode, payload in frames))
            except OSError:
                pass  # it may close while the flood is still going out
            closed = None
            deadline = time.time() + 10
            try:
                while time.time() < deadline:
                    client.receive()
            except Closed as ending:
                closed = ending
            client.close()
            check(closed is not None, f"{name}: not closed")
            if closed is not None:
                check(closed.code == code, f"{name}: closed with {closed.code} "
                                           f"'{closed.reason}', not {code}")
                check(re.search(reason, closed.reason) if reason else True,
                      f"{name}: the close reason '{closed.reason}' does not say '{reason}'")



def silent_connection(server, results):
    """Connects and says nothing; records how long until the server closes it."""
    started = time.monotonic()
    with socket.create_connection(("127.0.0.1", server.port), timeout=3 * REQUEST_TIMEOUT) as s:
        try:
            results["silent"] = (s.recv(1), time.monotonic() - started)
        except (socket.timeout, ConnectionResetError) as error:
            results["silent"] = (error, time.monotonic() - started)


def browser_places(server, watcher):
    path = f"/ws?token={TOKEN}"
    others = []
    with Case(server, watcher, f"the {MAX_BROWSERS + 1}th browser", "as many browsers as allowed"):
        try:
            # The watcher is the first.
            others = [Watcher(server.port, path) for _ in range(MAX_BROWSERS - 1)]
            for other in others:
                check(other.wait_for(lambda o=other: o.pictures > 0, 20),
                      "one of the 16 browsers got no picture")
            try:
                WebSocket(server.port, path).close()
                check(False, f"the {MAX_BROWSERS + 1}th browser was let in")
            except HandshakeRefused as refused:
                check(refused.status == 503, f"the {MAX_BROWSERS + 1}th browser: {refused}")
        finally:
            for other in others:
                other.close()
    with Case(server, watcher, "a browser once the others have left", "joined"):
        deadline = time.time() + 5
        while True:
            try:
                late = Watcher(server.port, path)
                break
            except HandshakeRefused:
                if time.time() > deadline:
                    raise
                time.sleep(0.1)
        check(late.wait_for(lambda: late.pictures > 0, 10), "a late browser got no picture")
        late.close()


def tokens(server, watcher):
    for name, path in [("no token", "/ws"), ("a wrong token", "/ws?token=hostile-test-tokem"),
                       ("an empty token", "/ws?token="), ("the token twice, wrong first",
                                                          f"/ws?token=x&token={TOKEN}")]:
        with Case(server, watcher, f"a WebSocket with {name}", "refused GET /ws: a token is needed"):
            try:
                WebSocket(server.port, path).close()
                check(False, f"a WebSocket with {name} was let in")
            except HandshakeRefused as refused:
                check(refused.status == 403, f"a WebSocket with {name}: {refused}")


def foreign_names(server, watcher):
    """Another site's page, or a name a hostile DNS points at 127.0.0.1."""
    port = server.port
    for name, path, host in [("the page under a foreign name", "/", f"rebind.example:{port}"),
                             ("the script under a foreign name", "/panel.js", "rebind.example"),
                             ("the page for another port", "/", "127.0.0.1:1"),
                             ("the page without a Host", "/", None),
                             ("a Host of nothing but a port", "/", f":{port}")]:
        head = "" if host is None else f"Host: {host}\r\n"
        with Case(server, watcher, name, r"refused GET /\S*: (no Host|Host '.*' is not this)"):
            status, _, _ = exchange(server.port, f"GET {path}?token={TOKEN} HTTP/1.1\r\n{head}"
                                    "Connection: close\r\n\r\n".encode())
            check(status == 403 or (host is None and status == 400),
                  f"{name}: answered {status}, not 403")
    for name, headers in [
            ("a WebSocket from another origin", {"Origin": "http://127.0.0.1:1"}),
            ("a WebSocket from a sandboxed page", {"Origin": "null"}),
            ("a WebSocket without an Origin", {"Origin": None}),
            ("a WebSocket under a foreign name",
             {"Host": f"rebind.example:{port}", "Origin": f"http://rebind.example:{port}"})]:
        with Case(server, watcher, name, r"refused GET /ws: (Host|Origin|a WebSocket without)"):
            try:
                WebSocket(port, f"/ws?token={TOKEN}", headers=headers).close()
                check(False, f"{name} was let in")
            except HandshakeRefused as refused:
                check(refused.status == 403, f"{name}: {refused}")
    with Case(server, watcher, "a WebSocket of the page opened as localhost", "joined"):
        WebSocket(port, f"/ws?token={TOKEN}", headers={
            "Host": f"localhost:{port}", "Origin": f"http://LOCALHOST:{port}"}).close()


def costs(server, watcher):
    """A toggle (a whole window to every browser) costs more than a move."""
    path = f"/ws?token={TOKEN}"
    for name, message, count, closed_expected in [
            ("a burst of 200 pointer moves", b"move 1 1", 200, False),
            ("a burst of 20 window toggles", b"toggle 4", 20, True)]:
        with Case(server, watcher, name, "closed: too many messages" if closed_expected else None):
            client = WebSocket(server.port, path)
            client.send_raw(b"".join(frame(TEXT, message) for _ in range(count)))
            ended = None
            deadline = time.time() + 3
            try:
                while time.time() < deadline:
                    client.receive()
            except Closed as closing:
                ended = closing
            except socket.timeout:
                pass
            client.close()
            check((ended is not None) == closed_expected,
                  f"{name}: {'closed' if ended else 'kept'}, expected the opposite")
    if watcher.texts and '"open":[0,4]' in watcher.texts[-1]:
        watcher.send("toggle 4")


def connections_per_address(server, watcher):
    """Connections before a token are capped for each address; others still come in."""
    with Case(server, watcher, "17 idle connections from one address",
              "refused: too many connections before a token"):
        held = [socket.create_connection(("127.0.0.1", server.port)) for _ in range(16)]
        try:
            time.sleep(0.3)
            status, _, ended = exchange(server.port, b"GET / HTTP/1.1\r\n\r\n", seconds=3)
            check(status is None and ended != "timeout",
                  f"the 17th connection from one address was served: {status} {ended}")
            other = socket.socket()
            other.bind(("127.0.0.2", 0))
            other.settimeout(5)
            other.connect(("127.0.0.1", server.port))
            other.sendall(f"GET /panel.css HTTP/1.1\r\nHost: 127.0.0.1:{server.port}\r\n"
                          "Connection: close\r\n\r\n".encode())
            answer = other.recv(100)
            other.close()
            check(answer.startswith(b"HTTP/1.1 200"),
                  f"another address was refused while one held its share: {answer!r}")
        finally:
            for connection in held:
                connection.close()


def out_of_descriptors(server, watcher):
    """When accepting fails, the server waits rather than spins, and recovers."""
    with Case(server, watcher, "accepting with no descriptor left",
              "cannot take a connection: .*trying again in"):
        pid = server.process.pid
        limit = server.open_files() + 2
        subprocess.run(["prlimit", f"--pid={pid}", f"--nofile={limit}:"], check=True)
        held = []
        try:
            for _ in range(8):
                held.append(socket.create_connection(("127.0.0.1", server.port)))
            cpu = server.cpu_seconds()
            time.sleep(3)
            spent = server.cpu_seconds() - cpu
            print(f"out of descriptors: the server used {spent:.2f} s of CPU in 3 s")
            check(spent < 1.0, f"the server spun while out of descriptors: {spent:.2f} s")
        finally:
            for connection in held:
                connection.close()
            subprocess.run(["prlimit", f"--pid={pid}", "--nofile=1024:"], check=True)
        time.sleep(1.5)
        late = Watcher(server.port, f"/ws?token={TOKEN}")
        check(late.wait_for(lambda: late.pictures > 0, 10), "no browser got in after")
        late.close()


def painting_watcher(port, ws=None):
    painted = PaintedWindows()
    watcher = Watcher(port, f"/ws?token={TOKEN}", ws=ws, on_text=painted.on_text,
                      on_picture=lambda now, header, payload: painted.on_picture(payload))
    return watcher, painted


def open_windows(watcher):
    """The windows open as the watcher last heard."""
    open_now = []
    for text in list(watcher.texts):
        found = re.search(r'"open":\[([\d,]*)\]', text)
        if found:
            open_now = [int(n) for n in found.group(1).split(",") if n]
    return open_now


def quiet(watchers, seconds=2, limit=60):
    """Waits until none of the watchers has had a picture for `seconds`."""
    deadline = time.monotonic() + limit
    while time.monotonic() < deadline:
        if all(time.monotonic() - w.last_picture > seconds for w in watchers):
            return True
        time.sleep(0.2)
    return False


def fallen_behind(gaugehost, panel):
    """One client keeps up and operates the panel; another stops reading for 20 s
    with a large receive buffer, then reads. Their windows must end the same, as
    must those of a client that comes last."""
    name = "a client that fell behind catches up"
    server = Server(gaugehost, panel, "--aircraft", "table", "--token", TOKEN)
    keeper = slow = late = None
    try:
        keeper, kept = painting_watcher(server.port)
        check(keeper.wait_for(lambda: keeper.pictures > 0, 20), f"{name}: no first picture")
        # A second operator: each browser's toggles are bounded by their cost.
        helper = Watcher(server.port, f"/ws?token={TOKEN}")
        slow_ws = WebSocket(server.port, f"/ws?token={TOKEN}", read_buffer=1024 * 1024)
        started = time.monotonic()
        step = 0
        while time.monotonic() - started < IDLE_TIMEOUT:
            keeper.send(f"toggle {WINDOWS[step % len(WINDOWS)]}")
            helper.send(f"toggle {WINDOWS[(step + 2) % len(WINDOWS)]}")
            if step % 2:
                keeper.send("down 1 114 205")  # COM 1's transfer, when the stack is open
                keeper.send("up")
            if step % 8 == 0:
                slow_ws.send_text("point 0 1 1")  # talks, so it is not idle; reads nothing
            step += 1
            time.sleep(0.2)
        helper.close()
        time.sleep(0.5)
        for window in (1, 3):  # some windows open at the end, the radio stack among them
            if window not in open_windows(keeper):
                keeper.send(f"toggle {window}")
        slow, painted = painting_watcher(server.port, ws=slow_ws)
        check(quiet([keeper, slow]), f"{name}: the pictures did not stop")
        late, late_painted = painting_watcher(server.port)
        check(late.wait_for(lambda: late.pictures > 0, 20), f"{name}: the late client got nothing")
        quiet([late])
        print(f"{name}: {2 * step} toggles; pictures: {keeper.pictures} "
              f"({keeper.received_bytes / 2 ** 20:.1f} MiB) to the one that kept up, "
              f"{slow.pictures} ({slow.received_bytes / 2 ** 20:.1f} MiB) to the one that fell "
              "behind")
        check(slow.closed is None, f"{name}: the slow client was closed: {slow.closed}")
        check(slow.pictures < keeper.pictures,
              f"{name}: the slow client was sent every picture; it never fell behind")
        open_now = open_windows(keeper)
        check(len(open_now) > 1, f"{name}: only {open_now} open at the end")
        for window in open_now:
            check(kept.pixels(window) == painted.pixels(window),
                  f"{name}: window {window} differs between the two clients")
            check(kept.pixels(window) == late_painted.pixels(window),
                  f"{name}: window {window} differs for a client that came last")
        print(f"ok: {name} (windows {open_now} the same for all three)")
    finally:
        for client in (keeper, slow, late):
            if client is not None:
                client.close()
        server.stop()


def main():
    sanitized = sys.argv[3:] == ["--sanitized"]
    if len(sys.argv) != 3 and not sanitized:
        print(__doc__, file=sys.stderr)
        return 2
    gaugehost, panel = sys.argv[1:3]
    server = Server(gaugehost, panel, "--aircraft", "cruise", "--token", TOKEN)
    watcher = None
    try:
        watcher = Watcher(server.port, f"/ws?token={TOKEN}")
        check(watcher.wait_for(lambda: watcher.pictures > 20, 20), "no pictures flow")
        # The windows the mute clients' case opens, opened once before: their
        # kept frames are the panel's, not a client's.
        for window in WINDOWS * 2:
            watcher.send(f"toggle {window}")
            time.sleep(0.3)
        time.sleep(1)
        files_before = server.open_files()
        sampler = LargestResident(server)
        resident_before = server.resident_kib()

        # The slow ones first: they sit there while the quick cases run.
        silent = {}
        silent_thread = threading.Thread(target=silent_connection, args=(server, silent))
        silent_thread.start()
        mute = WebSocket(server.port, f"/ws?token={TOKEN}")
        # Talks now and then, so it is never idle, but reads nothing either.
        chatty = WebSocket(server.port, f"/ws?token={TOKEN}", read_buffer=4096)
        mute_peer = "127.0.0.1:%d" % mute.sock.getsockname()[1]
        chatty_peer = "127.0.0.1:%d" % chatty.sock.getsockname()[1]
        mute_since = time.monotonic()
        log_from = len(server.log_text())

        malformed_http(server, watcher)
        paths_outside_the_page(server, watcher, panel)
        refused_messages(server, watcher)

        # While the mute client sits there, windows open and close: whole
        # windows pile up for it.
        with Case(server, watcher, "a WebSocket client that never reads",
                  re.escape(mute_peer) + r"\) closed: .*"):
            toggles = 0
            while time.monotonic() - mute_since < IDLE_TIMEOUT + 5:
                if re.search(re.escape(mute_peer) + r"\) closed",
                             server.log_text()[log_from:]):
                    break
                watcher.send(f"toggle {WINDOWS[toggles % len(WINDOWS)]}")
                if toggles % 8 == 0:
                    chatty.send_text("move 1 1")
                toggles += 1
                time.sleep(0.25)
            sat = time.monotonic() - mute_since
            largest = sampler.stop()
            grown = largest - resident_before
            print(f"the mute client sat {sat:.1f} s; {toggles} window toggles meanwhile; "
                  f"the server's resident size grew by {grown / 1024:.1f} MiB at most "
                  f"(bound {RESIDENT_MARGIN_KIB / 1024:.0f} MiB)")
            check(IDLE_TIMEOUT - 2 < sat < IDLE_TIMEOUT + 5,
                  f"the client that never reads was not closed after the idle timeout "
                  f"({sat:.1f} s)")
            check(sanitized or grown < RESIDENT_MARGIN_KIB,
                  f"the server grew by {grown / 1024:.1f} MiB for two clients that never read")
            check(re.search(re.escape(chatty_peer) + r"\) closed",
                            server.log_text()[log_from:]) is None,
                  "the client that talks but never reads was closed: its pictures should be "
                  "dropped instead")
            # Close what the toggles left open.
            open_now = []
            for text in watcher.texts:
                if '"type":"open"' in text or '"type":"hello"' in text:
                    open_now = [int(n) for n in re.search(r'"open":\[([\d,]*)\]', text)
                                .group(1).split(",") if n]
            for window in open_now:
                if window != 0:
                    watcher.send(f"toggle {window}")
        mute.close()
        chatty.close()

        with Case(server, watcher, "a connection that sends nothing", None):
            silent_thread.join()
            answer, waited = silent["silent"]
            print(f"the silent connection was closed after {waited:.1f} s")
            check(answer in (b"",) or isinstance(answer, ConnectionResetError),
                  f"the silent connection got {answer!r}")
            check(REQUEST_TIMEOUT - 1 < waited < REQUEST_TIMEOUT + 4,
                  f"the silent connection was closed after {waited:.1f} s")

        foreign_names(server, watcher)
        costs(server, watcher)
        connections_per_address(server, watcher)
        out_of_descriptors(server, watcher)
        browser_places(server, watcher)
        tokens(server, watcher)
        fallen_behind(gaugehost, panel)

        time.sleep(1)
        files_after = server.open_files()
        check(files_after <= files_before + 1,
              f"the server holds {files_after} descriptors, {files_before} before the cases")
        print(f"descriptors: {files_before} before, {files_after} after")
    finally:
        if watcher is not None:
            watcher.close()
        code = server.stop()
        check(code in (0, -15), f"gaugehost serve ended with {code}")
        if failures:
            print("the server's log:\n" + server.log_text()[-4000:])
    if failures:
        print(f"hostile_clients_test: {len(failures)} failed")
        return 1
    print("hostile_clients_test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
