# Shared by the scripts: where builds go and how they are configured.
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc)}"

# What scripts/run and scripts/playtest build: the game and its tools, so a first start
# waits for nothing else. The tests and benchmarks are built by scripts/test and
# scripts/bench.
GAME_TARGETS=(velkarn velkarn-level)
# What scripts/bench builds: every benchmark binary.
BENCH_TARGETS=(platform_bench crowd_run_bench level_run_bench level_load_bench skin_screen_bench crowd_scenario)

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

# The sanitizer build (scripts/test --sanitize, scripts/fuzz) is clang's: it adds the
# float-cast-overflow check GCC lacks and libFuzzer for the fuzz targets.
SANITIZE_DIR="$ROOT/build/sanitize"
SANITIZE_OPTIONS=(-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DVELKARN_TEST_CODE_FLAGS= -DVELKARN_SANITIZE=ON -DVELKARN_FUZZ=ON -DVELKARN_BENCH=OFF)

# use_clang DIR: picks clang for DIR; a folder configured with another compiler (an older
# GCC sanitizer build) is configured afresh, since CMake never changes a folder's compiler.
use_clang() {
  local dir="$1" cached
  if command -v clang++-14 >/dev/null; then
    export CC=clang-14 CXX=clang++-14
  else
    export CC=clang CXX=clang++
  fi
  cached="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)"
  if [ -n "$cached" ] && [ "$cached" != "$(command -v "$CXX")" ]; then
    echo "$(basename "$dir"): was configured with $cached, configuring it afresh with $CXX"
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
}

# The browser build (scripts/web): Release through emscripten's CMake wrapper, one unit a
# file (file-local names repeat across files), the libraries of scripts/web-libs; the page
# and the build's own tests (web_tests, run under node by `ctest --test-dir build/web`).
# Debian's emscripten runs its JavaScript optimiser on Debian's node modules (acorn).
WEB_DIR="$ROOT/build/web"
# The back ends' own pages the browser tests load beside the game's (build/web/web-tests).
WEB_TEST_PAGES=(http_page audio_page)
web_build() {
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  emcmake cmake -S "$ROOT" -B "$WEB_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=OFF \
    -DVELKARN_BENCH=OFF -DVELKARN_WEB_LIBS="$ROOT/build/web-libs" >/dev/null
  cmake --build "$WEB_DIR" -j "${WEB_JOBS:-6}" --target velkarn web_tests "${WEB_TEST_PAGES[@]}"
}
