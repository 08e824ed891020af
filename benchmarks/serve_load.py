#!/usr/bin/env python3
"""What `gaugehost serve` costs and how quickly it answers, with one browser.

  benchmarks/serve_load.py [--taps N] [--no-browser] [GAUGEHOST]

GAUGEHOST is a built program with its modules in ../gauges (default
build/bench/bin/gaugehost, else build/native/bin/gaugehost, whichever has
them); nothing is built here. On the complete panel, with
one WebSocket client reading everything, three phases of GAUGE_SERVE_SECONDS
each (default 60) measure the bytes a second sent to the client, the pictures
a second, the server's CPU (% of one core) and its resident size:

  idle     --aircraft table: nothing moves, only pings should go out
  replay   the sample flight replayed at its real speed into --feed
  model    --aircraft cruise: the aircraft model flies

Then the time from a tap to the changed picture: COM 1's transfer on the radio
stack is pressed and let go N times (default 100), and the delay from the
press to the first picture of that window is taken at the client (the
server's share) and, when Chromium and chromedriver are there, in headless
Chromium from the pointer event to the canvas painted. The goal: at most 50 ms
at the 95th percentile. Ends with a table and exits 0.
"""
import argparse
import math
import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
from flight_replay import LoopingReplay, free_udp_port  # noqa: E402
from serve_process import LargestResident, Server  # noqa: E402
from ws_client import Watcher  # noqa: E402

PANEL = os.path.join(ROOT, "panels", "default", "panel.cfg")
CRUISE_STATE = os.path.join(ROOT, "panels", "default", "cruise.state")
RECORDING = os.path.join(ROOT, "flightgear", "sample_flight.txt")
RADIO_STACK = 1
COM1_TRANSFER = (114, 205)  # picture point of the radio stack
GOAL_MS = 50
SETTLE_SECONDS = 2  # after the client's first pictures: the whole windows are in

# In the page: press and let go of the transfer `count` times through the
# page's own pointer handlers; the delay from each press to the radio stack's
# canvas being painted.
BROWSER_TAPS = """
const [count, x, y, done] = arguments;
const shown = window.gaugePanel.windows.get(1);
const canvas = shown.canvas;
canvas.setPointerCapture = () => {};  // synthetic pointers cannot be captured
const draw = shown.context.drawImage.bind(shown.context);
let waiter = null;
shown.context.drawImage = (...parts) => {
  const result = draw(...parts);
  if (waiter) { const wake = waiter; waiter = null; wake(performance.now()); }
  return result;
};
const box = canvas.getBoundingClientRect();
const at = { clientX: box.left + x * box.width / canvas.width,
             clientY: box.top + y * box.height / canvas.height,
             button: 0, isPrimary: true, pointerId: 1, pointerType: 'mouse', bubbles: true };
const sleep = (ms) => new Promise((wake) => setTimeout(wake, ms));
(async () => {
  const delays = [];
  for (let i = 0; i < count; ++i) {
    const painted = new Promise((wake) => { waiter = wake; });
    const start = performance.now();
    canvas.dispatchEvent(new PointerEvent('pointerdown', at));
    const when = await Promise.race([painted, sleep(2000).then(() => null)]);
    waiter = null;
    delays.push(when === null ? null : when - start);
    canvas.dispatchEvent(new PointerEvent('pointerup', at));
    await sleep(150);
  }
  done(delays);
})();
"""


def default_gaugehost():
    # The first build that has the program and the modules beside it.
    for build in ("bench", "native"):
        path = os.path.join(ROOT, "build", build, "bin", "gaugehost")
        if os.path.exists(path) and os.path.exists(
                os.path.join(ROOT, "build", build, "gauges", "Radios.so")):
            return path
    return os.path.join(ROOT, "build", "native", "bin", "gaugehost")


def percentile(values, share):
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)]



def measure_phase(name, gaugehost, seconds, options, replay=False):
    feed_port = free_udp_port() if replay else None
    if replay:
        options = ["--feed", f"127.0.0.1:{feed_port}"]
    server = Server(gaugehost, PANEL, *options)
    flight = LoopingReplay(gaugehost, RECORDING, feed_port) if replay else None
    watcher = None
    try:
        watcher = Watcher(server.port)
        if not watcher.wait_for(lambda: watcher.pictures > 0, 30):
            raise RuntimeError(f"{name}: no pictures came")
        time.sleep(SETTLE_SECONDS)
        print(f"{name}: measuring for {seconds} s ...", flush=True)
        sampler = LargestResident(server, every=0.5)
        bytes0, pictures0, cpu0, start = (watcher.received_bytes, watcher.pictures,
                                          server.cpu_seconds(), time.monotonic())
        time.sleep(seconds)
        wall = time.monotonic() - start
        row = {
            "phase": name,
            "seconds": wall,
            "bytes_per_second": (watcher.received_bytes - bytes0) / wall,
            "pictures_per_second": (watcher.pictures - pictures0) / wall,
            "cpu_percent": 100 * (server.cpu_seconds() - cpu0) / wall,
            "resident_mib": sampler.stop() / 1024,
            "closed": watcher.closed,
        }
        if flight is not None and flight.failed is not None:
            row["phase"] += f" (replay failed: {flight.failed})"
        return row
    finally:
        if watcher is not None:
            watcher.close()
        if flight is not None:
            flight.stop()
        server.stop()


