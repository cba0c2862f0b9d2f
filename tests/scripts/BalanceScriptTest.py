#!/usr/bin/python3
"""scripts/balance on levels 1 to 5 with the game build under test: its report is made of
the runs it played. Each run of the plain series is checked against the game's own dump
of that playthrough (the figures are copied, not made up), the gold carries over from one
run to the next less what was spent, what the summary prints is what the records say, and
every plot the report shows lies beside it. Usage: BalanceScriptTest.py SCRIPT BINARY"""
import json
import os
import re
import subprocess
import sys
import tempfile

script, binary = sys.argv[1], sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


with tempfile.TemporaryDirectory() as out:
    done = subprocess.run([script, "-b", binary, "-l", "1-5", "-o", out], capture_output=True, text=True,
                          timeout=900)
    check(done.returncode == 0, f"exit {done.returncode}: {done.stderr[-2000:]}")
    progress = [line for line in done.stdout.splitlines() if line.startswith("[plain] level ")]
    check(len(progress) >= 5, f"a progress line per plain run: {done.stdout[:2000]}")
    with open(os.path.join(out, "runs.json")) as f:
        runs = json.load(f)
    with open(os.path.join(out, "runs", "plain.json")) as f:
        dumped = json.load(f)["autoplay"]
    plain = runs["series"]["plain"]
    check(plain == dumped, "the plain series is the game's own record of its runs")
    won = sorted({r["level"] for r in plain if r["outcome"] == "won"})
    check(won == [1, 2, 3, 4, 5], f"levels 1 to 5 won in order, got {won}")
    check([r["level"] for r in plain] == sorted(r["level"] for r in plain), "levels played in order")
    for before, after in zip(plain, plain[1:]):
        check(after["goldBefore"] == before["goldAfter"] - before["spent"],
              f"gold carries from level {before['level']} to {after['level']}: {before} {after}")
        check(after["upgradesBefore"] == before["upgrades"], f"upgrades carry over after level {before['level']}")
    for r in plain:
        check(r["goldAfter"] == r["goldBefore"] + r["earned"] + r["gifts"] and r["earned"] > 0,
              f"level {r['level']}'s gold after is its pay and its gifts on top: {r}")
        check(r["seconds"] > 0 and 0 < r["crowdStart"] <= r["crowdPeak"] and r["crowd"] <= r["crowdPeak"],
              f"figures of level {r['level']}: {r}")
        check(len(r["bought"]) == sum(r["upgrades"][k] - r["upgradesBefore"][k] for k in r["upgrades"]
                                      if k != "gold") + (r["upgrades"]["gold"] - r["upgradesBefore"]["gold"]) // 5,
              f"what level {r['level']} bought is what its upgrades rose by: {r}")
    check(sum(r["spent"] for r in plain) > 0, "the plain player spent gold on the first five levels")
    default = runs["series"]["default"]
    check([r["level"] for r in default] == [1, 2, 3, 4, 5], f"one default run a level: {default}")
    check(all(r["upgradesBefore"] == default[0]["upgradesBefore"] and not r["bought"] for r in default),
          "the default runs buy nothing")
    check(any(r["rewards"] for r in runs["series"]["videos"]), "the videos series took video rewards")
    check(any(r["gifts"] > 0 for r in runs["series"]["videos"]),
          "the videos series took the panels' gifts, recorded apart from the levels' pay")
    summary = done.stdout
    m = re.search(r"plain: (\d+) of (\d+) levels won", summary)
    check(m and m.groups() == ("5", "5"), f"the summary's wins: {summary[-1500:]}")
    m = re.search(r"gold earned per level, levels 1-5: (\d+) on average", summary)
    earned = sum(r["earned"] for r in plain) / 5
    check(m and abs(int(m.group(1)) - earned) <= 0.5, f"the summary's gold is the records' ({earned})")
    with open(os.path.join(out, "report.html")) as f:
        report = f.read()
    pictures = re.findall(r"<img src='([^']+)'", report)
    check(sorted(pictures) == ["crowd.png", "gold.png", "length.png", "outcomes.png", "upgrades.png"],
          f"the report's plots: {pictures}")
    for picture in pictures:
        path = os.path.join(out, picture)
        check(os.path.isfile(path) and open(path, "rb").read(8) == b"\x89PNG\r\n\x1a\n", f"{picture} is a PNG")
    for r in plain:
        check(f"<td>{r['goldAfter']}</td>" in report, f"the report's table has level {r['level']}'s gold")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
