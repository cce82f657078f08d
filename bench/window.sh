#!/usr/bin/env bash
# The real game in a real window, under Xvfb with the openbox window
# manager: the practice fight reached by keys as a player reaches it, then
# the game's CPU time over 20 seconds of the fight (from /proc) and the
# intervals between its frames (from a probe preloaded in front of
# SDL_RenderPresent; the game knows nothing of it).
#
#   bench/window.sh [DISPLAY_NUMBER] [WIDTHxHEIGHT]
#
# Without a display number Xvfb takes a free one; the screen is 640x480
# unless another size is given. SDL's own variables pass through, e.g.
# SDL_RENDER_DRIVER=opengl to measure the OpenGL renderer that the game
# would otherwise leave for SDL's software one (Xvfb's OpenGL runs on the
# processor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh bench
for tool in Xvfb xdotool openbox; do
  command -v "$tool" >/dev/null || { echo "bench/window.sh needs the Debian packages xvfb, xdotool and openbox" >&2; exit 2; }
done
dir=build-bench
bench/prepare.sh "$dir" halvorick halvorick_present_probe
number=${1:-}
size=${2:-640x480}
seconds=20
work=$(mktemp -d)
xvfb=""
manager=""
game=""
finish() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$manager" ] && kill "$manager" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

if [ -n "$number" ]; then
  Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp 2>"$work/xvfb.log" &
  xvfb=$!
else
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  number=$(cat "$work/display")
fi
export DISPLAY=":$number"
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
manager=$!
sleep 1

(cd "$dir/bench-content" &&
  exec env LD_PRELOAD="$PWD/../libhalvorick_present_probe.so" HALVORICK_PRESENT_TIMES="$work/presents" \
    ../halvorick >"$work/game.log" 2>&1) &
game=$!

tap() { xdotool key "$1"; sleep "$2"; }
sleep 8          # the logo
tap j 1.5        # a button skips the title animation; the menu's lock-out runs out
tap Up 0.6       # the cursor wraps from the first row to the last, quit,
tap Up 0.6       # and on up to practice
tap j 3          # into the practice fight, loaded and settled

# The whole process, and its main thread alone (the rest are the renderer's).
ticks() { awk '{print $14 + $15}' "$1"; }
before=$(ticks "/proc/$game/stat")
mainBefore=$(ticks "/proc/$game/task/$game/stat")
sleep "$seconds"
after=$(ticks "/proc/$game/stat")
mainAfter=$(ticks "/proc/$game/task/$game/stat")
tap Escape 0
wait "$game" || true
game=""

hz=$(getconf CLK_TCK)
percent() { awk -v t="$1" -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.1f", 100 * t / hz / s}'; }
cpu=$(percent "$((after - before))")
mainCpu=$(percent "$((mainAfter - mainBefore))")
# The frames of the last $seconds seconds: the fight until the Esc.
sort -n "$work/presents" | awk -v s="$seconds" '
  { t[NR] = $1 }
  END {
    from = t[NR] - s * 1e9; n = 0
    for (i = 2; i <= NR; ++i) if (t[i - 1] >= from) d[++n] = (t[i] - t[i - 1]) / 1e6
    print n
    for (i = 1; i <= n; ++i) print d[i]
  }' >"$work/intervals"
count=$(head -n 1 "$work/intervals")
tail -n +2 "$work/intervals" | sort -n >"$work/sorted"
pick() { awk -v q="$1" -v n="$count" 'NR == int(q * (n - 1)) + 1 {printf "%.2f", $1}' "$work/sorted"; }
median=$(pick 0.5)
p99=$(pick 0.99)
max=$(tail -n 1 "$work/sorted" | awk '{printf "%.2f", $1}')
met() { awk -v v="$1" -v lim="$2" 'BEGIN {print (v <= lim) ? "met" : "MISSED"}'; }
echo "screen ${size} on :$number, ${seconds} s of the practice fight, ${count} frames"
echo "process CPU         ${cpu} % of one core   target <= 20 %     $(met "$cpu" 20)"
echo "  main thread       ${mainCpu} %"
echo "frame interval      median ${median} ms        target 17 ms"
echo "                    p99 ${p99} ms           target <= 18 ms    $(met "$p99" 18)"
echo "                    max ${max} ms"
