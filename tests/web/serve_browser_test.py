#!/usr/bin/env python3
"""The panel in a real browser: `gaugehost serve` on the complete panel, driven
through Debian's headless Chromium and chromedriver.

  serve_browser_test.py GAUGEHOST PANEL_FOLDER RECORDING

A tablet-sized browser (touch) and a desktop one (mouse) check that the canvas
shows what `gaugehost render` draws of the same state, that a tap on COM 1's
transfer swaps its frequencies (in the host's event log and on both canvases),
that a drag moves the throttle, that window buttons open and close windows,
that a browser without the token is refused, and that the sample flight flies
on the tablet while it operates the radio stack. Exits 77 (skipped) when
Chromium or chromedriver is missing.
"""
import os
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from panel_page import PanelPage, png_url  # noqa: E402
from serve_process import Server  # noqa: E402
from webdriver import Driver, find_browser  # noqa: E402
from ws_client import WebSocket  # noqa: E402

TOKEN = "browser-test-token"
TABLET = (1280, 800)
DESKTOP = (1600, 1000)
# Picture points of the default panel's controls (window, x, y): the middle of
# each click area.
RADIO_BUTTON = (0, 881, 33)          # Ostrel2!Toggle10: the radio stack window
COM1_TRANSFER = (1, 114, 205)        # Radios!RadioComNav1: COM 1 transfer
BARO_KNOB = (0, 719, 339)            # Ostrel0!Altimetro: setting knob, up arrow
BARO_HELP = "barometric setting knob"
THROTTLE = (0, 1450, 665)            # Ostrel2!Controls: the throttle lever's travel
COM1_TRANSFER_EVENT = "COM 1"        # in every event line the transfer sends


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def render(gaugehost, panel, state, window, out):
    subprocess.run([gaugehost, "render", panel, "--state", state, "--window", str(window),
                    "--out", out], check=True, stdout=subprocess.DEVNULL)
    return png_url(out)


def event_lines(path):
    with open(path, encoding="utf-8") as log:
        return log.read().splitlines()


def refused(url):
    try:
        urllib.request.urlopen(url, timeout=10)
    except urllib.error.HTTPError as error:
        return error.code
    return 200


def operate_the_panel(gaugehost, folder, driver, work):
    panel = os.path.join(folder, "panel.cfg")
    cruise = os.path.join(folder, "cruise.state")
    swapped = os.path.join(work, "swapped.state")
    with open(cruise, encoding="utf-8") as source, open(swapped, "w", encoding="utf-8") as out:
        out.write(source.read() + "\nclick Radios!RadioComNav1 120 100\n")
    main_picture = render(gaugehost, panel, cruise, 0, os.path.join(work, "main.png"))
    radios_before = render(gaugehost, panel, cruise, 1, os.path.join(work, "radios.png"))
    radios_after = render(gaugehost, panel, swapped, 1, os.path.join(work, "swapped.png"))
    events = os.path.join(work, "events.log")

    server = Server(gaugehost, panel, "--aircraft", "table", "--state", cruise, "--token",
                    TOKEN, "--event-log", events)
    tablet = desktop = None
    try:
        # Without the token: no page and no WebSocket.
        bare = server.url.split("?")[0]
        check(refused(bare) == 403, "the page was served without the token")
        check(refused(bare + "ws") in (400, 403, 404, 426), "the WebSocket path answered without a token")

        tablet = driver.browser(*TABLET, touch=True)
        page = PanelPage(tablet, server.url)
        left, top, right, bottom, width, height = page.window_box(0)
        check(left >= 0 and top >= 0 and right <= width + 0.5 and bottom <= height + 0.5,
              f"the main panel is not whole on the tablet: {left, top, right, bottom}")
        check(right - left >= width - 1 or bottom - top >= height - 1,
              "the main panel does not fill the tablet's width or height")
        share = page.wait_until_shows(0, main_picture, what="gaugehost render's picture")
        print(f"main panel: {share:.3%} of pixels differ from gaugehost render")

        # A window button opens the radio stack over the main panel.
        check(page.open_windows() == [0], f"open at the start: {page.open_windows()}")
        page.tap(*RADIO_BUTTON)
        tablet.wait_for("window.gaugePanel.open.includes(1) && window.gaugePanel.ready", 10,
                        "the radio stack to open")
        page.wait_until_shows(1, radios_before, what="the radio stack as rendered")

        # COM 1's transfer swaps the frequencies: in the event log and on the canvas.
        before = len(event_lines(events))
        page.tap(*COM1_TRANSFER)
        page.wait_until_shows(1, radios_after, what="COM 1's frequencies swapped")
        new_events = event_lines(events)[before:]
        check(any(COM1_TRANSFER_EVENT in line for line in new_events),
              f"no COM 1 event in the host's log after the tap: {new_events}")

        # A second browser sees the first one's change, and the first sees its.
        desktop = driver.browser(*DESKTOP)
        other = PanelPage(desktop, server.url)
        check(other.open_windows() == [0, 1], f"open on the second browser: {other.open_windows()}")
        other.wait_until_shows(1, radios_after, what="the first browser's swap")
        other.tap(*COM1_TRANSFER, pointer_type="mouse")
        page.wait_until_shows(1, radios_before, what="the second browser's swap back")

        # The radio stack's close box closes it on the host, for every browser (it
        # lies over the throttle on a tablet).
        x, y = tablet.run("""
            const box = window.gaugePanel.windows.get(1).element.querySelector('.close')
                .getBoundingClientRect();
            return [box.left + box.width / 2, box.top + box.height / 2];""")
        tablet.tap(x, y)
        desktop.wait_for("!window.gaugePanel.open.includes(1)", 10, "the radio stack to close")
        # The rectangle's cursor and help: on hover with the mouse, on a long press
        # with a finger.
        x, y = other.screen_point(*BARO_KNOB)
        desktop.actions("mouse", [{"type": "pointerMove", "duration": 0, "x": int(x), "y": int(y)},
                                  {"type": "pointerMove", "duration": 100, "x": int(x) + 2,
                                   "y": int(y)}])
        desktop.wait_for("document.querySelector('canvas[data-window=\"0\"]').style.cursor "
                         "=== 'n-resize'", 5, "the up-arrow cursor")
        shown = desktop.wait_for("!document.getElementById('help').hidden && "
                                 "document.getElementById('help').textContent", 5, "hover help")
        check(shown == BARO_HELP, f"hover help reads {shown!r}")
        x, y = page.screen_point(*BARO_KNOB)
        before = len(event_lines(events))
        tablet.tap(x, y, hold_ms=900)
        shown = tablet.run("const help = document.getElementById('help');"
                           "return help.hidden ? '' : help.textContent;")
        check(shown == BARO_HELP, f"long-press help reads {shown!r}")
        # Held, the knob repeats on host time as a held mouse button does.
        steps = [line for line in event_lines(events)[before:] if "barometric setting up" in line]
        check(len(steps) >= 3, f"a 0.9 s press on the setting knob stepped {len(steps)} time(s)")

        # A closed window's gauges take no clicks, whoever sends them.
        before = len(event_lines(events))
        socket = WebSocket(server.port, path=f"/ws?token={TOKEN}")
        window, x, y = COM1_TRANSFER
        socket.send_text(f"down {window} {x} {y}")
        socket.send_text("up")
        time.sleep(0.5)
        socket.close()
        new_events = event_lines(events)[before:]
        check(not new_events, f"a click on the closed radio stack went through: {new_events}")

        # A drag moves the throttle from cruise power to idle: its lever events go
        # out and the lever is drawn elsewhere.
        lever_before = page.canvas_url(0)
        before = len(event_lines(events))
        window, x, y = THROTTLE
        points = [page.screen_point(window, x, y + step) for step in (-60, -20, 20, 60, 95)]
        tablet.drag(points)
        tablet.wait_for("true", 1)
        deadline = time.time() + 10
        while time.time() < deadline and page.differing_share(0, lever_before) < 0.001:
            time.sleep(0.1)
        check(page.differing_share(0, lever_before) >= 0.001, "the throttle did not move")
        new_events = event_lines(events)[before:]
        check(any("throttle" in line.lower() for line in new_events),
              f"no throttle event in the host's log after the drag: {new_events}")

        print("operated: window button, COM 1 transfer from two browsers, close box, throttle drag")
    finally:
        for browser in (tablet, desktop):
            if browser is not None:
                browser.close()
        code = server.stop()
        log = server.log_text()
        print(log[-2000:])
        check(code == 0 or code == -15, f"gaugehost serve ended with {code}")


