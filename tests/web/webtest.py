"""What every browser test shares: where the web builds are, skipping when one is not
there, and a small table-driven check list that reports every failed case, not the first."""
import os
import sys

SKIP = 77  # ctest's SKIP_RETURN_CODE for these tests
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def skip(reason):
    print("skipped: " + reason)
    sys.exit(SKIP)


class Checks:
    def __init__(self):
        self.failures = []

    def expect(self, condition, what):
        if not condition:
            self.failures.append(what)
        return condition

    def equal(self, got, wanted, what):
        return self.expect(got == wanted, "%s: got %r, wanted %r" % (what, got, wanted))

    def finish(self):
        for failure in self.failures:
            print("FAILED: " + failure)
        if self.failures:
            sys.exit(1)
        print("passed")
