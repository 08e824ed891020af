#!/usr/bin/env python3
"""The panel against FlightGear itself: Debian's fgfs flies the aircraft
headless with the panel's protocol both ways, and its own property server
says what it did with the panel's data.

  flightgear_test.py --gaugehost G --gaugeview V --panel panels/default/panel.cfg
                     --protocol flightgear/ostrel.xml --aircraft c172p
                     [--paths browser,viewer] [--instruments]

For every control: moved on the panel through the browser's path (the
served page's WebSocket messages to `gaugehost serve`) and through the
viewer's path (xdotool on gaugeview's windows under Xvfb); each property of
the reply must then hold in FlightGear the value the panel sent, and the
panel must not report a control FlightGear did not take. With --instruments,
every instrument the feed carries: FlightGear's property against the host
variable the gauge reads, with FlightGear frozen so both hold still.

The protocol file is installed with `gaugehost feed --install-protocol`, as
a pilot would. A failure names the property and both values."""
import argparse
import math
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "web"))

import flightgear  # noqa: E402
import panel_controls  # noqa: E402
import panel_drivers  # noqa: E402

TAKE_SECONDS = 20  # how long FlightGear may take to apply a reply


class Relay:
    """Passes the panel's replies on to FlightGear and keeps the newest."""

    def __init__(self, to_port):
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.socket.bind(("127.0.0.1", 0))
        self.socket.settimeout(0.2)
        self.port = self.socket.getsockname()[1]
        self.to = ("127.0.0.1", to_port)
        self.count = 0
        self.newest = None
        self.lock = threading.Lock()
        self.running = True
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _run(self):
        while self.running:
            try:
                data, _ = self.socket.recvfrom(65536)
            except socket.timeout:
                continue
            except OSError:
                return
            self.socket.sendto(data, self.to)
            with self.lock:
                self.count += 1
                self.newest = data.decode(errors="replace").strip()

    def snapshot(self):
        with self.lock:
            return self.count, self.newest

    def stop(self):
        self.running = False
        self.thread.join(2)
        self.socket.close()


def same(kind, a, b):
    if kind == "float":
        return abs(a - b) < 0.0015
    return int(round(a)) == int(round(b))


def check_controls(path, driver, relay, fg, chunks, report):
    """Plays every control's moves; returns the failures."""
    failures = []
    index = {name: at for at, (name, _, _) in enumerate(chunks)}
    for what, moves, names, *given in panel_controls.CONTROLS:
        for node, value in (given[0] if given else {}).items():
            fg.properties.set(node, value)
            time.sleep(1.5)  # its echo reaches the panel
        wanted = [(name, chunks[index[name]][1], chunks[index[name]][2]) for name in names]
        before = {node: fg.properties.number(node) for _, node, _ in wanted}
        count, _ = relay.snapshot()
        for move in moves:
            driver.play(move)
        # The reply the last move sent.
        deadline = time.time() + 10
        newest = None
        while time.time() < deadline:
            now_count, newest = relay.snapshot()
            if now_count > count:
                time.sleep(0.3)  # a drag's last reply
                _, newest = relay.snapshot()
                break
            time.sleep(0.05)
        else:
            failures.append(f"{path}: {what}: the panel sent no reply")
            continue
        sent = [float(value) for value in newest.split(",")]
        expected = {node: (sent[index[name]], kind) for name, node, kind in wanted}
        if all(same(kind, before[node], value) for node, (value, kind) in expected.items()):
            failures.append(f"{path}: {what}: the panel sent the values FlightGear had: "
                            + ", ".join(f"{node} {value}" for node, (value, _) in
                                        expected.items()))
            continue
        deadline = time.time() + TAKE_SECONDS
        while True:
            now = {node: fg.properties.number(node) for node in expected}
            wrong = [node for node, (value, kind) in expected.items()
                     if not same(kind, now[node], value)]
            if not wrong or time.time() > deadline:
                break
            time.sleep(0.25)
        for node, (value, kind) in expected.items():
            line = f"{path}: {what}: {node} {before[node]:g} -> {now[node]:g} (sent {value:g})"
            report.append(line)
            if node in wrong:
                failures.append(line + f": FlightGear did not take it in {TAKE_SECONDS} s")
    not_taken = [line for line in driver.log_text().splitlines() if "FlightGear keeps" in line]
    failures += [f"{path}: the panel reported: {line}" for line in not_taken]
    return failures


