"""The two ways a pilot moves the panel, played from the same list of moves:

  browser  `gaugehost serve` with the feed, driven by the page's own
           WebSocket messages (down, move, up, toggle)
  viewer   `gaugeview` with the feed on a virtual display, driven by xdotool
           as a hand on a mouse would

Each starts its program with --feed and --feed-reply and opens the radio
stack and the throttle quadrant."""
import os
import shutil
import subprocess
import time

import panel_controls
import serve_process
import ws_client


class BrowserDriver:
    def __init__(self, arguments, hotspots, feed_port, reply_port, work):
        self.hotspots = hotspots
        self.server = serve_process.Server(
            arguments.gaugehost, arguments.panel, "--modules", arguments.modules, "--feed",
            f"127.0.0.1:{feed_port}", "--feed-reply", f"127.0.0.1:{reply_port}")
        self.watcher = ws_client.Watcher(self.server.port)

    def wait_ready(self):
        if not self.watcher.wait_for(lambda: any('"hello"' in t for t in self.watcher.texts), 30):
            raise RuntimeError("no hello from gaugehost serve")
        for window in panel_controls.WINDOW_IDENTS:
            self.watcher.send(f"toggle {window}")
        # The feed comes in (FlightGear's first datagrams) before any move.
        time.sleep(3)

    def play(self, move):
        kind, window, spot = move[0], move[1], move[2]
        x, y = self.hotspots.point(window, spot)
        self.watcher.send(f"down {window} {x} {y}")
        if kind == "drag":
            dx, dy = move[3], move[4]
            for step in (1, 2, 3, 4):
                time.sleep(0.05)
                self.watcher.send(f"move {x + dx * step / 4} {y + dy * step / 4}")
        time.sleep(0.05)
        self.watcher.send("up")
        time.sleep(0.2)

    def log_text(self):
        return self.server.log_text()

    def stop(self):
        self.watcher.close()
        self.server.stop()


# Window positions on the viewer's virtual screen, each at its own size so
# that window pixels are picture pixels.
VIEWER_WINDOWS = {
    0: (0, 0, 1600, 900),
    panel_controls.RADIOS: (1610, 0, 514, 832),
    panel_controls.QUADRANT: (0, 950, 1000, 420),
}
WINDOW_BUTTONS = {panel_controls.RADIOS: "Ostrel2!Toggle10 #2",
                  panel_controls.QUADRANT: "Ostrel2!Toggle125 #2"}


class ViewerDriver:
    def __init__(self, arguments, hotspots, feed_port, reply_port, work):
        for tool in ("Xvfb", "xdotool"):
            if shutil.which(tool) is None:
                raise RuntimeError(f"{tool} is not installed (scripts/setup installs it)")
        self.hotspots = hotspots
        self.work = work
        display_file = os.path.join(work, "display")
        with open(display_file, "w") as out:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0", "2200x1400x24",
                 "-nolisten", "tcp"], pass_fds=(out.fileno(),), stderr=subprocess.DEVNULL)
        for _ in range(100):
            if os.path.getsize(display_file) > 0:
                break
            time.sleep(0.1)
        with open(display_file) as text:
            display = ":" + text.read().split()[0]
        config = os.path.join(work, "config")
        os.makedirs(os.path.join(config, "ostrel-panel"), exist_ok=True)
        with open(os.path.join(config, "ostrel-panel", "viewer.ini"), "w") as settings:
            for window, (x, y, width, height) in VIEWER_WINDOWS.items():
                settings.write(f"window {window} = {x}, {y}, {width}, {height}\n")
            settings.write("tools window = 1610, 850, 560, 500\n")
        self.environment = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=config,
                                SDL_VIDEODRIVER="x11")
        self.log_path = os.path.join(work, "viewer.log")
        self.log = open(self.log_path, "w")
        self.viewer = subprocess.Popen(
            [arguments.gaugeview, arguments.panel, "--modules", arguments.modules, "--feed",
             f"127.0.0.1:{feed_port}", "--feed-reply", f"127.0.0.1:{reply_port}"],
            env=self.environment, stdout=self.log, stderr=subprocess.STDOUT)
        self.windows = {}

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *words], env=self.environment, capture_output=True,
                              text=True, timeout=40).stdout

    def window(self, number, title):
        found = self.xdotool("search", "--sync", "--onlyvisible", "--name",
                             f"^gaugeview: {title}$").split()
        if not found:
            raise RuntimeError(f"no viewer window '{title}'")
        self.windows[number] = found[0]

    def wait_ready(self):
        self.window(0, "Main panel")
        time.sleep(1)
        for number, title in ((panel_controls.RADIOS, "Radio stack"),
                              (panel_controls.QUADRANT, "Throttle quadrant")):
            self.play(("click", 0, WINDOW_BUTTONS[number]))
            self.window(number, title)
        time.sleep(2)

    def play(self, move):
        kind, window, spot = move[0], move[1], move[2]
        x, y = self.hotspots.point(window, spot)
        target = self.windows[window]
        self.xdotool("mousemove", "--window", target, str(x), str(y))
        time.sleep(0.15)
        if kind == "click":
            self.xdotool("click", "1")
        else:
            dx, dy = move[3], move[4]
            self.xdotool("mousedown", "1")
            for step in (1, 2, 3, 4):
                time.sleep(0.1)
                self.xdotool("mousemove", "--window", target, str(int(x + dx * step / 4)),
                             str(int(y + dy * step / 4)))
            time.sleep(0.15)
            self.xdotool("mouseup", "1")
        time.sleep(0.3)

    def log_text(self):
        self.log.flush()
        with open(self.log_path, errors="replace") as log:
            return log.read()

    def stop(self):
        if self.viewer.poll() is None:
            self.viewer.terminate()
            try:
                self.viewer.wait(30)
            except subprocess.TimeoutExpired:
                self.viewer.kill()
                self.viewer.wait()
        self.xvfb.terminate()
        self.xvfb.wait()
        self.log.close()


def make(path, arguments, hotspots, feed_port, reply_port, work):
    if path == "browser":
        return BrowserDriver(arguments, hotspots, feed_port, reply_port, work)
    if path == "viewer":
        return ViewerDriver(arguments, hotspots, feed_port, reply_port, work)
    raise ValueError(f"unknown path '{path}' (browser, viewer)")
