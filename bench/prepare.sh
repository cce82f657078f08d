#!/usr/bin/env bash
# Builds the named targets in the benchmarks' own release tree and makes its
# content set when it is missing or older than the content tool. Used by
# scripts/bench.sh and bench/window.sh: prepare.sh DIR TARGET...
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHALVORICK_BENCH=ON -DHALVORICK_TESTS=OFF >/dev/null
cmake --build "$dir" --target halvorick-content "$@"
if [ ! -f "$dir/bench-content/.complete" ] || [ "$dir/halvorick-content" -nt "$dir/bench-content/.complete" ]; then
  rm -rf "$dir/bench-content"
  "$dir/halvorick-content" "$dir/bench-content" >/dev/null
fi
