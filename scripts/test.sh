#!/usr/bin/env bash
# Builds and runs every test twice: a normal build, then a build with
# AddressSanitizer and UndefinedBehaviorSanitizer; then the soak of the whole
# game and a short run of every fuzzer. Headless throughout.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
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

echo "== normal build (the benchmarks are built too, so they keep compiling)"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVORICK_BENCH=ON

# The real executable in a real X server: the picture fills the screen with
# and without a window manager, and the error box shows Japanese text. Says
# SKIPPED where no X server can be started.
echo "== end-to-end: the game under Xvfb"
python3 tests/e2e/x11_test.py build

echo "== sanitizer build"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DHALVORICK_SANITIZE=ON

echo "== soak: every mode of the game, sanitizers on"
# Runs side by side: plain random input from the logo, then a player with
# intent from the logo and from chosen points of the game; losses come from
# a passive player. Each prints its frames per mode; every mode must get some.
soak_runs=(
  "random     --random 20261218 --frames 20000"
  "menus-a    --play 1 --frames 5000"
  "menus-b    --play 11 --frames 5000"
  "lose-1     --play 2 --start story --passive --frames 8000"
  "lose-2     --play 3 --start story:8 --passive --frames 6500"
  "win-1      --play 4 --start story:6 --frames 6500"
  "win-2      --play 5 --start story:9 --frames 2500"
  "second     --play 6 --start second --frames 4000"
  "second-out --play 7 --start second --passive --frames 6500"
  "second-won --play 8 --start second:2 --frames 1500"
  "practice   --play 9 --fight 0:1 --frames 10000"
)
soak_dir=$(mktemp -d)
soak_pids=()
for run in "${soak_runs[@]}"; do
  read -r name args <<<"$run"
  # shellcheck disable=SC2086
  build-asan/halvorick-headless --content build-asan/test-content $args \
    >"$soak_dir/$name.modes" 2>"$soak_dir/$name.log" &
  soak_pids+=("$!")
done
soak_failed=0
for i in "${!soak_runs[@]}"; do
  read -r name args <<<"${soak_runs[$i]}"
  if ! wait "${soak_pids[$i]}"; then
    echo "soak run $name ($args) failed:"
    cat "$soak_dir/$name.log"
    soak_failed=1
  fi
done
awk '$1 == "mode" { if (!($2 in frames)) order[n++] = $2; frames[$2] += $3 }
     END {
       for (i = 0; i < n; i++) {
         printf "  %-20s %7d\n", order[i], frames[order[i]]
         if (frames[order[i]] == 0) missed = missed " " order[i]
       }
       if (missed != "") { print "soak: no frames in" missed; exit 1 }
     }' "$soak_dir"/*.modes || soak_failed=1
rm -rf "$soak_dir"
[ "$soak_failed" -eq 0 ]

echo "== fuzzers: each target for 15 s"
scripts/fuzz.sh 15
