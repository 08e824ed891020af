#!/usr/bin/env python3
"""The viewer's load: the real gaugeview on the complete panel under Xvfb, in
three phases of GAUGE_VIEWER_SECONDS (60) each: paused, showing the sample
flight replayed into its live feed, and flying the aircraft model. For each it
prints the viewer's CPU (percent of one core, from /proc/PID/stat utime+stime
over the phase), its resident memory (VmRSS) at the 10 s mark and at the end,
and the goals with met or not met. The replayer (gaugehost replay) and the X
server are shown on lines of their own. Goals are reported, not asserted: it
exits 0 once it has measured every phase, 1 when a phase could not run, 77
when Xvfb is missing.

  viewer_load.py BIN_FOLDER [PANEL_CFG]

BIN_FOLDER holds gaugeview and gaugehost, with the modules in ../gauges
beside it (a build's bin/).
"""

import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent
TICKS = os.sysconf("SC_CLK_TCK")
# The first seconds load the modules and draw every window whole: the phase is
# measured from when the viewer has settled.
SETTLE_SECONDS = 2.0
MEMORY_MARK_SECONDS = 10.0
MEMORY_GROWTH_GOAL = 0.02


def cpu_seconds(pid):
    """User and system time of the process, every thread of it, in seconds."""
    with open(f"/proc/{pid}/stat") as stat:
        # The command name may hold spaces: the fields after it are plain.
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_xvfb(work):
    """A virtual display; Xvfb picks a free number and writes it."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1920x1200x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL,
        stderr=open(work / "xvfb.log", "w"))
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start: " + (work / "xvfb.log").read_text())
    return xvfb, ":" + number


def stop(process):
    if process is None or process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Phase:
    def __init__(self, name, goal_percent, arguments, feed=False):
        self.name = name
        self.goal_percent = goal_percent
        self.arguments = arguments
        self.feed = feed
        self.viewer_cpu = None
        self.replayer_cpu = None
        self.server_cpu = None
        self.rss_mark = None
        self.rss_end = None


def run_phase(phase, bins, panel, seconds, environment, work, xvfb):
    replayer = None
    arguments = [str(bins / "gaugeview"), str(panel), "--no-settings"] + phase.arguments
    if phase.feed:
        port = free_udp_port()
        arguments += ["--feed", f"127.0.0.1:{port}"]
    log = open(work / f"{phase.name.replace(' ', '_')}.log", "w")
    viewer = subprocess.Popen(arguments, env=environment, stdout=log, stderr=subprocess.STDOUT)
    try:
        time.sleep(SETTLE_SECONDS)
        if phase.feed:
            replayer = subprocess.Popen(
                [str(bins / "gaugehost"), "replay", str(SOURCE / "flightgear" / "sample_flight.txt"),
                 "--to", f"127.0.0.1:{port}"], stdout=subprocess.DEVNULL, stderr=log)
        if viewer.poll() is not None:
            raise RuntimeError(f"gaugeview stopped with status {viewer.returncode}: "
                               + (work / f"{phase.name.replace(' ', '_')}.log").read_text())
        mark = min(MEMORY_MARK_SECONDS, seconds / 2)
        start = time.monotonic()
        viewer_start = cpu_seconds(viewer.pid)
        server_start = cpu_seconds(xvfb.pid)
        replayer_start = cpu_seconds(replayer.pid) if replayer else 0
        time.sleep(mark)
        phase.rss_mark = resident_kib(viewer.pid)
        time.sleep(max(0.0, seconds - (time.monotonic() - start)))
        elapsed = time.monotonic() - start
        if viewer.poll() is not None:
            raise RuntimeError(f"gaugeview stopped during the phase, status {viewer.returncode}")
        phase.rss_end = resident_kib(viewer.pid)
        phase.viewer_cpu = 100 * (cpu_seconds(viewer.pid) - viewer_start) / elapsed
        phase.server_cpu = 100 * (cpu_seconds(xvfb.pid) - server_start) / elapsed
        if replayer:
            if replayer.poll() is not None:
                raise RuntimeError(f"the replay stopped early, status {replayer.returncode}")
            phase.replayer_cpu = 100 * (cpu_seconds(replayer.pid) - replayer_start) / elapsed
    finally:
        stop(replayer)
        stop(viewer)
        log.close()


def report(phases, seconds):
    mark = min(MEMORY_MARK_SECONDS, seconds / 2)
    print(f"\ngaugeview on the complete panel under Xvfb, {seconds:g} s a phase "
          f"(measured after {SETTLE_SECONDS:g} s to settle), CPU in percent of one core:\n")
    print(f"  {'phase':<14} {'CPU %':>7} {'goal':>7}  {'':<8} {f'RSS at {mark:g} s':>13} "
          f"{'RSS at end':>12} {'growth':>7}  memory flat")
    for phase in phases:
        cpu_met = phase.viewer_cpu <= phase.goal_percent
        growth = (phase.rss_end - phase.rss_mark) / phase.rss_mark if phase.rss_mark else 0
        memory_met = abs(growth) <= MEMORY_GROWTH_GOAL
        print(f"  {phase.name:<14} {phase.viewer_cpu:7.2f} {'<= ' + format(phase.goal_percent, 'g'):>7}"
              f"  {'met' if cpu_met else 'NOT MET':<8} {phase.rss_mark / 1024:10.1f} MiB"
              f" {phase.rss_end / 1024:8.1f} MiB {100 * growth:+6.2f}%"
              f"  {'met' if memory_met else 'NOT MET'} (within {100 * MEMORY_GROWTH_GOAL:g} %)")
    print()
    for phase in phases:
        line = f"  {phase.name:<14} X server {phase.server_cpu:6.2f} %"
        if phase.replayer_cpu is not None:
            line += f", replayer (gaugehost replay) {phase.replayer_cpu:6.2f} %"
        print(line)


def main():
    if len(sys.argv) not in (2, 3) or sys.argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(sys.argv) == 2 else 2
    bins = Path(sys.argv[1]).resolve()
    panel = Path(sys.argv[2]) if len(sys.argv) == 3 else SOURCE / "panels" / "default" / "panel.cfg"
    try:
        seconds = float(os.environ.get("GAUGE_VIEWER_SECONDS", "60"))
    except ValueError:
        seconds = -1
    if not seconds > 0:
        print("viewer_load: GAUGE_VIEWER_SECONDS must be a number of seconds above 0",
              file=sys.stderr)
        return 2
    if shutil.which("Xvfb") is None:
        print("SKIPPED: Xvfb is not installed (scripts/setup installs it)")
        return 77
    for program in ("gaugeview", "gaugehost"):
        if not (bins / program).is_file():
            print(f"viewer_load: no {bins / program}", file=sys.stderr)
            return 1
    phases = [
        Phase("paused", 1, ["--pause"]),
        Phase("sample flight", 5, [], feed=True),
        Phase("model flying", 10, ["--aircraft", "cruise"]),
    ]
    work = Path(tempfile.mkdtemp(prefix="viewer-load-"))
    xvfb = None
    try:
        xvfb, display = start_xvfb(work)
        environment = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11",
                           XDG_CONFIG_HOME=str(work / "config"))
        for phase in phases:
            print(f"viewer_load: {phase.name}, {seconds:g} s ...", flush=True)
            run_phase(phase, bins, panel, seconds, environment, work, xvfb)
        report(phases, seconds)
        return 0
    except (RuntimeError, OSError) as error:
        print(f"viewer_load: {error}", file=sys.stderr)
        return 1
    finally:
        stop(xvfb)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
