#!/usr/bin/env python3
"""Every control of the main panel under a finger, in headless Chromium with
touch emulation, at a tablet's landscape and portrait and a phone's screen.

  serve_touch_test.py GAUGEHOST GAUGEVIEW PANEL_CFG

Each click area of the main panel (as `gaugeview --list-hotspots` lists them) is
tapped at its drawn centre; each tap must have an effect: a line in the host's
event log or a new picture (a lever that moves only as it is slid is slid up by
a finger instead). Windows a tap opens are closed again. Prints the
on-screen size of the smallest control at each screen, checks the page allows
zoom, that in portrait the windows cover most of the screen, and that
/?window=1 shows the radio stack alone, as large as the screen allows. Exits 77
(skipped) when Chromium or chromedriver is missing.
"""
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_page import PanelPage  # noqa: E402
from serve_process import Server  # noqa: E402
from webdriver import Driver, find_browser  # noqa: E402
from ws_client import Watcher  # noqa: E402

SCREENS = [("tablet, landscape", 1024, 768), ("tablet, portrait", 768, 1024),
           ("phone", 390, 844)]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print(f"FAILED: {message}")
    return condition


def main_areas(gaugeview, panel_cfg):
    listing = subprocess.run([gaugeview, panel_cfg, "--list-hotspots"], check=True,
                             capture_output=True, text=True).stdout
    areas, window = [], None
    for line in listing.splitlines():
        if line.startswith("window "):
            window = int(line.split()[1])
            continue
        found = re.match(r"\s+(\S+ #\d+) at (\d+),(\d+) (\d+)x(\d+)", line)
        if found and window == 0:
            name, x, y, w, h = found.group(1), *map(int, found.groups()[1:])
            areas.append((name, x, y, w, h))
    return areas


def lines(path):
    with open(path, encoding="utf-8") as log:
        return len(log.read().splitlines())


def one_screen(driver, server, events, areas, operator, label, width, height):
    browser = driver.browser(width, height, touch=True)
    try:
        page = PanelPage(browser, server.url)
        viewport = browser.run("return document.querySelector('meta[name=viewport]').content;")
        check("user-scalable=no" not in viewport and "maximum-scale" not in viewport,
              f"{label}: the page forbids zoom: {viewport}")
        scale = browser.run("""
            const canvas = window.gaugePanel.windows.get(0).canvas;
            return canvas.getBoundingClientRect().width / canvas.width;""")
        smallest = min(areas, key=lambda area: min(area[3], area[4]))
        print(f"{label} ({width}x{height}): the main panel at {scale:.2f}; smallest control "
              f"{smallest[0]} {smallest[3] * scale:.1f}x{smallest[4] * scale:.1f} CSS px")
        missed = []
        for name, x, y, w, h in areas:
            before_lines = lines(events)
            before_pictures = browser.run("return window.gaugePanel.pictures;")
            def answered():
                deadline = time.time() + 2
                while time.time() < deadline:
                    if lines(events) > before_lines or \
                            browser.run("return window.gaugePanel.pictures;") > before_pictures:
                        return True
                    time.sleep(0.05)
                return False

            page.tap(0, x + w / 2, y + h / 2)
            if not answered():
                # A lever that moves only as it is slid: a finger slides it up.
                page.browser.drag([page.screen_point(0, x + w / 2, y + h / 2 - step)
                                   for step in (0, 10, 20, 30)])
                if not answered():
                    missed.append(name)
            # Windows a button opened are closed, so the next tap finds the main panel.
            for number in browser.run("return window.gaugePanel.open;"):
                if number != 0:
                    operator.send(f"toggle {number}")
            browser.wait_for("window.gaugePanel.open.length === 1", 5, "the windows to close")
        check(not missed, f"{label}: taps with no effect: {missed}")
        print(f"{label}: {len(areas) - len(missed)} of {len(areas)} controls answered a tap")
    finally:
        browser.close()