# FlightGear's output chunk -> (host variable, its value from FlightGear's,
# tolerance): what each instrument's gauge reads.
INSTRUMENTS = {
    "airspeed-kt": ("airspeed", lambda v: v, 0.01),
    "altitude-ft": ("altitude", lambda v: v, 0.01),
    "vertical-speed-fpm": ("vertical speed", lambda v: v / 0.769, 0.05),
    "gyro-heading-deg": ("gyro heading", lambda v: v, 0.01),
    "magnetic-heading-deg": ("compass heading", lambda v: v, 0.01),
    "turn-rate": ("turn rate", lambda v: v * 3 * 182, 0.5),
    "slip-skid": ("inclinometer ball", lambda v: v * 40, 0.05),
    "engine-rpm": ("engine speed", lambda v: v, 0.01),
    "oil-temperature-degf": ("oil temperature", lambda v: v + 459.67, 0.01),
    "oil-pressure-psi": ("oil pressure", lambda v: v * 144, 0.2),
    "left-tank-gal": ("left main tank quantity", lambda v: v, 0.01),
    "right-tank-gal": ("right main tank quantity", lambda v: v, 0.01),
    "amps": ("ammeter current", lambda v: v, 0.01),
    "outside-air-degc": ("outside air temperature", lambda v: v / 256, 0.0001),
    "elevator-trim": ("trim position", lambda v: v * 0.3, 0.001),
    "nav1-deflection": ("VOR 1 course deviation", lambda v: v, 0.001),
    "nav2-deflection": ("VOR 2 course deviation", lambda v: v * 127, 0.2),
    "adf-bearing-deg": ("ADF relative bearing", lambda v: v, 0.01),
    "altimeter-setting-inhg": ("barometric setting", lambda v: v, 0.001),
    "heading-bug-deg": ("heading marker", lambda v: v % 360, 0.01),
    "throttle": ("throttle lever position", lambda v: v * 16383, 1),
    "mixture": ("mixture lever position", lambda v: v * 16383, 1),
}


def check_instruments(gaugehost, port, fg, protocol, report):
    outputs = {name: node for name, node, _ in panel_controls.output_chunks(protocol)}
    fg.properties.set("/sim/freeze/master", "true")
    fg.properties.set("/sim/freeze/clock", "true")
    time.sleep(3)
    printed = subprocess.run([gaugehost, "feed", "--listen", str(port), "--for", "4",
                              "--variables"], capture_output=True, text=True, timeout=60).stdout
    values = {}
    for line in printed.splitlines():
        found = re.match(r"^(.+) = (\S+)$", line)
        if found:
            text = found.group(2)
            values[found.group(1)] = int(text, 16) if text.startswith("0x") else float(text)
    failures = []
    for chunk, (variable, convert, tolerance) in INSTRUMENTS.items():
        flightgear_value = fg.properties.number(outputs[chunk])
        want = convert(flightgear_value)
        got = values.get(variable)
        line = (f"instrument {chunk}: FlightGear {outputs[chunk]} {flightgear_value:g}, "
                f"the gauge's '{variable}' {got}")
        report.append(line)
        if got is None or math.isnan(want) or abs(got - want) > tolerance * max(1, abs(want)):
            failures.append(line + f" (expected {want:g})")
    fg.properties.set("/sim/freeze/master", "false")
    fg.properties.set("/sim/freeze/clock", "false")
    if "datagrams, 0 malformed" not in printed:
        failures.append("gaugehost feed saw malformed datagrams:\n" + printed[-800:])
    return failures


def install_protocol(gaugehost):
    result = subprocess.run([gaugehost, "feed", "--install-protocol"], capture_output=True,
                            text=True, stdin=subprocess.DEVNULL)
    print(result.stdout.strip())
    if result.returncode != 0:
        raise RuntimeError("gaugehost feed --install-protocol failed: " + result.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--gaugehost", required=True)
    parser.add_argument("--gaugeview", required=True)
    parser.add_argument("--panel", required=True)
    parser.add_argument("--modules", required=True)
    parser.add_argument("--protocol", required=True)
    parser.add_argument("--aircraft", default="c172p")
    parser.add_argument("--paths", default="browser,viewer")
    parser.add_argument("--instruments", action="store_true")
    arguments = parser.parse_args()

    if flightgear.find_fgfs() is None:
        print("FAILED: FlightGear (fgfs) is not installed; scripts/setup installs it")
        return 1
    install_protocol(arguments.gaugehost)
    work = tempfile.mkdtemp(prefix="fgtest-")
    panel_port = flightgear.free_port(socket.SOCK_DGRAM)
    instruments_port = flightgear.free_port(socket.SOCK_DGRAM)
    input_port = flightgear.free_port(socket.SOCK_DGRAM)
    relay = Relay(input_port)
    fg = flightgear.FlightGear(arguments.aircraft, [panel_port, instruments_port], input_port,
                               work)
    report, failures = [], []
    try:
        started = time.time()
        fg.wait_flying()
        print(f"fgfs {arguments.aircraft} flying after {time.time() - started:.0f} s")
        chunks = panel_controls.input_chunks(arguments.protocol)
        hotspots = panel_controls.Hotspots(arguments.gaugeview, arguments.panel)
        for path in arguments.paths.split(","):
            driver = panel_drivers.make(path, arguments, hotspots, panel_port, relay.port, work)
            try:
                driver.wait_ready()
                failures += check_controls(path, driver, relay, fg, chunks, report)
            finally:
                driver.stop()
        if arguments.instruments:
            failures += check_instruments(arguments.gaugehost, instruments_port, fg,
                                          arguments.protocol, report)
    except Exception as error:  # the log of what was done so far, then the cause
        failures.append(f"{type(error).__name__}: {error}")
    finally:
        fg.stop()
        relay.stop()
    for line in report:
        print(line)
    if failures:
        print("FAILED:")
        for line in failures:
            print("  " + line)
        print("fgfs log (end):\n" + fg.log_tail())
        return 1
    print(f"passed: {len(report)} properties checked in FlightGear ({arguments.aircraft})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
