"""WebRender.*: the desktop renderer (GL 3.3, Mesa's software GL under Xvfb) and the web one
(WebGL 2 in headless Chromium's software GL) draw the same frame of the showcase scene, from
the one shader source, within a small per-pixel tolerance. Both runs play the same 60
headless frames (fixed frame time, one seed) and take the game's own screenshot.

    WebRenderTest.py DESKTOP_VELKARN PAGE_FOLDER
"""
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gamepage  # noqa: E402
import webtest  # noqa: E402
from browser import Browser, BrowserError  # noqa: E402
from servers import Server  # noqa: E402

OPTIONS = {"scene": "Showcase", "seed": "1", "fixed-frame-time": ""}
SCRIPT = "wait 1\nscreenshot showcase.png\nquit\n"
# Two software rasterisers never agree on every edge pixel and every rounding: a pixel
# "agrees" within 16 of 255 on each channel; at least 99.5 % must, and the mean difference
# stays under 0.8. Measured: 99.8 % and 0.13 between the two renderers; the desktop's own
# frames 60 and 61 (the crowd one frame on) agree on 97.2 % with a mean of 1.4, so even a
# frame's drift fails.
CHANNEL_TOLERANCE = 16
AGREEING_AT_LEAST = 0.995
MEAN_AT_MOST = 0.8


def desktop_picture(velkarn, folder):
    script = os.path.join(folder, "showcase.txt")
    with open(script, "w") as f:
        f.write(SCRIPT.replace("showcase.png", os.path.join(folder, "showcase.png")))
    args = [velkarn, "--script", script, "--data-dir", os.path.join(folder, "data")]
    for name, value in OPTIONS.items():
        args += ["--" + name] + ([value] if value else [])
    run = subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + args,
                         capture_output=True, text=True, timeout=120)
    if run.returncode != 0:
        raise RuntimeError("the desktop run failed (%d): %s" % (run.returncode, run.stderr[-2000:]))
    return Image.open(os.path.join(folder, "showcase.png")).convert("RGB")


def web_picture(browser, server):
    code = gamepage.play(browser, server, OPTIONS, SCRIPT, 120)
    if code != 0:
        raise RuntimeError("the page's run failed (%d): %s" % (code, gamepage.output(browser)))
    return gamepage.read_picture(browser, "showcase.png")


def compare(checks, desktop, web, keep):
    if not checks.equal(web.size, desktop.size, "the pictures' sizes"):
        return
    difference = ImageChops.difference(desktop, web)
    worst = [max(p) for p in difference.getdata()]
    agreeing = sum(1 for d in worst if d <= CHANNEL_TOLERANCE) / len(worst)
    mean = sum(sum(p) for p in difference.getdata()) / (3 * len(worst))
    print("pixels agreeing within %d: %.4f; mean difference %.2f of 255" % (CHANNEL_TOLERANCE, agreeing, mean))
    ok = checks.expect(agreeing >= AGREEING_AT_LEAST, "pixels agreeing: %.4f, wanted %.2f at least"
                       % (agreeing, AGREEING_AT_LEAST))
    ok = checks.expect(mean <= MEAN_AT_MOST, "mean difference %.2f, wanted %.1f at most" % (mean, MEAN_AT_MOST)) and ok
    if not ok:
        for name, picture in (("desktop", desktop), ("web", web), ("difference", difference)):
            picture.save(os.path.join(keep, name + ".png"))
        print("the pictures are kept in " + keep)


def main():
    if len(sys.argv) < 3 or not os.access(sys.argv[1], os.X_OK):
        webtest.skip("the desktop game is not built")
    if not gamepage.find_page(sys.argv[2]):
        webtest.skip("the web target is not built (scripts/web --build-only builds it into build/web)")
    if not shutil.which("xvfb-run"):
        webtest.skip("xvfb-run is not installed (scripts/setup installs it)")
    checks = webtest.Checks()
    folder = tempfile.mkdtemp(prefix="velkarn-render-")
    try:
        desktop = desktop_picture(sys.argv[1], folder)
        with Server(sys.argv[2]) as server, Browser(540, 960) as browser:
            web = web_picture(browser, server)
        if checks.expect(web is not None, "the page's screenshot was written"):
            compare(checks, desktop, web, folder)
    except (BrowserError, RuntimeError) as error:
        checks.expect(False, str(error))
    if not checks.failures:
        shutil.rmtree(folder, ignore_errors=True)
    checks.finish()


if __name__ == "__main__":
    main()
