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
    if math.isnan(a) or math.isnan(b):  # a property the aircraft does not have (yet)
        return math.isnan(a) and math.isnan(b)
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


def bcd(number, digits=4):
    number = int(number + 1e-6)
    return sum(((number // 10 ** at) % 10) << (4 * at) for at in range(digits))


def frequency_bcd(megahertz):
    return bcd(round(megahertz * 100) - 10000)


# The host variable each instrument's gauge reads -> (its value from
# FlightGear's output fields, tolerance relative to the value or 1).
INSTRUMENTS = {
    "airspeed": (lambda f: f["airspeed-kt"], 0.01),
    "altitude": (lambda f: f["altitude-ft"], 0.01),
    "vertical speed": (lambda f: f["vertical-speed-fpm"] / 0.769, 0.05),
    "gyro heading": (lambda f: f["gyro-heading-deg"], 0.01),
    "compass heading": (lambda f: f["magnetic-heading-deg"], 0.01),
    "turn rate": (lambda f: f["turn-rate"] * 3 * 182, 0.5),
    "inclinometer ball": (lambda f: f["slip-skid"] * 40, 0.05),
    "engine speed": (lambda f: f["engine-rpm"], 0.01),
    "oil temperature": (lambda f: f["oil-temperature-degf"] + 459.67, 0.01),
    "oil pressure": (lambda f: f["oil-pressure-psi"] * 144, 0.2),
    "fuel pressure": (lambda f: f["fuel-pressure-psi"] * 1440, 2),
    "left main tank quantity": (lambda f: f["left-tank-gal"], 0.01),
    "right main tank quantity": (lambda f: f["right-tank-gal"], 0.01),
    "ammeter current": (lambda f: f["amps"], 0.01),
    "outside air temperature": (lambda f: f["outside-air-degc"] / 256, 0.0001),
    "flap position": (lambda f: f["flaps-lever"] * 16383, 1),
    "trim position": (lambda f: f["elevator-trim"] * 0.3, 0.001),
    "VOR 1 course deviation": (lambda f: f["nav1-deflection"], 0.001),
    "VOR 1 glideslope deviation": (lambda f: f["nav1-glideslope"], 0.001),
    "VOR 1 course card": (lambda f: f["nav1-course-deg"] % 360, 0.01),
    "VOR 2 course deviation": (lambda f: f["nav2-deflection"] * 127, 0.2),
    "VOR 2 course card": (lambda f: f["nav2-course-deg"] % 360, 0.01),
    "ADF relative bearing": (lambda f: f["adf-bearing-deg"], 0.01),
    "ADF frequency": (lambda f: bcd(f["adf-khz"] % 1000, 3), 0),
    "DME 1 distance": (lambda f: f["dme-distance-nm"] if f["dme-in-range"] else -1, 0.01),
    "COM 1 active frequency": (lambda f: frequency_bcd(f["com1-mhz"]), 0),
    "COM 2 active frequency": (lambda f: frequency_bcd(f["com2-mhz"]), 0),
    "NAV 1 active frequency": (lambda f: frequency_bcd(f["nav1-mhz"]), 0),
    "NAV 2 active frequency": (lambda f: frequency_bcd(f["nav2-mhz"]), 0),
    "transponder code": (lambda f: bcd(f["transponder-code"]), 0),
    "barometric setting": (lambda f: f["altimeter-setting-inhg"], 0.001),
    "heading marker": (lambda f: f["heading-bug-deg"] % 360, 0.01),
    "throttle lever position": (lambda f: f["throttle"] * 16383, 1),
    "mixture lever position": (lambda f: f["mixture"] * 16383, 1),
    "propeller lever position": (lambda f: f["propeller"] * 16383, 1),
    "ignition switch position": (lambda f: 4 if f["starter"] else f["magnetos"], 0),
    "battery master switch": (lambda f: 1 if f["master-battery"] else 0, 0),
    "clock hour": (lambda f: (f["local-day-seconds"] // 3600) % 24, 0),
    "clock minute": (lambda f: (f["local-day-seconds"] // 60) % 60, 0),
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
    # FlightGear's values as its properties hold them (a property the aircraft
    # lacks is sent as 0).
    fields = {}
    for name, node in outputs.items():
        value = fg.properties.number(node)
        fields[name] = 0.0 if math.isnan(value) else value
    failures = []
    for variable, (convert, tolerance) in INSTRUMENTS.items():
        want = convert(fields)
        got = values.get(variable)
        line = f"instrument '{variable}': {got} from FlightGear's {want:g}"
        report.append(line)
        if got is None or abs(got - want) > tolerance * max(1, abs(want)):
            failures.append(line + " (" + ", ".join(
                f"{name} {value:g}" for name, value in fields.items()
                if name.split("-")[0] in variable.lower().replace(" ", "-")) + ")")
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
