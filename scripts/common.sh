# Shared by the scripts: where builds go and how they are configured.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc)}"

# What scripts/run and scripts/playtest build: the game and its tools, so a first start
# waits for nothing else. The tests and benchmarks are built by scripts/test and
# scripts/bench.
GAME_TARGETS=(velkarn velkarn-level)

# configure DIR BUILD_TYPE [cmake options...]: every option a script needs is given each
# time, so scripts sharing a build folder (run, playtest, bench) leave it as the next wants.
configure() {
  local dir="$1" type="$2"
  shift 2
  cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
}

# configure_and_build DIR BUILD_TYPE [cmake options...]: everything the build defines.
configure_and_build() {
  configure "$@"
  cmake --build "$1" -j "$JOBS"
}

# build_game DIR: the Release game and its tools only.
build_game() {
  configure "$1" Release -DVELKARN_BENCH=OFF
  cmake --build "$1" -j "$JOBS" --target "${GAME_TARGETS[@]}"
}
