#!/usr/bin/python3
"""The web build's figures beside the desktop build's, measured by the game itself (the
dump's "frames" section, which both window front ends fill):

- the home screen: when the Main scene first showed, from the page's navigation start
  (download, wasm compile and assets included) or the program's start; the game's own
  start-up scene is 2 s of it;
- levels played by the bot (10, and 18, whose crowd passes 100; role level 20, the largest
  starting crowd), 100 s each: the median, p99 and worst step and frame-to-frame interval,
  and the largest crowd seen;
- the download: the page's files, gzip -9 each, as a server compressing them sends them.

    bench/web/page_figures.py [--web build/web] [--desktop build/release/velkarn] [--levels 10,18]
                              [--out FILE]

Headless Chromium on its software GL (SwiftShader) for the page; the desktop game in a
540 x 960 window under Xvfb on Mesa's software GL. Neither run pins the frame time: these
are real frames. A goal missed fails nothing; the table says it.
"""
import argparse
import gzip
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import gamepage  # noqa: E402
from browser import Browser  # noqa: E402
from servers import Server  # noqa: E402

HOME = "wait 6.5\ndump home.json\nquit\n"
LEVEL_SECONDS = 100
SAMPLE_EVERY = 5


def level_script(level):
    lines = ["store int Velkarn_Level %d" % level, "store int Velkarn_AddRoleLvl 20"]
    for i in range(LEVEL_SECONDS // SAMPLE_EVERY):
        lines += ["wait %d" % SAMPLE_EVERY, "dump level%d.json" % i]
    return "\n".join(lines + ["quit", ""])


LEVEL_OPTIONS = {"lang": "en", "seed": "1", "autoplay": ""}
HOME_OPTIONS = {"lang": "en", "seed": "1"}


def home_figures(home):
    shown = home.get("frames", {}).get("sceneShownMs", {})
    return {"homeShownMs": shown.get("Main"), "startupShownMs": shown.get("Startup")}


def level_figures(level_dumps):
    last = level_dumps[-1] if level_dumps else {}
    frames = last.get("frames", {})
    return {
        "stepMs": frames.get("stepMs"),
        "intervalMs": frames.get("intervalMs"),
        "crowdMost": max((d.get("crowd", {}).get("size", 0) for d in level_dumps), default=0),
        "runs": last.get("autoplay"),
    }


SAMPLES = LEVEL_SECONDS // SAMPLE_EVERY


def web_figures(folder, levels):
    with Server(folder) as server:
        with Browser(540, 960) as browser:
            gamepage.play(browser, server, HOME_OPTIONS, HOME, 120)
            figures = home_figures(gamepage.read_json(browser, "home.json") or {})
        for level in levels:
            with Browser(540, 960) as browser:
                gamepage.play(browser, server, LEVEL_OPTIONS, level_script(level), LEVEL_SECONDS * 4)
                dumps = [gamepage.read_json(browser, "level%d.json" % i) for i in range(SAMPLES)]
            figures["level%d" % level] = level_figures([d for d in dumps if d])
    sizes = {}
    for name in sorted(os.listdir(folder)):
        if name.startswith("velkarn.") and os.path.isfile(os.path.join(folder, name)):
            with open(os.path.join(folder, name), "rb") as f:
                raw = f.read()
            sizes[name] = {"bytes": len(raw), "gzip": len(gzip.compress(raw, 9))}
    figures["download"] = sizes
    figures["downloadGzipBytes"] = sum(s["gzip"] for s in sizes.values())
    return figures


def desktop_run(velkarn, options, script):
    folder = tempfile.mkdtemp(prefix="velkarn-figures-")
    path = os.path.join(folder, "script.txt")
    with open(path, "w") as f:
        f.write(script.replace("dump ", "dump " + folder + "/"))
    args = [velkarn, "--script", path, "--data-dir", os.path.join(folder, "data")]
    for name, value in options.items():
        args += ["--" + name] + ([value] if value else [])
    subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + args, capture_output=True, timeout=600)
    return folder


def read(folder, name):
    try:
        with open(os.path.join(folder, name)) as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def desktop_figures(velkarn, levels):
    figures = home_figures(read(desktop_run(velkarn, HOME_OPTIONS, HOME), "home.json") or {})
    for level in levels:
        folder = desktop_run(velkarn, LEVEL_OPTIONS, level_script(level))
        dumps = [read(folder, "level%d.json" % i) for i in range(SAMPLES)]
        figures["level%d" % level] = level_figures([d for d in dumps if d])
    return figures


def row(name, web, desktop, goal):
    def show(v):
        return "-" if v is None else ("%.1f" % v if isinstance(v, float) else str(v))
    print("%-44s %12s %12s   %s" % (name, show(web), show(desktop), goal))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--web", default=os.path.join(ROOT, "build", "web"))
    parser.add_argument("--desktop", default=os.path.join(ROOT, "build", "release", "velkarn"))
    parser.add_argument("--levels", default="10,18")
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "web-figures.json"))
    args = parser.parse_args()
    levels = [int(level) for level in args.levels.split(",")]
    if not gamepage.find_page(args.web):
        sys.exit("no web build in %s (scripts/web --build-only)" % args.web)
    web = web_figures(args.web, levels)
    desktop = desktop_figures(args.desktop, levels) if os.access(args.desktop, os.X_OK) else {}
    with open(args.out, "w") as f:
        json.dump({"web": web, "desktop": desktop}, f, indent=2)

    def pick(figures, *path):
        for key in path:
            figures = figures.get(key) if isinstance(figures, dict) else None
        return figures
    print("%-44s %12s %12s   %s" % ("figure", "web", "desktop", "goal"))
    row("home screen shown (ms from start)", pick(web, "homeShownMs"), pick(desktop, "homeShownMs"),
        "web under 3000 + the 2000 start-up scene")
    row("start-up scene shown (ms from start)", pick(web, "startupShownMs"), pick(desktop, "startupShownMs"), "")
    for level in levels:
        name = "level%d" % level
        for figure, field, goal in (("stepMs", "median", "median under 16"), ("stepMs", "p99", ""),
                                    ("intervalMs", "median", "16.7 (60 fps)"), ("intervalMs", "p99", ""),
                                    ("intervalMs", "worst", ""), ("stepMs", "count", "")):
            row("level %d %s, %s" % (level, figure, field), pick(web, name, figure, field),
                pick(desktop, name, figure, field), goal)
        row("level %d largest crowd" % level, pick(web, name, "crowdMost"), pick(desktop, name, "crowdMost"), "100")
    row("download, gzip -9 (bytes)", web.get("downloadGzipBytes"), None, "under 15 MB")
    print("written to " + args.out)


if __name__ == "__main__":
    main()
