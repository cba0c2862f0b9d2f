"""WebHttp.*: the engine's HTTP client compiled for the browser, run in headless Chromium
against a local server that misbehaves on purpose: the same caps, timeouts and failure
rules as the desktop client, answers always in a later frame, a cancelled request never
answered, and no more than the client's two requests out at once.

    WebHttpTest.py PAGE_FOLDER   (the folder with index.html, http_page.js and .wasm)
"""
import json
import os
import sys
import threading
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webtest  # noqa: E402
from browser import Browser, BrowserError  # noqa: E402
from servers import Server, closed_port  # noqa: E402

CAP = 65536


def answer(handler, status, body, length=True, headers=()):
    handler.send_response(status)
    for name, value in headers:
        handler.send_header(name, value)
    if length:
        handler.send_header("Content-Length", str(len(body)))
    handler.end_headers()
    handler.wfile.write(body)


def chunked(handler, pieces, pause=0.0):
    handler.send_response(200)
    handler.send_header("Transfer-Encoding", "chunked")
    handler.end_headers()
    for piece in pieces:
        handler.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
        handler.wfile.flush()
        time.sleep(pause)
    handler.wfile.write(b"0\r\n\r\n")


def short_body(handler, announced, then):
    """Announces `announced` bytes, sends 10 and flushes them, then `then(handler)`."""
    handler.send_response(200)
    handler.send_header("Content-Length", str(announced))
    handler.end_headers()
    handler.wfile.write(b"x" * 10)
    handler.wfile.flush()
    then(handler)


def stalls(handler):
    short_body(handler, 100, lambda h: time.sleep(3))


def cut(handler):
    short_body(handler, 1000, lambda h: h.connection.shutdown(2))


class Holds:
    """/hold answers after 0.4 s and counts how many it serves at once."""

    def __init__(self):
        self.lock = threading.Lock()
        self.now = 0
        self.most = 0

    def __call__(self, handler):
        with self.lock:
            self.now += 1
            self.most = max(self.most, self.now)
        time.sleep(0.4)
        with self.lock:
            self.now -= 1
        answer(handler, 200, b"held")


def routes(holds):
    return {
        "/ok": lambda h: answer(h, 200, b"hello"),
        "/empty": lambda h: answer(h, 200, b""),
        "/missing": lambda h: answer(h, 404, b"nope"),
        "/announced-over-cap": lambda h: answer(h, 200, b"x" * (CAP + 10)),
        "/streamed-over-cap": lambda h: chunked(h, [b"x" * 10000] * 7),
        "/streamed-at-cap": lambda h: chunked(h, [b"x" * 16384] * 4),
        "/silent": lambda h: time.sleep(3),
        "/stalls": stalls,
        "/dribbles": lambda h: chunked(h, [b"x"] * 40, pause=0.1),
        "/cut": cut,
        "/moved": lambda h: answer(h, 302, b"", headers=[("Location", "/ok")]),
        "/slow": lambda h: (time.sleep(1.5), answer(h, 200, b"late")),
        "/hold": holds,
    }


# name, request, and what the result must be: ok, status, error (None: empty), body bytes.
def outcome_cases(base, refused):
    fast = {"connectMs": 300, "readMs": 300}
    return [
        ("a 2xx answer", {"url": base + "/ok"}, True, 200, "", 5),
        ("an empty 2xx body is ok", {"url": base + "/empty"}, True, 200, "", 0),
        ("an error status keeps its body", {"url": base + "/missing"}, False, 404, "HTTP 404", 4),
        ("an announced length over the cap", {"url": base + "/announced-over-cap"}, False, 200,
         "body over 65536 bytes", 0),
        ("a streamed body over the cap", {"url": base + "/streamed-over-cap"}, False, 200,
         "body over 65536 bytes", 0),
        ("a streamed body of exactly the cap", {"url": base + "/streamed-at-cap"}, True, 200, "", CAP),
        ("a smaller cap holds too", {"url": base + "/ok", "cap": 4}, False, 200, "body over 4 bytes", 0),
        ("no answer", dict(fast, url=base + "/silent"), False, 0,
         "timed out after 0.6 s waiting for the answer", 0),
        ("a body that stops", dict(fast, url=base + "/stalls"), False, 0,
         "timed out after 0.3 s in the middle of the body", 0),
        ("a body that never ends", dict(fast, url=base + "/dribbles", totalMs=1000), False, 0,
         "timed out after 1 s for the whole request", 0),
        ("a connection closed early", {"url": base + "/cut"}, False, 0,
         "connection closed in the middle of the body", 0),
        ("a redirect is not followed", {"url": base + "/moved"}, False, 0, "HTTP redirect not followed", 0),
        ("nobody listening", {"url": "http://127.0.0.1:%d/ok" % refused}, False, 0,
         "could not connect to 127.0.0.1:%d" % refused, 0),
        ("https", {"url": "https://127.0.0.1/ok"}, False, 0,
         "https is not supported (only plain http:// URLs are fetched)", 0),
        ("offline", {"url": base + "/ok", "offline": True}, False, 0, "network unreachable", 0),
    ]


def run_page(browser, server, cases, seconds=30):
    browser.open(server.url("/index.html?cases=" + urllib.parse.quote(json.dumps(cases))))
    return browser.wait_for("Module.velkarnHttpResults", seconds, "the page's HTTP results")


def check_outcomes(checks, browser, server):
    table = outcome_cases(server.url(""), closed_port())
    cases = [dict(request, name=name) for name, request, *_ in table]
    cases.append({"name": "cancelled", "url": server.url("/slow"), "cancelAtFrame": 4})
    results = {r["name"]: r for r in run_page(browser, server, cases)}
    for name, _, ok, status, error, body_bytes in table:
        r = results[name]
        checks.equal((r.get("ok"), r.get("status"), r.get("error")), (ok, status, error), name)
        if ok or status >= 400:
            checks.equal(r.get("bodyBytes"), body_bytes, name + ": the body's bytes")
        checks.expect(r.get("answeredFrame", 0) > r["askedFrame"],
                      "%s: answered in frame %s, asked in %s; answers come in a later frame"
                      % (name, r.get("answeredFrame"), r["askedFrame"]))
    checks.equal(results["a 2xx answer"]["body"], "hello", "the body's text")
    checks.expect("answeredFrame" not in results["cancelled"], "a cancelled request is never answered")
    checks.equal(results["pendingAtEnd"]["count"], 0, "requests left pending")


def check_two_at_once(checks, browser, server, holds):
    cases = [{"name": "hold %d" % i, "url": server.url("/hold")} for i in range(5)]
    started = time.time()
    results = run_page(browser, server, cases)
    checks.expect(all(r.get("ok") for r in results[:-1]), "every held request answered: %r" % results)
    checks.equal(holds.most, 2, "requests out at once")
    checks.expect(time.time() - started >= 1.2, "five requests of 0.4 s two at a time take three turns")


def main():
    if len(sys.argv) < 2 or not os.path.exists(os.path.join(sys.argv[1], "http_page.wasm")):
        webtest.skip("the web build's HTTP page is not built (scripts/web --build-only builds it)")
    holds = Holds()
    checks = webtest.Checks()
    with Server(sys.argv[1], routes(holds)) as server:
        try:
            with Browser(320, 240) as browser:
                check_outcomes(checks, browser, server)
                check_two_at_once(checks, browser, server, holds)
        except BrowserError as error:
            checks.expect(False, str(error))
    checks.finish()


if __name__ == "__main__":
    main()
