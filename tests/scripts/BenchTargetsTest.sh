#!/usr/bin/env bash
# scripts/bench after scripts/run, and scripts/run after scripts/bench, in one build folder
# as they share build/release: each configures it with the options it needs, so the
# benchmarks are there for the one (every BENCH_TARGETS entry a target ninja knows) and gone
# from the other's plan. Configures a scratch folder (no compiling).
# Usage: BenchTargetsTest.sh NINJA
set -euo pipefail
ninja="$1"
source "$(dirname "$0")/../../scripts/common.sh"
build="$(mktemp -d "${TMPDIR:-/tmp}/velkarn-bench-targets-XXXXXX")"
trap 'rm -rf "$build"' EXIT

failed=0
fail() { echo "FAIL: $*"; failed=1; }
# The options each script configures with (scripts/run, scripts/bench).
as_run() { configure "$build" Release -DVELKARN_BENCH=OFF; }
as_bench() { configure "$build" Release -DVELKARN_BENCH=ON; }
targets() { "$ninja" -C "$build" -t targets all | sed 's/:.*//'; }

as_run
as_bench
known="$(targets)"
for target in "${BENCH_TARGETS[@]}"; do
  grep -qx -- "$target" <<<"$known" || fail "after scripts/run, scripts/bench has no target $target"
done
as_run
known="$(targets)"
for target in "${BENCH_TARGETS[@]}"; do
  if grep -qx -- "$target" <<<"$known"; then fail "after scripts/bench, scripts/run still plans $target"; fi
done
exit $failed
