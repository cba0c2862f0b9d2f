#!/usr/bin/env python3
"""scripts/bench-report over a small folder of parts, as scripts/bench leaves it: the
merged file holds every part's benchmarks once and the crowd scenario's sizes with the
peer's ratio; the table marks each figure against its goal, lists errors, and a missed
goal still exits 0. Usage: BenchReportTest.py REPORT_SCRIPT"""
import json
import os
import subprocess
import sys
import tempfile

report = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def part(benchmarks):
    return json.dumps({"context": {"host_name": "test"}, "benchmarks": benchmarks})


with tempfile.TemporaryDirectory() as folder:
    parts = os.path.join(folder, "parts")
    os.mkdir(parts)
    files = {
        "platform.json": part([
            {"name": "BM_Fast", "real_time": 200, "time_unit": "us", "ms_goal_max": 0.3},
            {"name": "BM_Slow", "avg_ms": 3.5, "avg_ms_goal_max": 1.5, "allocs": 0, "allocs_goal_max": 0},
            {"name": "BM_Broken", "error_occurred": True, "error_message": "level 10 was not won"},
        ]),
        # The run under a display repeats a headless benchmark a caller's filter picked.
        "gl.json": part([{"name": "BM_GlLevelFrame", "median_ms": 12.5, "median_ms_goal_max": 12},
                         {"name": "BM_Fast", "real_time": 900, "time_unit": "us"}]),
        "level_load_bench.json": "",  # a filter left all of its benchmarks out
        "crowd_scenario.txt": "\n".join([
            "cpp N=500 frames=1500 ms_per_frame=0.1000 hits=8674",
            "#detail N=500 fired=30000 gate_entries=5017 kills=1705 expired=20143 dropped=0 min=0.09 max=0.11",
            "peer N=500 frames=1500 ms_per_frame=1.5000 hits=8671",
            "#summary N=500 runs=3 min=1.4 median=1.5 max=1.6 hits=8671 phys=Bullet",
            "cpp N=2000 frames=1500 ms_per_frame=0.5000 hits=20914",
        ]) + "\n",
    }
    for name, text in files.items():
        with open(os.path.join(parts, name), "w") as f:
            f.write(text)
    out = os.path.join(folder, "bench.json")
    run = subprocess.run([report, parts, out], capture_output=True, text=True)
    check(run.returncode == 0, f"exit status {run.returncode} on a missed goal: {run.stderr}")
    with open(out) as f:
        merged = json.load(f)
    names = [b["name"] for b in merged["benchmarks"]]
    check(names.count("BM_Fast") == 1, f"BM_Fast should appear once, not {names.count('BM_Fast')} times")
    check("BM_GlLevelFrame" in names, "the GL frame is missing")
    check(merged["context"].get("host_name") == "test", "the context was not kept")
    sizes = {b["name"]: b for b in merged["benchmarks"] if b.get("binary") == "crowd_scenario"}
    n500 = sizes.get("CrowdScenario/N:500", {})
    check(abs(n500.get("peer_ratio", 0) - 15) < 1e-9, f"peer ratio at N = 500: {n500.get('peer_ratio')}")
    check(n500.get("peer_ratio_goal_min") == 14, "no ratio goal at N = 500")
    check(n500.get("fired") == 30000 and n500.get("hits") == 8674, "the scenario's counts are missing")
    check("peer_ratio" not in sizes.get("CrowdScenario/N:2000", {"peer_ratio": 0}), "a ratio without a peer")

    rows = {tuple(line.split()[:2]): line for line in run.stdout.splitlines() if line.startswith(("BM_", "Crowd"))}
    expected = {
        ("BM_Fast", "ms"): "ok",  # 200 us against 0.3 ms
        ("BM_Slow", "avg_ms"): "MISSED",
        ("BM_Slow", "allocs"): "ok",
        ("BM_GlLevelFrame", "median_ms"): "MISSED",
        ("CrowdScenario/N:500", "peer_ratio"): "ok",
    }
    for key, result in expected.items():
        line = rows.get(key, "")
        check(line.endswith(result), f"{key}: expected {result}, got '{line}'")
    check("level 10 was not won" in rows.get(("BM_Broken", "error"), ""), "the error is not in the table")
    check("unreadable" not in run.stdout, "an empty part was reported unreadable")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
