"""Starts `gaugehost serve` for a test or a measurement and reads its address."""
import os
import re
import subprocess
import tempfile
import threading
import time


class Server:
    def __init__(self, gaugehost, panel, *options, listen="127.0.0.1:0"):
        self.log = tempfile.NamedTemporaryFile(prefix="serve-", suffix=".log", delete=False)
        self.process = subprocess.Popen(
            [gaugehost, "serve", panel, "--listen", listen, *options],
            stdout=subprocess.PIPE, stderr=self.log, text=True)
        self.url = None
        deadline = time.time() + 60
        while time.time() < deadline and self.url is None:
            line = self.process.stdout.readline()
            if not line:
                break
            found = re.search(r"the panel is at (\S+)", line)
            if found:
                self.url = found.group(1)
        if self.url is None:
            self.stop()
            raise RuntimeError(f"gaugehost serve did not start:\n{self.log_text()}")
        self.port = int(re.search(r":(\d+)/", self.url).group(1))

    def log_text(self):
        with open(self.log.name, encoding="utf-8", errors="replace") as log:
            return log.read()

    def resident_kib(self):
        with open(f"/proc/{self.process.pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return 0

    def open_files(self):
        return len(os.listdir(f"/proc/{self.process.pid}/fd"))

    def cpu_seconds(self):
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def alive(self):
        return self.process.poll() is None

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return self.process.returncode


class LargestResident:
    """The server's largest resident size (KiB) from now until stop()."""

    def __init__(self, server, every=0.1):
        self.server, self.every, self.largest, self.running = server, every, 0, True
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _run(self):
        while self.running and self.server.alive():
            self.largest = max(self.largest, self.server.resident_kib())
            time.sleep(self.every)

    def stop(self):
        self.running = False
        self.thread.join()
        return self.largest
