#!/usr/bin/python3
"""scripts/web-serve answers the page's folder and the automation scripts under tests/, and
nothing else of the machine however the address is spelt. Usage: WebServeTest.py SERVER"""
import os
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request

server_script = sys.argv[1]
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(server_script)))

# address -> the status wanted; the "/tests/" ones are the server's own way out of the
# page's folder, so they are the ones that must not reach beyond tests/.
CASES = [
    ("/velkarn.html", 200),
    ("/tests/scenarios/first_win.txt", 200),
    ("/tests/../README.md", 404),
    ("/tests/%2e%2e/README.md", 404),
    ("/tests/..%2f..%2f..%2fetc/passwd", 404),
    ("/tests/scenarios/../../scripts/web-serve", 404),
    ("/../README.md", 404),
]

failures = []
with tempfile.TemporaryDirectory() as page:
    with open(os.path.join(page, "velkarn.html"), "w") as f:
        f.write("<html></html>")
    served = subprocess.Popen([sys.executable, server_script, page], stdout=subprocess.PIPE, text=True)
    try:
        address = served.stdout.readline().strip().rsplit("/", 1)[0]
        for path, wanted in CASES:
            # http.client sends the path as written: no client-side folding of "..".
            request = urllib.request.Request(address + path)
            try:
                with urllib.request.urlopen(request, timeout=10) as answer:
                    status, body = answer.status, answer.read()
            except urllib.error.HTTPError as error:
                status, body = error.code, b""
            if status != wanted:
                failures.append(f"{path}: status {status}, wanted {wanted}")
            if status == 200 and path.startswith("/tests/"):
                with open(os.path.join(ROOT, path.lstrip("/")), "rb") as f:
                    if f.read() != body:
                        failures.append(f"{path}: the body is not the file's")
    finally:
        served.terminate()
        served.wait(10)

for failure in failures:
    print("FAILED: " + failure)
print(f"{len(CASES) - len(failures)} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
