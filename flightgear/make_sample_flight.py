#!/usr/bin/env python3
"""Writes sample_flight.txt: a short flight in the live feed's format, for
replaying without FlightGear (gaugehost replay, or the viewer's feed).

The field order is read from ostrel.xml, so the recording always matches the
protocol. The flight is kinematic: engine start, taxi, take-off, a climb on
runway heading, a standard-rate right turn, then level cruise towards a VOR
with DME, passing an outer marker. Two datagrams a second, as FlightGear sends
them with the protocol's rate set to 2.
"""
import math
import pathlib
import xml.etree.ElementTree as ElementTree

HERE = pathlib.Path(__file__).parent
RATE = 2  # datagrams per second
END = 240.0


def output_chunks():
    tree = ElementTree.parse(HERE / "ostrel.xml")
    return [(c.findtext("name"), c.findtext("type")) for c in tree.find("generic/output").iter("chunk")]


def ramp(t, t0, t1, v0, v1):
    """v0 before t0, v1 after t1, a straight line between."""
    if t <= t0:
        return v0
    if t >= t1:
        return v1
    return v0 + (v1 - v0) * (t - t0) / (t1 - t0)


def state_at(t, state):
    engine = ramp(t, 5, 8, 0, 800) if t < 40 else ramp(t, 40, 44, 1000, 2350)
    if t >= 160:
        engine = 2300
    airspeed = ramp(t, 44, 70, 0, 65) if t < 70 else ramp(t, 70, 80, 65, 75)
    if t >= 160:
        airspeed = ramp(t, 160, 200, 75, 105)
    climbing = 70 <= t < 160
    vs = 700.0 if climbing else 0.0
    turn = 1.0 if 160 <= t < 190 else 0.0
    dt = 1.0 / RATE
    state["altitude"] += vs / 60 * dt
    state["heading"] = (state["heading"] + 3.0 * turn * dt) % 360
    ground_speed = airspeed * 1.02
    if t >= 190:
        state["dme"] = max(0.0, state["dme"] - ground_speed / 3600 * dt)
    oil_psi = ramp(t, 5, 12, 0, 60)
    oil_f = ramp(t, 5, 200, 75, 185)
    return {
        "airspeed-kt": airspeed,
        "altitude-ft": state["altitude"],
        "altimeter-setting-inhg": 29.92,
        "vertical-speed-fpm": vs,
        "gyro-heading-deg": state["heading"],
        "heading-bug-deg": 360.0,
        "magnetic-heading-deg": state["heading"],
        "turn-rate": turn,
        "slip-skid": 0.05 * turn,
        "engine-rpm": engine,
        "oil-temperature-degf": oil_f,
        "oil-pressure-psi": oil_psi,
        "fuel-pressure-psi": ramp(t, 5, 8, 0, 5.5),
        "left-tank-gal": 24.0 - t * 0.0025,
        "right-tank-gal": 24.0 - t * 0.0025,
        "left-tank-selected": 1,
        "right-tank-selected": 1,
        "amps": ramp(t, 8, 20, 25, 5) if t >= 8 else (4 if t >= 2 else 0),
        "volts": 28.0 if t >= 8 else (24.0 if t >= 2 else 0.0),
        "suction-inhg": ramp(t, 5, 10, 0, 5.0),
        "outside-air-degc": 15.0 - state["altitude"] * 0.00198,
        "flaps-norm": 0.333 if 40 <= t < 100 else 0.0,
        "flaps-lever": 0.333 if 40 <= t < 100 else 0.0,
        "elevator-trim": 0.1 if climbing else 0.0,
        "nav1-deflection": 0.0 if t < 190 else math.sin((t - 190) / 20) * 0.3,
        "nav1-glideslope": 0.0,
        "nav1-gs-in-range": 0,
        "nav1-to": 1 if t >= 190 else 0,
        "nav1-from": 0,
        "nav1-course-deg": 0.0,
        "nav2-deflection": 0.0 if t < 190 else -0.2,
        "nav2-to": 1 if t >= 190 else 0,
        "nav2-from": 0,
        "nav2-course-deg": 15.0,
        "adf-bearing-deg": (20.0 - (state["heading"] - 270)) % 360,
        "adf-khz": 345.5,
        "dme-in-range": 1 if t >= 190 else 0,
        "dme-distance-nm": state["dme"],
        "dme-speed-kt": ground_speed if t >= 190 else 0,
        "marker-outer": 1 if 220 <= t < 226 else 0,
        "marker-middle": 0,
        "marker-inner": 0,
        "com1-mhz": 122.5,
        "com2-mhz": 121.9,
        "nav1-mhz": 110.5,
        "nav2-mhz": 113.9,
        "transponder-code": 1200,
        "throttle": ramp(t, 40, 44, 0.2, 1.0) if t < 160 else 0.85,
        "mixture": 1.0,
        "propeller": 1.0,
        "magnetos": 3 if t >= 5 else 0,
        "starter": 1 if 5 <= t < 7 else 0,
        "master-battery": 1 if t >= 2 else 0,
        "master-alternator": 1 if t >= 2 else 0,
        "master-avionics": 1 if t >= 10 else 0,
        "fuel-pump": 1 if 3 <= t < 100 else 0,
        "carburettor-heat": 0,
        "pitot-heat": 0,
        "nav-lights": 1,
        "beacon": 1 if t >= 4 else 0,
        "strobe": 1 if t >= 40 else 0,
        "landing-lights": 1 if 40 <= t < 120 else 0,
        "panel-lights-norm": 0.6,
        "local-day-seconds": 18 * 3600 + 30 * 60 + t,
    }


def main():
    chunks = output_chunks()
    state = {"altitude": 490.0, "heading": 270.0, "dme": 12.0}
    lines = ["# A short flight in the live feed's format (flightgear/ostrel.xml), two datagrams a",
             "# second: SECONDS DATAGRAM. Written by make_sample_flight.py."]
    for step in range(int(END * RATE) + 1):
        t = step / RATE
        values = state_at(t, state)
        words = []
        for name, kind in chunks:
            value = values[name]
            words.append(f"{value:.3f}" if kind == "float" else str(int(value)))
        lines.append(f"{t:.1f} " + ",".join(words))
    (HERE / "sample_flight.txt").write_text("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
