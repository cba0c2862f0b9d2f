#!/usr/bin/env bash
# What each script builds, read from ninja's plan of this build folder (the same
# CMakeLists as any other folder; the build type changes no target's inputs):
#   scripts/run builds GAME_TARGETS (scripts/common.sh): the game and velkarn-level, and not
#   one test or benchmark binary, nor any source of tests/ or bench/;
#   scripts/test builds the default target: the test binaries among it.
# Usage: BuildTargetsTest.sh BUILD_DIR NINJA. Exit 77 (skipped) when the folder is not a
# Ninja build.
set -euo pipefail
build="$1"
ninja="$2"
source "$(dirname "$0")/../../scripts/common.sh"
[ -f "$build/build.ninja" ] || { echo "not a Ninja build: $build"; exit 77; }

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Every command that building these targets from nothing would run.
commands() { "$ninja" -C "$build" -t commands "$@"; }

game="$(commands "${GAME_TARGETS[@]}")"
[ -n "$game" ] || fail "ninja plans nothing for ${GAME_TARGETS[*]}"
for target in "${GAME_TARGETS[@]}"; do
  grep -qE -- "-o ([^ ]*/)?$target( |$)" <<<"$game" || fail "scripts/run does not link $target"
done
for binary in platform_tests game_tests window_tests screen_tests fuzz_tests "${BENCH_TARGETS[@]}"; do
  if grep -q -- "-o [^ ]*$binary\( \|$\)" <<<"$game"; then fail "scripts/run would link $binary"; fi
done
# The source root's own tests/ and bench/, absolute or relative to the build folder: a
# checkout whose path holds a folder of that name (a worktree called bench) is no match.
root="$(sed 's/[.[\*^$]/\\&/g' <<<"$ROOT")"
own="-c ($root/|(\.\./)*)(tests|bench)/"
if grep -qE -- "$own" <<<"$game"; then
  fail "scripts/run would compile sources of tests/ or bench/:"
  grep -oE -- "$own[^ ]*" <<<"$game" | head -5
fi

everything="$(commands)"
for binary in platform_tests game_tests window_tests fuzz_tests; do
  grep -q -- "-o [^ ]*$binary\( \|$\)" <<<"$everything" || fail "scripts/test would not link $binary"
done

game_steps=$(wc -l <<<"$game")
all_steps=$(wc -l <<<"$everything")
echo "scripts/run: $game_steps build steps; scripts/test: $all_steps"
exit $failed
