#!/usr/bin/env python3
"""Draws the panel page's home-screen icons (page/icon-192.png, page/icon-512.png):
an instrument's dial, white marks and needle on black, on the page's own dark
grey, with room around it for the rounded or round masks of home screens.
Python's standard library only; run again after a change and commit the PNGs."""
import math
import pathlib
import struct
import zlib

PAGE = pathlib.Path(__file__).resolve().parent.parent / "page"
BACKGROUND = (16, 16, 16)
DIAL = (0, 0, 0)
RIM = (90, 90, 90)
MARK = (235, 235, 235)
NEEDLE = (255, 190, 40)


def colour_at(x, y):
    """The icon's colour at (x, y), both in -1..1 from the middle."""
    radius = math.hypot(x, y)
    if radius > 0.78:
        return BACKGROUND
    if radius > 0.72:
        return RIM
    angle = math.atan2(y, x)
    # Marks every 30 degrees over the upper three quarters of the dial.
    if 0.52 < radius < 0.68:
        for step in range(10):
            mark = math.radians(135 + step * 30)
            if abs(math.remainder(angle - mark, 2 * math.pi)) * radius < 0.025:
                return MARK
    # The needle, from the hub towards the upper right.
    direction = math.radians(-50)
    along = x * math.cos(direction) + y * math.sin(direction)
    across = -x * math.sin(direction) + y * math.cos(direction)
    if -0.08 < along < 0.62 and abs(across) < 0.035 * (1 - along / 0.8):
        return NEEDLE
    if radius < 0.07:
        return MARK
    return DIAL


def png(size):
    rows = []
    samples = 3  # per side: edges are smoothed
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    x = ((px + (sx + 0.5) / samples) / size) * 2 - 1
                    y = ((py + (sy + 0.5) / samples) / size) * 2 - 1
                    for channel, value in enumerate(colour_at(x, y)):
                        total[channel] += value
            row += bytes(round(value / samples ** 2) for value in total)
        rows.append(bytes(row))

    def chunk(kind, body):
        return (struct.pack("!I", len(body)) + kind + body +
                struct.pack("!I", zlib.crc32(kind + body) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack("!IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


for size in (192, 512):
    (PAGE / f"icon-{size}.png").write_bytes(png(size))
