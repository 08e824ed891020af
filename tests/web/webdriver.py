"""A small WebDriver client (the W3C protocol over HTTP, Python's standard
library only) for Debian's chromedriver and headless Chromium."""
import base64
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def find_browser():
    """(chromium, chromedriver) paths, or None when either is missing."""
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    driver = shutil.which("chromedriver")
    return (chromium, driver) if chromium and driver else None


class WebDriverError(RuntimeError):
    pass


class Driver:
    """One chromedriver process; each Browser is a session of it."""

    def __init__(self, chromium, chromedriver):
        self.chromium = chromium
        self.port = free_port()
        self.log = tempfile.NamedTemporaryFile(prefix="chromedriver-", suffix=".log", delete=False)
        self.process = subprocess.Popen([chromedriver, f"--port={self.port}"],
                                        stdout=self.log, stderr=subprocess.STDOUT)
        deadline = time.time() + 20
        while time.time() < deadline:
            try:
                self.call("GET", "/status")
                return
            except (OSError, WebDriverError):
                time.sleep(0.1)
        self.close()
        raise WebDriverError("chromedriver did not start")

    def call(self, method, path, body=None, timeout=60):
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}{path}", data=data,
                                         method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.loads(response.read() or b"{}").get("value")
        except urllib.error.HTTPError as error:
            raise WebDriverError(f"{method} {path}: {error.read().decode(errors='replace')[:600]}")

    def browser(self, width, height, touch=False, arguments=()):
        return Browser(self, width, height, touch, arguments)

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()


class Browser:
    def __init__(self, driver, width, height, touch, extra_arguments=()):
        self.driver = driver
        self.profile = tempfile.mkdtemp(prefix="chromium-")
        arguments = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic",
                     "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", "--hide-scrollbars",
                     f"--user-data-dir={self.profile}", f"--window-size={width},{height}", *extra_arguments]
        options = {"binary": driver.chromium, "args": arguments}
        if touch:
            # A tablet: its screen is the page's viewport, and it has touch.
            options["mobileEmulation"] = {"deviceMetrics": {
                "width": width, "height": height, "pixelRatio": 1.0, "touch": True}}
        capabilities = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome", "goog:chromeOptions": options}}}
        value = driver.call("POST", "/session", capabilities, timeout=120)
        self.session = value["sessionId"]
        self.base = f"/session/{self.session}"
        driver.call("POST", f"{self.base}/timeouts", {"script": 60000})

    def go(self, url):
        self.driver.call("POST", f"{self.base}/url", {"url": url})

    def run(self, script, *arguments):
        return self.driver.call("POST", f"{self.base}/execute/sync",
                                {"script": script, "args": list(arguments)})

    def run_async(self, script, *arguments):
        """Runs a script whose last argument is the callback it calls with its result."""
        return self.driver.call("POST", f"{self.base}/execute/async",
                                {"script": script, "args": list(arguments)})

    def wait_for(self, expression, seconds=30, what=None):
        """Waits until the JavaScript expression is true; returns its value."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = self.run(f"return ({expression});")
            if value:
                return value
            time.sleep(0.05)
        raise WebDriverError(f"timed out waiting for {what or expression}")

    def actions(self, pointer_type, steps):
        """One pointer's actions: steps are W3C pointer actions."""
        self.driver.call("POST", f"{self.base}/actions", {"actions": [{
            "type": "pointer", "id": "finger" if pointer_type == "touch" else "mouse",
            "parameters": {"pointerType": pointer_type}, "actions": steps}]})

    def tap(self, x, y, pointer_type="touch", hold_ms=60):
        self.actions(pointer_type, [
            {"type": "pointerMove", "duration": 0, "x": int(x), "y": int(y)},
            {"type": "pointerDown", "button": 0},
            {"type": "pause", "duration": hold_ms},
            {"type": "pointerUp", "button": 0}])

    def drag(self, points, pointer_type="touch", step_ms=40):
        steps = [{"type": "pointerMove", "duration": 0, "x": int(points[0][0]),
                  "y": int(points[0][1])}, {"type": "pointerDown", "button": 0}]
        for x, y in points[1:]:
            steps.append({"type": "pointerMove", "duration": step_ms, "x": int(x), "y": int(y)})
        steps.append({"type": "pointerUp", "button": 0})
        self.actions(pointer_type, steps)

    def screenshot(self, path):
        data = self.driver.call("GET", f"{self.base}/screenshot")
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))

    def close(self):
        try:
            self.driver.call("DELETE", self.base)
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)