def fly_the_sample_flight(gaugehost, folder, recording, driver, work):
    """The tablet shows the replayed flight moving and operates the radio stack."""
    import socket
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        feed_port = probe.getsockname()[1]
    events = os.path.join(work, "flight-events.log")
    server = Server(gaugehost, os.path.join(folder, "panel.cfg"), "--feed",
                    f"127.0.0.1:{feed_port}", "--event-log", events)
    replay = subprocess.Popen([gaugehost, "replay", recording, "--to", f"127.0.0.1:{feed_port}",
                               "--speed", "8"], stdout=subprocess.DEVNULL)
    tablet = None
    try:
        tablet = driver.browser(*TABLET, touch=True)
        page = PanelPage(tablet, server.url)
        first = tablet.run("return window.gaugePanel.pictures;")
        time.sleep(3)
        moved = tablet.run("return window.gaugePanel.pictures;") - first
        check(moved >= 10, f"the flight moved only {moved} pictures in 3 s")
        page.tap(*RADIO_BUTTON)
        tablet.wait_for("window.gaugePanel.open.includes(1) && window.gaugePanel.ready", 10,
                        "the radio stack to open")
        before = len(event_lines(events))
        page.tap(*COM1_TRANSFER)
        deadline = time.time() + 10
        while time.time() < deadline and len(event_lines(events)) == before:
            time.sleep(0.1)
        check(any(COM1_TRANSFER_EVENT in line for line in event_lines(events)[before:]),
              "the tablet's tap on COM 1 reached no event while flying")
        check(not tablet.run("return window.gaugePanel.stale;"), "the live feed is marked stale")
        print(f"flight: {moved} pictures in 3 s, COM 1 operated while flying")
    finally:
        if tablet is not None:
            tablet.close()
        replay.terminate()
        replay.wait()
        server.stop()


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    gaugehost, folder, recording = sys.argv[1:]
    found = find_browser()
    if found is None:
        print("skipped: chromium or chromedriver is missing (scripts/setup installs them)")
        return 77
    driver = Driver(*found)
    try:
        with tempfile.TemporaryDirectory(prefix="serve-browser-") as work:
            operate_the_panel(gaugehost, folder, driver, work)
            fly_the_sample_flight(gaugehost, folder, recording, driver, work)
    finally:
        driver.close()
    print("serve_browser_test: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
