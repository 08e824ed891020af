"""What a client of `gaugehost serve` shows: each window's pixels, painted from
the picture rectangles it gets, as the page paints its canvases. Reads the
server's PNGs (8-bit RGB or RGBA, not interlaced) with Python's zlib only."""
import json
import struct
import zlib

from ws_client import picture_header


def decode_png(data):
    """(width, height, rows of RGB bytes) of a PNG."""
    at, idat, width, height, channels = 8, b"", 0, 0, 3
    while at < len(data):
        length, kind = struct.unpack("!I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack("!IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"a PNG this reader does not take: {depth} {colour} {interlace}")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride if kind else 0):  # the server's fast PNGs are unfiltered
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 0xFF
            elif kind == 2:
                line[x] = (line[x] + up) & 0xFF
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                guess = left + up - corner
                near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up),
                           (abs(guess - corner), 2, corner))[2]
                line[x] = (line[x] + near) & 0xFF
        previous = line
        rgb = line if channels == 3 else bytearray(b for i, b in enumerate(line) if i % 4 != 3)
        rows.append(bytes(rgb))
    return width, height, rows


class PaintedWindows:
    """Windows' pixels by number, sized by the hello, painted picture by picture."""

    def __init__(self):
        self.windows = {}  # number -> (width, list of bytearray rows)

    def on_text(self, text):
        message = json.loads(text)
        if message.get("type") == "hello":
            self.windows = {info["number"]: (info["width"], [bytearray(info["width"] * 3)
                                                             for _ in range(info["height"])])
                            for info in message["windows"]}

    def on_picture(self, payload):
        number, x, y, _, _ = picture_header(payload)
        width, height, rows = decode_png(payload[10:])
        _, canvas = self.windows[number]
        for row in range(height):
            canvas[y + row][x * 3:(x + width) * 3] = rows[row]

    def pixels(self, number):
        return b"".join(self.windows[number][1])
