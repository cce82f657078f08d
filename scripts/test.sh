#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer. Headless throughout.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
  # Passing cases are not listed; failures print their output, and the
  # summary closes the run.
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 300 | grep -v -E '^ +Start |Test +#[0-9]+: .* Passed ')
}

echo "== normal build"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The real executable in a real X server: the picture fills the screen with
# and without a window manager, and the error box shows Japanese text. Says
# SKIPPED where no X server can be started.
echo "== end-to-end: the game under Xvfb"
python3 tests/e2e/x11_test.py build

echo "== sanitizer build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DHALVORICK_SANITIZE=ON

echo "== soak: random input through the whole game, sanitizers on"
build-asan/halvorick-headless --content build-asan/test-content --random 20261218 --frames 20000
