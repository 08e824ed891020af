"""A small WebSocket client over a raw socket (Python's standard library only)
for the tests and measurements of `gaugehost serve`: the handshake, masked
client frames, the server's frames read back, pings answered with pongs.

Hand-written on purpose: it lets a test send what no browser would (an
oversized frame, a binary message, a flood) and stop reading when it likes."""
import base64
import hashlib
import os
import socket
import struct
import threading
import time

GUID = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11"
TEXT, BINARY, CLOSE, PING, PONG, CONTINUATION = 1, 2, 8, 9, 10, 0


class HandshakeRefused(Exception):
    def __init__(self, status, body):
        super().__init__(f"the WebSocket was refused: HTTP {status}: {body!r}")
        self.status = status
        self.body = body


class Closed(Exception):
    """The connection ended; code and reason of the server's close frame, if one came."""

    def __init__(self, code=None, reason=""):
        super().__init__(f"closed ({code}) {reason}")
        self.code = code
        self.reason = reason


def frame(opcode, payload, fin=True):
    """A masked client frame."""
    head = bytes([(0x80 if fin else 0) | opcode])
    size = len(payload)
    if size < 126:
        head += bytes([0x80 | size])
    elif size < 65536:
        head += bytes([0x80 | 126]) + struct.pack("!H", size)
    else:
        head += bytes([0x80 | 127]) + struct.pack("!Q", size)
    mask = os.urandom(4)
    return head + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload))


class WebSocket:
    def __init__(self, port, path="/ws", host="127.0.0.1", timeout=10, read_buffer=None,
                 headers=None):
        """headers: the Host and Origin to send (name: value; None leaves one out),
        by default those of the panel's own page at host:port."""
        sent = {"Host": f"{host}:{port}", "Origin": f"http://{host}:{port}"}
        sent.update(headers or {})
        extra = "".join(f"{name}: {value}\r\n" for name, value in sent.items()
                        if value is not None)
        self.sock = socket.create_connection((host, port), timeout=timeout)
        if read_buffer is not None:
            self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, read_buffer)
        self.lock = threading.Lock()  # sends come from the reader (pongs) and the test
        self.received_bytes = 0
        self.pending = b""
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall((f"GET {path} HTTP/1.1\r\n{extra}"
                           "Upgrade: websocket\r\nConnection: Upgrade\r\n"
                           f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n"
                           ).encode())
        head = self._until(b"\r\n\r\n")
        status_line, *header_lines = head.decode("latin-1").split("\r\n")
        status = int(status_line.split()[1])
        headers = {}
        for line in header_lines:
            name, _, value = line.partition(":")
            headers[name.strip().lower()] = value.strip()
        if status != 101:
            body = self.pending
            length = int(headers.get("content-length", "0"))
            while len(body) < length:
                chunk = self.sock.recv(length - len(body))
                if not chunk:
                    break
                body += chunk
            self.sock.close()
            raise HandshakeRefused(status, body.decode(errors="replace"))
        accept = base64.b64encode(hashlib.sha1((key + GUID).encode()).digest()).decode()
        if headers.get("sec-websocket-accept") != accept:
            self.sock.close()
            raise RuntimeError("the server's Sec-WebSocket-Accept is wrong")

    def _recv(self, count):
        chunk = self.sock.recv(count)
        self.received_bytes += len(chunk)
        return chunk

    def _until(self, marker):
        while marker not in self.pending:
            chunk = self._recv(65536)
            if not chunk:
                raise Closed()
            self.pending += chunk
        head, _, self.pending = self.pending.partition(marker)
        return head

    def _exactly(self, count):
        while len(self.pending) < count:
            chunk = self._recv(max(65536, count - len(self.pending)))
            if not chunk:
                raise Closed()
            self.pending += chunk
        data, self.pending = self.pending[:count], self.pending[count:]
        return data

    def send_raw(self, data):
        with self.lock:
            self.sock.sendall(data)

    def send_frame(self, opcode, payload, fin=True):
        self.send_raw(frame(opcode, payload, fin))

    def send_text(self, text):
        self.send_frame(TEXT, text.encode())

    def _frame(self):
        first, second = self._exactly(2)
        size = second & 0x7F
        if size == 126:
            size = struct.unpack("!H", self._exactly(2))[0]
        elif size == 127:
            size = struct.unpack("!Q", self._exactly(8))[0]
        if second & 0x80:
            raise RuntimeError("the server masked a frame")
        return bool(first & 0x80), first & 0x0F, self._exactly(size)

    def receive(self):
        """The next message, (TEXT or BINARY, payload). Answers pings on the
        way; raises Closed with the server's code and reason when it closes."""
        message, kind = b"", None
        while True:
            try:
                fin, opcode, payload = self._frame()
            except OSError as error:
                raise Closed(None, str(error)) from error
            if opcode == PING:
                try:
                    self.send_frame(PONG, payload)
                except OSError:
                    pass
                continue
            if opcode == PONG:
                continue
            if opcode == CLOSE:
                code = struct.unpack("!H", payload[:2])[0] if len(payload) >= 2 else None
                try:
                    self.send_frame(CLOSE, payload[:2])
                except OSError:
                    pass
                self.close()
                raise Closed(code, payload[2:].decode(errors="replace"))
            if opcode != CONTINUATION:
                kind = opcode
            message += payload
            if fin:
                return kind, message

    def close(self):
        try:
            self.sock.close()
        except OSError:
            pass


def picture_header(payload):
    """(window, x, y, width, height) of a binary picture message."""
    return struct.unpack("<5H", payload[:10])


class Watcher:
    """A well-behaved client: reads every message on a thread of its own,
    answers pings, and counts the pictures and bytes it gets."""

    def __init__(self, port, path="/ws", on_picture=None, on_text=None, ws=None):
        """ws: a WebSocket opened before, to read from now on."""
        self.ws = ws or WebSocket(port, path, timeout=60)
        self.on_text = on_text
        self.pictures = 0
        self.texts = []
        self.closed = None  # Closed, once it is
        self.last_picture = 0.0
        self.on_picture = on_picture
        self.changed = threading.Condition()
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _run(self):
        while True:
            try:
                kind, payload = self.ws.receive()
            except Closed as closed:
                with self.changed:
                    self.closed = closed
                    self.changed.notify_all()
                return
            now = time.monotonic()
            with self.changed:
                if kind == BINARY:
                    self.pictures += 1
                    self.last_picture = now
                    if self.on_picture is not None:
                        self.on_picture(now, picture_header(payload), payload)
                else:
                    self.texts.append(payload.decode(errors="replace"))
                    if self.on_text is not None:
                        self.on_text(self.texts[-1])
                self.changed.notify_all()

    @property
    def received_bytes(self):
        return self.ws.received_bytes

    def send(self, text):
        self.ws.send_text(text)

    def wait_for(self, condition, seconds):
        """Waits until condition() holds (called under the watcher's lock)."""
        deadline = time.monotonic() + seconds
        with self.changed:
            while not condition():
                left = deadline - time.monotonic()
                if left <= 0:
                    return False
                self.changed.wait(left)
            return True

    def close(self):
        try:
            self.ws.send_frame(CLOSE, struct.pack("!H", 1000))
        except OSError:
            pass
        self.thread.join(5)
        self.ws.close()
