"""Debian's FlightGear, started headless for a test: on its own virtual display
and session bus, without sound, scenery downloads or weather fetching, in
the air, with the panel's protocol both ways and its property server on a
port of its own. Its properties are read and set through that server."""
import os
import shutil
import socket
import subprocess
import tempfile
import time

FGFS_CANDIDATES = ("fgfs", "/usr/games/fgfs")
DEBIAN_ROOT = "/usr/share/games/flightgear"


def find_fgfs():
    for candidate in FGFS_CANDIDATES:
        found = shutil.which(candidate)
        if found:
            return found
    return None


def free_port(kind=socket.SOCK_STREAM):
    with socket.socket(socket.AF_INET, kind) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Properties:
    """FlightGear's property server in its data mode: one answer a line."""

    def __init__(self, port, timeout=60):
        deadline = time.time() + timeout
        while True:
            try:
                self.socket = socket.create_connection(("127.0.0.1", port), timeout=30)
                break
            except OSError:
                if time.time() > deadline:
                    raise
                time.sleep(1)
        self.buffer = b""
        self.socket.sendall(b"data\r\n")

    def get(self, path):
        self.socket.sendall(f"get {path}\r\n".encode())
        while b"\n" not in self.buffer:
            chunk = self.socket.recv(4096)
            if not chunk:
                raise ConnectionError("FlightGear's property server closed")
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.decode(errors="replace").strip()

    def number(self, path):
        text = self.get(path)
        if text in ("true", "false"):
            return 1.0 if text == "true" else 0.0
        try:
            return float(text)
        except ValueError:
            return float("nan")

    def set(self, path, value):
        self.socket.sendall(f"set {path} {value}\r\n".encode())

    def close(self):
        try:
            self.socket.sendall(b"quit\r\n")
        except OSError:
            pass
        self.socket.close()


class FlightGear:
    """fgfs with the aircraft, sending the feed to `feed_ports` and taking the
    panel's controls on `reply_port`."""

    def __init__(self, aircraft, feed_ports, reply_port, log_folder):
        fgfs = find_fgfs()
        if fgfs is None:
            raise RuntimeError("FlightGear (fgfs) is not installed: scripts/setup installs it")
        self.home = tempfile.mkdtemp(prefix="fghome-")
        self.telnet = free_port()
        self.log_path = os.path.join(log_folder, f"fgfs-{aircraft}.log")
        generic = [f"--generic=socket,out,20,127.0.0.1,{port},udp,ostrel" for port in feed_ports]
        generic.append(f"--generic=socket,in,20,127.0.0.1,{reply_port},udp,ostrel")
        command = [
            "dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 320x240x24",
            fgfs, f"--fg-root={os.environ.get('FG_ROOT', DEBIAN_ROOT)}",
            f"--aircraft={aircraft}", "--airport=KSFO", "--in-air", "--altitude=4000",
            "--vc=100", "--heading=90", "--timeofday=noon",
            "--disable-sound", "--disable-terrasync", "--disable-real-weather-fetch",
            "--disable-ai-traffic", "--disable-ai-models", "--disable-splash-screen",
            "--disable-clouds", "--fog-fastest", "--visibility=5000",
            "--disable-random-objects", "--disable-random-vegetation",
            "--disable-random-buildings", "--disable-specular-highlight",
            "--disable-hud", "--disable-panel", "--geometry=320x240",
            "--prop:/sim/rendering/multithreading-mode=SingleThreaded",
            "--prop:/sim/startup/save-on-exit=false",
            f"--telnet={self.telnet}", *generic,
        ]
        environment = dict(os.environ, FG_HOME=self.home, XDG_RUNTIME_DIR=self.home,
                           QT_QPA_PLATFORM="offscreen")
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen(command, stdout=self.log, stderr=subprocess.STDOUT,
                                        env=environ_without_display(environment),
                                        start_new_session=True)
        self.properties = None

    def wait_flying(self, timeout=600):
        """Waits until the property server answers and the simulation runs."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError(f"fgfs ended ({self.process.returncode}):\n{self.log_tail()}")
            try:
                if self.properties is None:
                    self.properties = Properties(self.telnet, timeout=5)
                if self.properties.number("/sim/time/elapsed-sec") > 2:
                    return time.time()
            except OSError:
                self.properties = None
            time.sleep(2)
        raise RuntimeError(f"fgfs was not flying within {timeout} s:\n{self.log_tail()}")

    def log_tail(self, lines=30):
        try:
            with open(self.log_path, errors="replace") as log:
                return "".join(log.readlines()[-lines:])
        except OSError:
            return ""

    def stop(self):
        if self.properties is not None:
            self.properties.close()
        if self.process.poll() is None:
            try:
                os.killpg(self.process.pid, 15)
                self.process.wait(30)
            except (subprocess.TimeoutExpired, ProcessLookupError):
                os.killpg(self.process.pid, 9)
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.home, ignore_errors=True)


def environ_without_display(environment):
    environment = dict(environment)
    environment.pop("DISPLAY", None)
    return environment