def pinch(driver, server, events):
    """Two fingers zoom the page at least 2.5 times around them; the second
    finger, though it lands on a switch, presses nothing."""
    browser = driver.browser(1024, 768, touch=True)
    try:
        page = PanelPage(browser, server.url)
        first = page.screen_point(0, 780, 640)   # the panel's face between gauges
        second = page.screen_point(0, 719, 791)  # the avionics master switch
        middle = [(a + b) / 2 for a, b in zip(first, second)]
        before = lines(events)

        def finger(name, start):
            away = [middle[i] + 6 * (start[i] - middle[i]) for i in (0, 1)]
            return {"type": "pointer", "id": name, "parameters": {"pointerType": "touch"},
                    "actions": [{"type": "pointerMove", "duration": 0, "x": int(start[0]),
                                 "y": int(start[1])},
                                {"type": "pause", "duration": 30 if name == "second" else 0},
                                {"type": "pointerDown", "button": 0},
                                {"type": "pointerMove", "duration": 600, "x": int(away[0]),
                                 "y": int(away[1])},
                                {"type": "pointerUp", "button": 0}]}
        driver.call("POST", f"{browser.base}/actions",
                    {"actions": [finger("first", first), finger("second", second)]})
        time.sleep(1)
        scale, left, top, width, height = browser.run(
            "const v = visualViewport; return [v.scale, v.offsetLeft, v.offsetTop, v.width, "
            "v.height];")
        print(f"a pinch: the page at {scale:.2f} times, showing {left:.0f},{top:.0f} "
              f"{width:.0f}x{height:.0f}")
        check(scale >= 2.5, f"a pinch enlarged the page only {scale:.2f} times")
        check(left <= middle[0] <= left + width and top <= middle[1] <= top + height,
              "the pinch did not zoom around the fingers")
        time.sleep(0.5)
        check(lines(events) == before, "a finger of the pinch pressed a gauge")
    finally:
        browser.close()


def portrait_and_one_window(driver, server, operator):
    browser = driver.browser(768, 1024, touch=True)
    try:
        page = PanelPage(browser, server.url)
        operator.send("toggle 1")
        browser.wait_for("window.gaugePanel.open.includes(1) && window.gaugePanel.ready", 10,
                         "the radio stack")
        covered = browser.run("""
            let area = 0;
            for (const n of window.gaugePanel.open) {
              const box = window.gaugePanel.windows.get(n).canvas.getBoundingClientRect();
              area += box.width * box.height;
            }
            return area / (innerWidth * innerHeight);""")
        print(f"portrait with the radio stack open: the windows cover {covered:.0%} of the screen")
        check(covered > 0.5, f"portrait: the windows cover {covered:.0%} of the screen")
        operator.send("toggle 1")
        browser.wait_for("!window.gaugePanel.open.includes(1)", 10, "the radio stack to close")
        del page
        browser.go(server.url.split("?")[0] + "?window=1")
        browser.wait_for("window.gaugePanel && window.gaugePanel.windows.size > 0", 20, "hello")
        check(browser.run("return !document.getElementById('reopen').hidden;"),
              "/?window=1 with the radio stack closed offers no button to open it")
        x, y = browser.run("""
            const box = document.getElementById('reopen').getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2];""")
        browser.tap(x, y)
        browser.wait_for("window.gaugePanel.open.includes(1) && window.gaugePanel.ready", 10,
                         "the radio stack, opened from its own page")
        shown = browser.run("""
            const visible = [...window.gaugePanel.windows.values()].filter(
              (w) => !w.element.hidden).map((w) => w.info.number);
            const box = window.gaugePanel.windows.get(1).canvas.getBoundingClientRect();
            return [visible, Math.max(box.width / innerWidth, box.height / innerHeight)];""")
        check(shown[0] == [1], f"/?window=1 shows windows {shown[0]}")
        check(shown[1] > 0.9, f"/?window=1 fills {shown[1]:.0%} of the screen's width or height")
        print(f"/?window=1: the radio stack alone, {shown[1]:.0%} of the screen's width or height")
    finally:
        browser.close()


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    gaugehost, gaugeview, panel_cfg = sys.argv[1:]
    found = find_browser()
    if found is None:
        print("skipped: chromium or chromedriver is missing (scripts/setup installs them)")
        return 77
    areas = main_areas(gaugeview, panel_cfg)
    check(len(areas) > 30, f"only {len(areas)} click areas listed on the main panel")
    driver = Driver(*found)
    with tempfile.TemporaryDirectory(prefix="serve-touch-") as work:
        events = os.path.join(work, "events.log")
        server = Server(gaugehost, panel_cfg, "--aircraft", "table", "--event-log", events)
        operator = Watcher(server.port)
        try:
            for label, width, height in SCREENS:
                one_screen(driver, server, events, areas, operator, label, width, height)
            portrait_and_one_window(driver, server, operator)
            pinch(driver, server, events)
        finally:
            operator.close()
            server.stop()
            driver.close()
    if failures:
        print(f"serve_touch_test: {len(failures)} failed")
        return 1
    print("serve_touch_test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
