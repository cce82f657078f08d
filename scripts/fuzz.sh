#!/usr/bin/env bash
# Builds the fuzzers (clang, libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and runs each of them side by
# side for the given number of seconds (60 by default), from a seed corpus:
# files the content tool writes, made here, and the hand-made ones in
# fuzz/corpus/. What a run adds to the corpus is kept in build-fuzz/corpus/
# for the next run. A crash fails the run and leaves its input in
# build-fuzz/crashes/TARGET/.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# Targets: bitmap text text_pages tune script (all by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh fuzz

seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(bitmap text text_pages tune script)
if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2
  exit 2
fi

dir=build-fuzz
cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHALVORICK_FUZZ=ON -DHALVORICK_TESTS=OFF >/dev/null
cmake --build "$dir" --target fuzzers
# The content set comes from the normal build's tool: the fuzz build makes
# only the fuzzers.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target halvorick-content
content=$dir/content
if [ ! -f "$content/.complete" ]; then
  build/halvorick-content "$content" >/dev/null
fi

# Seeds made from the content set, per target.
seeds=$dir/seeds
rm -rf "$seeds"
mkdir -p "$seeds"/{bitmap,text,text_pages,tune,script}
# The small pictures only: a full-screen one would slow every run down.
find "$content" -name '*.bmp' -size -32k -exec cp {} "$seeds/bitmap/" \;
cp "$content"/*.txt "$seeds/text_pages/"
cp "$content"/peaceful_gm.mid "$seeds/tune/"
for file in "$content"/*.txt; do
  # Pen (0, 0), transparent, then the text.
  { head -c 9 /dev/zero; cat "$file"; } >"$seeds/text/$(basename "$file")"
done

pids=()
for target in "${targets[@]}"; do
  fuzzer=$dir/fuzz/${target}_fuzz
  if [ ! -x "$fuzzer" ]; then
    echo "no fuzzer named $target" >&2
    exit 2
  fi
  mkdir -p "$dir/corpus/$target" "$dir/crashes/$target" "$dir/logs"
  "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/crashes/$target/" \
    "$dir/corpus/$target" "$seeds/$target" "fuzz/corpus/$target" \
    >"$dir/logs/$target.log" 2>&1 &
  pids+=("$!")
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log=$dir/logs/$target.log
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: //p' "$log")
    echo "  $target: ${runs:-?} runs in ${seconds} s, no crash"
  else
    echo "  $target: FAILED; input kept in $dir/crashes/$target/"
    tail -n 40 "$log"
    failed=1
  fi
done
exit "$failed"
