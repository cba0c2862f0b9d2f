"""Debian's Chromium, headless on its software GL, driven over the DevTools protocol.

Nothing here downloads a browser: it runs /usr/bin/chromium (or $VELKARN_CHROMIUM) with a
profile of its own in a scratch folder, every host name but 127.0.0.1 unresolvable and its
background services off, so the only traffic is to the page's own server.
"""
import base64
import io
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket
from PIL import Image

CHROMIUM = os.environ.get("VELKARN_CHROMIUM", "/usr/bin/chromium")

FLAGS = [
    "--headless=new",
    "--use-angle=swiftshader",
    "--enable-unsafe-swiftshader",
    "--ignore-gpu-blocklist",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-default-apps",
    "--disable-extensions",
    "--disable-domain-reliability",
    "--disable-client-side-phishing-detection",
    "--disable-breakpad",
    "--no-pings",
    "--metrics-recording-only",
    "--disable-features=MediaRouter,OptimizationHints,Translate,AutofillServerCommunication",
    "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
    # A page in a background tab would be throttled; a test's page is never looked at.
    "--disable-background-timer-throttling",
    "--disable-renderer-backgrounding",
    "--disable-backgrounding-occluded-windows",
]


class BrowserError(Exception):
    pass


class Browser:
    """One headless Chromium with one page; `with Browser(540, 960) as b: b.open(url)`."""

    def __init__(self, width=540, height=960, extra_flags=(), autoplay=True):
        if not os.access(CHROMIUM, os.X_OK):
            raise BrowserError(CHROMIUM + " is not installed (apt-get install chromium)")
        self.profile = tempfile.mkdtemp(prefix="velkarn-chromium-")
        # With autoplay the page may sound without a gesture, so a test can hear what the
        # game mixes; without it the browser waits for a press, as a player's does.
        autoplay_flags = ["--autoplay-policy=no-user-gesture-required"] if autoplay else []
        flags = FLAGS + autoplay_flags + list(extra_flags) + [
            "--user-data-dir=" + self.profile,
            "--remote-debugging-port=0",
            "--window-size=%d,%d" % (width, height),
        ]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to run as root with its sandbox
        self.log = open(os.path.join(self.profile, "chromium.log"), "w")
        self.width, self.height = width, height
        self.process = subprocess.Popen([CHROMIUM] + flags + ["about:blank"],
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.console = []
        self.events = []
        self._next = 0
        self._socket = None
        try:
            self._socket = websocket.create_connection(self._page_socket(), timeout=120,
                                                       suppress_origin=True)
            self.send("Page.enable")
            self.send("Runtime.enable")
            self.emulate(1, False)
        except Exception:
            self.close()
            raise

    def emulate(self, scale, mobile):
        """The window as a screen of `scale` device pixels a page pixel; `mobile` makes it a
        phone's (a touch screen, the page laid out as on a phone)."""
        self.send("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                  deviceScaleFactor=scale, mobile=mobile)
        self.send("Emulation.setTouchEmulationEnabled", enabled=mobile, maxTouchPoints=5 if mobile else 1)

    def _page_socket(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise BrowserError("chromium exited with %d; its log: %s"
                                   % (self.process.returncode, self._log_text()))
            if os.path.exists(port_file):
                with open(port_file) as f:
                    lines = f.read().split("\n")
                if len(lines) >= 2 and lines[0].strip():
                    port = int(lines[0])
                    break
            time.sleep(0.05)
        else:
            raise BrowserError("chromium gave no DevTools port within 30 s: " + self._log_text())
        import urllib.request
        deadline = time.time() + 10
        while True:
            try:
                with urllib.request.urlopen("http://127.0.0.1:%d/json/list" % port, timeout=5) as r:
                    targets = json.loads(r.read())
                pages = [t for t in targets if t.get("type") == "page"]
                if pages:
                    return pages[0]["webSocketDebuggerUrl"]
            except OSError:
                pass
            if time.time() > deadline:
                raise BrowserError("chromium shows no page to drive")
            time.sleep(0.1)

    def _log_text(self):
        self.log.flush()
        with open(self.log.name) as f:
            return f.read()[-2000:]

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self._socket:
            try:
                self._socket.close()
            except Exception:
                pass
            self._socket = None
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)

    # The protocol: one command at a time; events that arrive meanwhile are kept.
    def send(self, method, **params):
        self._next += 1
        ident = self._next
        self._socket.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self._socket.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise BrowserError("%s: %s" % (method, message["error"]))
                return message.get("result", {})
            self._keep(message)

    def _keep(self, message):
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"].get("args", [])
            self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.console.append("exception: " + details.get("exception", {}).get(
                "description", details.get("text", "")))
        else:
            self.events.append(message)

    def evaluate(self, expression, await_promise=False):
        """The value of a page expression (JSON-able values only)."""
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise BrowserError("page threw on %r: %s" % (expression, result["exceptionDetails"].get(
                "exception", {}).get("description", result["exceptionDetails"].get("text"))))
        return result["result"].get("value")

    def open(self, url):
        self.send("Page.navigate", url=url)

    def reload(self):
        self.send("Page.reload", ignoreCache=True)

    def wait_for(self, expression, seconds, what=None):
        """Polls a page expression until it is truthy; its value, or a BrowserError naming `what`."""
        deadline = time.time() + seconds
        while True:
            try:
                value = self.evaluate(expression)
            except BrowserError:
                value = None  # the page is still loading
            if value:
                return value
            if time.time() > deadline:
                raise BrowserError("waited %g s for %s; the page's console:\n%s" % (
                    seconds, what or expression, "\n".join(self.console[-30:])))
            time.sleep(0.05)

    def screenshot(self):
        """What the page shows, as a PIL RGB picture of the window's size."""
        data = self.send("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")

    def tap(self, x, y, hold=0.1):
        """A finger's press at (x, y) in page pixels, released `hold` seconds later (a
        player's tap lasts about a tenth of a second)."""
        point = [{"x": x, "y": y}]
        self.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        time.sleep(hold)
        self.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def click(self, x, y, hold=0.1):
        """A mouse's left press at (x, y) in page pixels, released `hold` seconds later."""
        self.send("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.send("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", clickCount=1)
        time.sleep(hold)
        self.send("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left", clickCount=1)
