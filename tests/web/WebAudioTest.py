"""WebAudio.*: the engine's web sound device in headless Chromium. A browser that waits for
a gesture keeps the page silent and the voices move on with the frame time (a one-shot ends
when it would have); the first press starts the sound; where sound may start at once it
does. What the page's audio callback mixed is read back from the page.

    WebAudioTest.py PAGE_FOLDER   (index.html, audio_page.js and .wasm)
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import webtest  # noqa: E402
from browser import Browser, BrowserError  # noqa: E402
from servers import Server  # noqa: E402

STATE = "Module.velkarnAudioState"
MIXED = "Module.velkarnAudio && Module.velkarnAudio.current"


def settle(browser, seconds):
    time.sleep(seconds)
    return browser.evaluate(STATE), browser.evaluate(MIXED)


def check_gesture_starts_sound(checks, browser, server):
    browser.open(server.url("/index.html"))
    browser.wait_for(STATE, 20, "the sound page's first frame")
    state, mixed = settle(browser, 1.0)
    checks.expect("error" not in state, "the device opened: %r" % state)
    checks.equal(state.get("playing"), False, "sound before any gesture")
    checks.equal(mixed.get("peak"), 0, "the loudest sample before any gesture")
    checks.equal(state.get("shotAlive"), False, "the half-second one-shot a second later")
    checks.expect(state.get("toneAlive") and 0.8 < state.get("tonePosition", 0) < 2,
                  "the looping tone moves on silently: %r" % state)
    browser.click(270, 200)
    browser.wait_for(STATE + ".playing", 5, "sound after a press")
    state, mixed = settle(browser, 0.5)
    checks.expect(mixed.get("mixedFrames", 0) > 4096, "frames mixed after the press: %r" % mixed)
    checks.expect(0.45 <= mixed.get("peak", 0) <= 0.55, "the tone at half volume: %r" % mixed)


def check_sound_without_gesture(checks, browser, server):
    browser.open(server.url("/index.html"))
    browser.wait_for(STATE + ".playing", 10, "sound where no gesture is needed")
    _, mixed = settle(browser, 0.5)
    # The tone (0.5) and the one-shot (1.0) sound together in the first half second, up to
    # the mixer's limit of 1: louder than the tone alone.
    checks.expect(mixed.get("peak", 0) >= 0.95, "both voices mixed: %r" % mixed)


def main():
    if len(sys.argv) < 2 or not os.path.exists(os.path.join(sys.argv[1], "audio_page.wasm")):
        webtest.skip("the web build's sound page is not built (scripts/web --build-only builds it)")
    checks = webtest.Checks()
    with Server(sys.argv[1]) as server:
        try:
            with Browser(540, 400, autoplay=False) as browser:
                check_gesture_starts_sound(checks, browser, server)
            with Browser(540, 400) as browser:
                check_sound_without_gesture(checks, browser, server)
        except BrowserError as error:
            checks.expect(False, str(error))
    checks.finish()


if __name__ == "__main__":
    main()
