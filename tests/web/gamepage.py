"""The game's page as the browser tests drive it: the desktop binary's options as URL
parameters, the automation script given inline, and what the run wrote (dumps,
screenshots) read back from the page's file system through `window.velkarn`."""
import base64
import io
import json
import os
import urllib.parse

from PIL import Image

from browser import BrowserError

PAGE = "velkarn.html"
OUT = "/velkarn/out/"


def find_page(folder):
    """The folder's game page, or None."""
    return PAGE if folder and os.path.exists(os.path.join(folder, PAGE)) else None


def page_url(server, options, script):
    """The page's address for `velkarn OPTIONS --script SCRIPT` (options: name -> value,
    "" for a switch)."""
    query = list(options.items()) + [("script-text", script)]
    return server.url("/" + PAGE + "?" + urllib.parse.urlencode(query, quote_via=urllib.parse.quote))


def play(browser, server, options, script, seconds):
    """Loads the page with the script and waits for the run to end; its exit code."""
    browser.open(page_url(server, options, script))
    code = browser.wait_for("window.velkarn && window.velkarn.exitCode !== null && "
                            "String(window.velkarn.exitCode)", seconds, "the page's run to end")
    return int(code)


def output(browser):
    return "\n".join(browser.evaluate("window.velkarn.output.slice(-40)") or [])


def read_json(browser, name):
    try:
        return json.loads(browser.evaluate("window.velkarn.readText(%s)" % json.dumps(OUT + name)))
    except BrowserError:
        return None


def read_picture(browser, name):
    try:
        data = browser.evaluate("window.velkarn.readBase64(%s)" % json.dumps(OUT + name))
    except BrowserError:
        return None
    return Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB")


def stored(dump, key):
    entry = (dump or {}).get("store", {}).get(key)
    return entry.get("value") if isinstance(entry, dict) else None
