"""The sample flight replayed into `gaugehost serve --feed`, over and over:
`gaugehost replay` started again each time it ends."""
import socket
import subprocess
import threading


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class LoopingReplay:
    def __init__(self, gaugehost, recording, port, speed=None):
        self.command = [gaugehost, "replay", recording, "--to", f"127.0.0.1:{port}"]
        if speed is not None:
            self.command += ["--speed", str(speed)]
        self.rounds = 0
        self.failed = None  # the exit status of a replay that failed
        self.process = None
        self.lock = threading.Lock()  # no replay starts once stop() has begun
        self.stopping = threading.Event()
        self.thread = threading.Thread(target=self._run, daemon=True)
        self.thread.start()

    def _run(self):
        while True:
            with self.lock:
                if self.stopping.is_set():
                    return
                self.process = subprocess.Popen(self.command, stdout=subprocess.DEVNULL)
            code = self.process.wait()
            if self.stopping.is_set():
                return
            if code != 0:
                self.failed = code
                return
            self.rounds += 1

    def stop(self):
        with self.lock:
            self.stopping.set()
            if self.process is not None and self.process.poll() is None:
                self.process.terminate()
                self.process.wait()
        self.thread.join(10)
