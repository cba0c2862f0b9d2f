"""WebGame.*: the game's page in headless Chromium, driven by the same automation script
lines and options as the desktop binary.

    WebGameTest.py PAGE_FOLDER home       the start-up, then the home screen: its dump and
                                          pictures (the game's own and the page's) are the game
    WebGameTest.py PAGE_FOLDER progress   the bot wins level 1 (a picture of the run on the
                                          way); the page is loaded again in the same browser,
                                          and the home screen shows level 2 and the gold
    WebGameTest.py PAGE_FOLDER overlays   the desktop host's privacy page over the game, closed
    WebGameTest.py PAGE_FOLDER pointers   a finger's tap and a mouse click start a run
    WebGameTest.py PAGE_FOLDER plan       the remote plan through the page's fetch
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gamepage  # noqa: E402
import pictures  # noqa: E402
import webtest  # noqa: E402
from browser import Browser, BrowserError  # noqa: E402
from servers import Server, closed_port  # noqa: E402

# Every run: English, one seed, and the headless frame (each frame 1/60 s of game time,
# waits counted in frames), so a slow software GL plays the same run, only slower.
OPTIONS = {"lang": "en", "seed": "1", "fixed-frame-time": ""}
# A crowd of ten, as the window tests have it, for the crowd's colour to show.
HOME_SCRIPT = "store int Velkarn_AddRoleLvl 10\nwait 6.5\nscreenshot home.png\ndump home.json\nquit\n"


def lists(names, name):
    return isinstance(names, list) and name in names


def played(checks, browser, server, options, script, seconds, what, dump):
    """Runs the page with the script; the dump it wrote as `dump`, or None with the failure
    recorded (a run that did not end well, or no dump)."""
    code = gamepage.play(browser, server, options, script, seconds)
    if not checks.equal(code, 0, "%s: the exit code; the page printed:\n%s" % (what, gamepage.output(browser))):
        return None
    written = gamepage.read_json(browser, dump)
    checks.expect(written is not None, "%s: the dump %s was written" % (what, dump))
    return written


def check_home(checks, browser, server):
    dump = played(checks, browser, server, OPTIONS, HOME_SCRIPT, 120, "the home screen", "home.json")
    if dump is None:
        return
    checks.equal(dump.get("scene"), "Main", "the scene after the start-up")
    checks.expect(lists(dump.get("panels"), "MainPanel"), "the home screen is up: %r" % dump.get("panels"))
    checks.equal(dump.get("level", {}).get("number"), 1, "a first launch's level")
    checks.expect("Level 1" in dump.get("texts", {}).get("ui", []), "the home screen's caption \"Level 1\"")
    # The page measures itself: the start-up scene shows first, the Main scene after its 2 s.
    shown = dump.get("frames", {}).get("sceneShownMs", {})
    startup, main = shown.get("Startup", 0), shown.get("Main", 0)
    checks.expect(0 < startup and startup + 1900 < main, "the scenes' first frames from the page's start: %r" % shown)
    picture = gamepage.read_picture(browser, "home.png")
    if checks.expect(picture is not None, "the game's screenshot of the home screen"):
        pictures.expect_probes(checks, picture, pictures.HOME, "the game's home screenshot")
    # The page as a player sees it: the canvas fills the 540 x 960 window.
    pictures.expect_probes(checks, browser.screenshot(), pictures.HOME, "the page's picture of the home screen")


# The bot from a first launch: a picture of its crowd early in the run (still in its own blue:
# a prop gate later dresses it as a character), then until level 1 is won and the next one
# set up, as the desktop scenario plays it (tests/scenarios/first_win.txt: 55 s).
WIN_SCRIPT = ("store int Velkarn_Gold 0\nwait 11\nscreenshot run.png\ndump run.json\n"
              "wait 44\ndump won.json\nquit\n")
AGAIN_SCRIPT = "wait 6.5\nscreenshot again.png\ndump again.json\nquit\n"


def check_progress(checks, browser, server):
    won = played(checks, browser, server, dict(OPTIONS, autoplay=""), WIN_SCRIPT, 600, "the bot's run", "won.json")
    run = gamepage.read_json(browser, "run.json")
    if won is None or not checks.expect(run is not None, "the bot's run: the dump run.json was written"):
        return
    checks.expect(run.get("run", {}).get("IsGamePlay") is True, "the run is on 11 s in: %r" % run.get("run"))
    picture = gamepage.read_picture(browser, "run.png")
    if checks.expect(picture is not None, "the game's screenshot of the run"):
        pictures.expect_probes(checks, picture, pictures.RUN, "the run's screenshot")
    # The game's own sounds (the shots, the gates) went through the page's Web Audio.
    mixed = browser.evaluate("Module.velkarnAudio && Module.velkarnAudio.current") or {}
    checks.expect(mixed.get("mixedFrames", 0) > 0 and mixed.get("peak", 0) > 0.05,
                  "the run sounded through the page's audio: %r" % mixed)
    runs = won.get("autoplay") or [{}]
    checks.equal((runs[0].get("level"), runs[0].get("outcome")), (1, "won"), "the bot's first run")
    level, gold = gamepage.stored(won, "Velkarn_Level"), gamepage.stored(won, "Velkarn_Gold")
    checks.equal(level, 2, "the stored level after the win")
    if not checks.expect(isinstance(gold, int) and gold > 0, "the payout reached the stored gold: %r" % gold):
        return

    # The same browser loads the page again: the store comes back from the page's storage.
    again = played(checks, browser, server, OPTIONS, AGAIN_SCRIPT, 120, "the second visit", "again.json")
    if again is None:
        return
    checks.equal((gamepage.stored(again, "Velkarn_Level"), gamepage.stored(again, "Velkarn_Gold")),
                 (2, gold), "the stored level and gold on the second visit")
    drawn = again.get("texts", {}).get("ui", [])
    checks.expect("Level 2" in drawn and "Level 1" not in drawn,
                  "the home screen's caption reads \"Level 2\" (and never \"Level 1\")")
    checks.expect(str(gold) in drawn, "the home screen shows the gold, %d" % gold)
    picture = gamepage.read_picture(browser, "again.png")
    if checks.expect(picture is not None, "the game's screenshot of the second visit"):
        # A first-level crowd is one stickman: the screen's own places only.
        home = [probe for probe in pictures.HOME if probe[2] is not pictures.crowd_blue]
        pictures.expect_probes(checks, picture, home, "the second visit's home screenshot")


# The desktop host's privacy page over the settings panel, and closed again: the overlay is
# drawn by the game's own UI, so the page shows it as the window does.
OVERLAY_SCRIPT = ("wait 6.5\nclick SetBut\nwait 0.5\nclick PrivacyButton\nwait 0.5\nscreenshot privacy.png\n"
                  "click HostPrivacyClose\nwait 0.5\nclick CloseButton\nwait 0.5\nscreenshot closed.png\nquit\n")
PRIVACY_BAR = pictures.near("#293347", 6)  # the privacy page's title bar, drawn flat
OVERLAY_SHOTS = [
    ("privacy.png", "the privacy page's title bar", (10, 10, 30, 30), PRIVACY_BAR, 0.9, 1),
    ("privacy.png", "no start button under the page", pictures.START_BUTTON_LEFT, pictures.START_GREEN, 0, 0.05),
    ("closed.png", "no privacy page once closed", (10, 10, 30, 30), PRIVACY_BAR, 0, 0.05),
    ("closed.png", "the home screen again", pictures.START_BUTTON_LEFT, pictures.START_GREEN, 0.9, 1),
]


def check_overlays(checks, browser, server):
    code = gamepage.play(browser, server, dict(OPTIONS, host="desktop"), OVERLAY_SCRIPT, 120)
    if not checks.equal(code, 0, "the overlay run's exit code; the page printed:\n" + gamepage.output(browser)):
        return
    for name, what, area, test, at_least, at_most in OVERLAY_SHOTS:
        picture = gamepage.read_picture(browser, name)
        if checks.expect(picture is not None, "the screenshot " + name):
            pictures.expect_probes(checks, picture, [(what, area, test, at_least, at_most)], name)


# A finger and a mouse press the start button as a player does (the page's own events, not
# a script line), on a desktop's screen and on a phone's (twice the pixels, a touch screen,
# the canvas's drawing buffer at the phone's own resolution): the run starts.
POINTER_SCRIPT = "wait 6.5\ndump home.json\nwait 3\ndump pressed.json\nquit\n"
START_BUTTON = (270, 680)  # in page pixels of the 540 x 960 window


def check_pointers(checks, browser, server):
    for name, press, scale, mobile in (("a finger", browser.tap, 1, False), ("the mouse", browser.click, 1, False),
                                       ("a finger on a phone", browser.tap, 2, True)):
        browser.emulate(scale, mobile)
        browser.open(gamepage.page_url(server, OPTIONS, POINTER_SCRIPT))
        browser.wait_for("window.velkarn && window.velkarn.exists('%shome.json')" % gamepage.OUT, 120,
                         "the home screen's dump")
        press(*START_BUTTON)
        code = browser.wait_for("window.velkarn.exitCode !== null && String(window.velkarn.exitCode)", 60,
                                "the run to end")
        pressed = gamepage.read_json(browser, "pressed.json") or {}
        checks.equal(code, "0", name + ": the run's exit code")
        checks.expect(pressed.get("run", {}).get("IsGamePlay") is True,
                      "%s on the start button starts the run: %r" % (name, pressed.get("run")))
        drawn = browser.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]")
        checks.equal(drawn, [540 * scale, 960 * scale], name + ": the canvas's drawing buffer")


# The remote plan through the page's fetch, as the desktop scenario has it: the caps a plan
# server on 127.0.0.1 sends reach the game, asked once; a host nobody answers leaves the
# scene's caps with the browser's words for it.
PLAN_PATH = "/Byte/class/velkarn/OpenInfo.php"
PLAN_SCRIPT = "wait 4\ndump plan.json\nquit\n"


def check_plan(checks, browser, server):
    asked = []

    def plan(handler):
        asked.append(handler.path)
        body = b"0-1-2-3-0-1-2-2-2-2-1"
        handler.send_response(200)
        handler.send_header("Content-Length", str(len(body)))
        handler.end_headers()
        handler.wfile.write(body)

    server.routes[PLAN_PATH] = plan
    dump = played(checks, browser, server, dict(OPTIONS, **{"plan-host": server.url("")}), PLAN_SCRIPT, 120,
                  "the plan's run", "plan.json")
    if dump is not None:
        checks.equal(dump.get("plan", {}).get("fetch"), "received", "the plan's fetch")
        checks.equal(dump.get("plan", {}).get("MoreAD"), [0, 1, 2, 3, 0, 1, 2, 2, 2, 2, 1, 0, 0, 0, 0],
                     "the caps the server sent")
        checks.equal(asked, [PLAN_PATH], "the plan is asked once")
    refused = "http://127.0.0.1:%d" % closed_port()
    dump = played(checks, browser, server, dict(OPTIONS, **{"plan-host": refused}), PLAN_SCRIPT, 120,
                  "the unanswered plan's run", "plan.json")
    if dump is not None:
        checks.equal(dump.get("plan", {}).get("fetch"), "failed: could not connect to " + refused[7:],
                     "the fetch of a plan nobody serves")


CASES = {"home": check_home, "progress": check_progress, "overlays": check_overlays, "pointers": check_pointers,
         "plan": check_plan}


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else None
    if not gamepage.find_page(folder) or len(sys.argv) < 3 or sys.argv[2] not in CASES:
        webtest.skip("the web target is not built (scripts/web --build-only builds it into build/web)")
    checks = webtest.Checks()
    with Server(folder) as server:
        try:
            with Browser(540, 960) as browser:
                CASES[sys.argv[2]](checks, browser, server)
        except BrowserError as error:
            checks.expect(False, str(error))
    checks.finish()


if __name__ == "__main__":
    main()