def open_radio_stack(watcher):
    """Opens the radio stack and waits until its whole picture is in."""
    seen = {"whole": False}
    previous = watcher.on_picture

    def on_picture(when, header, payload):
        if header[0] == RADIO_STACK and header[1] == 0 and header[2] == 0 and header[3] > 400:
            seen["whole"] = True

    watcher.on_picture = on_picture
    watcher.send(f"toggle {RADIO_STACK}")
    if not watcher.wait_for(lambda: seen["whole"], 10):
        raise RuntimeError("the radio stack did not open")
    watcher.on_picture = previous
    time.sleep(0.5)


def client_latency(server, taps):
    """Delays (ms) from sending a press to the first radio stack picture."""
    watcher = Watcher(server.port)
    try:
        watcher.wait_for(lambda: watcher.pictures > 0, 30)
        open_radio_stack(watcher)
        arrived = []
        watcher.on_picture = lambda when, header, payload: (
            arrived.append(when) if header[0] == RADIO_STACK else None)
        delays = []
        x, y = COM1_TRANSFER
        for _ in range(taps):
            with watcher.changed:
                arrived.clear()
            start = time.monotonic()
            watcher.send(f"down {RADIO_STACK} {x} {y}")
            got = watcher.wait_for(lambda: bool(arrived), 2)
            delays.append((arrived[0] - start) * 1000 if got else None)
            watcher.send("up")
            time.sleep(0.15)
        watcher.send(f"toggle {RADIO_STACK}")
        return delays
    finally:
        watcher.close()


def browser_latency(server, taps):
    """Delays (ms) measured in headless Chromium; None when it is missing."""
    from panel_page import PanelPage
    from webdriver import Driver, find_browser
    found = find_browser()
    if found is None:
        return None
    driver = Driver(*found)
    browser = None
    try:
        browser = driver.browser(1600, 1000)
        browser.driver.call("POST", f"{browser.base}/timeouts", {"script": 600000})
        page = PanelPage(browser, server.url)
        if RADIO_STACK not in page.open_windows():
            page.tap(*((0, 881, 33)), pointer_type="mouse")  # the radio stack's button
        browser.wait_for(f"window.gaugePanel.open.includes({RADIO_STACK}) && "
                         "window.gaugePanel.ready", 10, "the radio stack to open")
        time.sleep(0.5)
        return browser.run_async(BROWSER_TAPS, taps, *COM1_TRANSFER)
    finally:
        if browser is not None:
            browser.close()
        driver.close()


def summary(delays):
    got = [delay for delay in delays if delay is not None]
    if not got:
        return None
    return {"count": len(got), "missed": len(delays) - len(got),
            "median": statistics.median(got), "p95": percentile(got, 0.95), "max": max(got)}


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("gaugehost", nargs="?", default=default_gaugehost(),
                        help="the built gaugehost (default: %(default)s)")
    parser.add_argument("--taps", type=int, default=100, help="taps for the latency")
    parser.add_argument("--no-browser", action="store_true",
                        help="measure the latency at the client only")
    arguments = parser.parse_args()
    if not os.access(arguments.gaugehost, os.X_OK):
        parser.error(f"no built gaugehost at {arguments.gaugehost} (cmake --build --preset "
                     "native, or ./bench builds build/bench)")
    seconds = float(os.environ.get("GAUGE_SERVE_SECONDS", "60"))
    gaugehost = arguments.gaugehost
    print(f"gaugehost: {gaugehost}; {seconds:g} s a phase; panel {PANEL}", flush=True)

    rows = [
        measure_phase("idle (table)", gaugehost, seconds, ["--aircraft", "table"]),
        measure_phase("replay (sample flight, real speed)", gaugehost, seconds, [], replay=True),
        measure_phase("model (cruise)", gaugehost, seconds, ["--aircraft", "cruise"]),
    ]

    # The radios powered and tuned, and nothing else moving.
    server = Server(gaugehost, PANEL, "--aircraft", "table", "--state", CRUISE_STATE)
    try:
        print(f"latency: {arguments.taps} taps at the client ...", flush=True)
        at_client = summary(client_latency(server, arguments.taps))
        in_browser = None
        if not arguments.no_browser:
            print(f"latency: {arguments.taps} taps in headless Chromium ...", flush=True)
            delays = browser_latency(server, arguments.taps)
            in_browser = summary(delays) if delays is not None else "no Chromium"
    finally:
        server.stop()

    print()
    print(f"{'phase':<38}{'bytes/s':>12}{'pictures/s':>12}{'CPU %':>8}{'RSS MiB':>10}")
    for row in rows:
        note = "" if row["closed"] is None else f"  (client closed: {row['closed']})"
        print(f"{row['phase']:<38}{row['bytes_per_second']:>12,.0f}"
              f"{row['pictures_per_second']:>12.1f}{row['cpu_percent']:>8.1f}"
              f"{row['resident_mib']:>10.1f}{note}")
    print()
    print(f"{'tap to picture (COM 1 transfer)':<38}{'median ms':>12}{'p95 ms':>10}{'max ms':>10}"
          f"{'missed':>8}  goal p95 <= {GOAL_MS} ms")
    for name, result in [("at the client (server's share)", at_client),
                         ("in headless Chromium (to canvas)", in_browser)]:
        if result is None and name.startswith("in") and arguments.no_browser:
            continue
        if not isinstance(result, dict):
            print(f"{name:<38}{'not measured: ' + str(result or 'no pictures came'):>40}")
            continue
        verdict = "met" if result["p95"] <= GOAL_MS else "NOT met"
        print(f"{name:<38}{result['median']:>12.1f}{result['p95']:>10.1f}{result['max']:>10.1f}"
              f"{result['missed']:>8}  {verdict}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
